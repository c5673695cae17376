#include "app/PrefsCommand.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/prefs/SqlitePrefStore.h"

namespace ts {

static nlohmann::json ValueJson(const PrefEntry& e) {
    switch (e.type) {
        case PrefType::Int: return e.intValue;
        case PrefType::Float: return e.floatValue;
        case PrefType::Bool: return e.intValue != 0;
        case PrefType::String: return e.stringValue;
    }
    return nullptr;
}

static int Usage(const char* what) {
    std::fprintf(stderr, "treadstorm: %s (prefs dump | prefs get KEY | prefs set int|float|bool|string KEY VALUE)\n", what);
    return 2;
}

int RunPrefsCommand(PrefStore& store, const std::vector<std::string>& args) {
    if (args.empty()) return Usage("prefs needs a command");
    const std::string& cmd = args[0];
    if (cmd == "dump") {
        if (args.size() != 1) return Usage("prefs dump takes no arguments");
        nlohmann::json out = nlohmann::json::object();
        for (const PrefEntry& e : store.All()) out[e.key] = {{"type", PrefTypeName(e.type)}, {"value", ValueJson(e)}};
        std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        return 0;
    }
    if (cmd == "get") {
        if (args.size() != 2) return Usage("prefs get takes one KEY");
        for (const PrefEntry& e : store.All())
            if (e.key == args[1]) {
                nlohmann::json v = ValueJson(e);
                if (v.is_string()) std::printf("%s\n", v.get<std::string>().c_str());
                else std::printf("%s\n", v.dump().c_str());
                return 0;
            }
        std::fprintf(stderr, "treadstorm: no key '%s' in the save store\n", args[1].c_str());
        return 1;
    }
    if (cmd == "set") {
        if (args.size() != 4) return Usage("prefs set takes TYPE KEY VALUE");
        // The store logs a failed write and goes on (the game has no error paths); the command
        // reports it in its exit status.
        auto* sqlite = dynamic_cast<SqlitePrefStore*>(&store);
        const int failedBefore = sqlite ? sqlite->FailedWrites() : 0;
        const std::string& type = args[1];
        const std::string& key = args[2];
        const std::string& value = args[3];
        if (key.empty()) return Usage("prefs set needs a non-empty KEY");
        if (type == "int") {
            char* end = nullptr;
            errno = 0;
            long long v = std::strtoll(value.c_str(), &end, 10);
            if (value.empty() || errno != 0 || *end != 0 || v < INT_MIN || v > INT_MAX)
                return Usage(("'" + value + "' is not a 32-bit int").c_str());
            store.SetInt(key, static_cast<int>(v));
        } else if (type == "float") {
            char* end = nullptr;
            errno = 0;
            double v = std::strtod(value.c_str(), &end);
            // Finite as a float, not only as a double: 1e39 would be stored as infinity.
            if (value.empty() || errno != 0 || *end != 0 || !std::isfinite(v) || !std::isfinite(static_cast<float>(v)))
                return Usage(("'" + value + "' is not a finite float").c_str());
            store.SetFloat(key, static_cast<float>(v));
        } else if (type == "bool") {
            if (value == "true" || value == "1") store.SetBool(key, true);
            else if (value == "false" || value == "0") store.SetBool(key, false);
            else return Usage(("'" + value + "' is not a bool (true, false, 1, 0)").c_str());
        } else if (type == "string") {
            store.SetString(key, value);
        } else {
            return Usage(("unknown type '" + type + "'").c_str());
        }
        if (sqlite && sqlite->FailedWrites() != failedBefore) {
            std::fprintf(stderr, "treadstorm: nothing saved: writing '%s' to %s failed\n", key.c_str(),
                         sqlite->Path().string().c_str());
            return 1;
        }
        store.Flush();
        return 0;
    }
    return Usage(("unknown prefs command '" + cmd + "'").c_str());
}

}  // namespace ts
