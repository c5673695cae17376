/*
 * Keeps one process-wide, ordered list of sorting layer names and translates between names and
 * indices. Load fills it from the project settings, and the field codec calls Load before
 * resolving a name read from content. An index is just a position in the current list, so loading
 * a different content root can change what a stored index means.
 */
#include "platform/render/SortingLayers.h"

#include "platform/core/World.h"

namespace ts {

namespace {
struct Table {
    std::filesystem::path root;
    std::vector<std::string> names{"Default"};
    bool loaded = false;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

void SortingLayers::Load(ContentLoader& content) {
    Table& t = T();
    // Repeated loads of the same root stop here, which keeps it cheap for the codec to call this
    // for each field.
    if (t.loaded && t.root == content.root()) return;
    t.root = content.root();
    t.loaded = true;
    t.names.clear();
    const nlohmann::json& p = content.Project();
    if (p.contains("sortingLayers")) {
        const auto& l = p["sortingLayers"];
        std::string file = (content.root() / "project.json").string();
        if (!l.is_array()) throw ContentError(file + ": sortingLayers: expected a list of names");
        for (auto& n : l) {
            if (!n.is_string()) throw ContentError(file + ": sortingLayers: expected a list of names");
            t.names.push_back(n.get<std::string>());
        }
    }
    bool hasDefault = false;
    for (auto& n : t.names) hasDefault = hasDefault || n == "Default";
    // Inserting at the front moves the rest up: "Back", "Front" becomes "Default", "Back",
    // "Front", and "Back" gets index 1.
    if (!hasDefault) t.names.insert(t.names.begin(), "Default");
}

int SortingLayers::Index(std::string_view name) {
    const auto& n = T().names;
    // With a duplicated name, the first position wins.
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& SortingLayers::Name(int index) {
    const auto& n = T().names;
    // The result is a reference, so an out-of-range index needs a string that outlives the call.
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < n.size() ? n[static_cast<size_t>(index)] : none;
}

int SortingLayers::DefaultIndex() {
    int i = Index("Default");
    return i < 0 ? 0 : i;
}

const std::vector<std::string>& SortingLayers::All() { return T().names; }

void FieldCodec<SortingLayer>::Read(const nlohmann::json& v, SortingLayer& out, LoadContext& ctx) {
    SortingLayers::Load(ctx.world().content());
    if (!v.is_string()) ctx.Fail(std::string("expected a sorting layer name, got ") + codec::JsonTypeName(v));
    int i = SortingLayers::Index(v.get<std::string>());
    if (i < 0) {
        std::string all;
        for (auto& n : SortingLayers::All()) all += (all.empty() ? "" : ", ") + n;
        ctx.Fail("unknown sorting layer \"" + v.get<std::string>() + "\" (project.json sortingLayers: " + all + ")");
    }
    out.index = i;
}

}  // namespace ts
