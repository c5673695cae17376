#include "platform/ui/Fonts.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/core/Log.h"

namespace ts {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// The outline width is part of the key because SDL_ttf stores it on the font handle; a shared
// handle would change the outline for its other users.
struct Key {
    std::string name;
    int size;
    int outline;
    bool operator<(const Key& o) const { return std::tie(name, size, outline) < std::tie(o.name, o.size, o.outline); }
};

// Fonts still open when the program ends (no presenter closed them, as in tools and tests) are
// closed with the cache, so none is left behind as a leak.
struct OpenFonts {
    std::map<Key, TTF_Font*> fonts;
    ~OpenFonts() {
        if (!TTF_WasInit()) return;
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
    }
};

std::map<Key, TTF_Font*>& Open() {
    static OpenFonts m;
    return m.fonts;
}

// The name becomes part of a file path, so dots and slashes are refused, and so is a length
// outside 1 to 64.
bool SafeName(std::string_view n) {
    if (n.empty() || n.size() > 64) return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}
}  // namespace

TTF_Font* Fonts::Get(std::string_view name, int size, int outline) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("fonts: ") + TTF_GetError());
        return nullptr;
    }
    if (size < 1) size = 1;
    if (size > 512) size = 512;
    std::string n = SafeName(name) ? std::string(name) : std::string("DejaVuSans");
    // Lookups with a short name stay in the small-string buffer: no allocation once open.
    auto& open = Open();
    auto it = open.find(Key{n, size, outline});
    if (it != open.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((kFontDir + n + ".ttf").c_str(), size);
    if (!f && n != "DejaVuSans") {
        Log::Warning("font " + n + " not found; using DejaVuSans");
        f = TTF_OpenFont((std::string(kFontDir) + "DejaVuSans.ttf").c_str(), size);
    }
    if (!f) {
        Log::Error(std::string("fonts: ") + TTF_GetError());
        // The failure is cached as null, so repeating the same request neither tries the disk nor
        // logs again.
        open.emplace(Key{n, size, outline}, nullptr);
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    // Stored under the requested name even when the fallback was opened, so the warning is not
    // repeated for this key.
    open.emplace(Key{n, size, outline}, f);
    return f;
}

// Null entries stand for failed opens. Clearing the map also lets those fonts be tried again.
void Fonts::CloseAll() {
    for (auto& [k, f] : Open())
        if (f) TTF_CloseFont(f);
    Open().clear();
}

}  // namespace ts
