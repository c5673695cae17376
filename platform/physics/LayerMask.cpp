/*
 * Turns layer names into bits and masks, for running code and for content being loaded. The static
 * lookups ask the current world's content loader and give an empty mask, -1 or an empty name when
 * there is no world. The field reader uses the loading context's world instead and rejects bad
 * input through it.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/World.h"

namespace ts {

namespace {
ContentLoader* Content() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    w->content().Project();  // the layer names come with the project settings
    return &w->content();
}
}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    ContentLoader* c = Content();
    if (!c) return m;
    for (std::string_view n : names) {
        int i = c->LayerIndex(n);
        // Names at layers 3 and 5 give 8 | 32 = 40.
        if (i >= 0 && i < 32) m.value |= 1u << i;
    }
    return m;
}

int LayerMask::NameToLayer(std::string_view name) {
    ContentLoader* c = Content();
    return c ? c->LayerIndex(name) : -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    ContentLoader* c = Content();
    return c ? c->LayerName(layer) : none;
}

void FieldCodec<LayerMask>::Read(const nlohmann::json& v, LayerMask& out, LoadContext& ctx) {
    ContentLoader& content = ctx.world().content();
    content.Project();
    // Turns one list entry or lone name into its bit. The shifts rely on Fail not returning, since
    // a negative index would reach them otherwise.
    auto one = [&](const nlohmann::json& n) -> uint32_t {
        if (n.is_number_integer()) {
            int i = n.get<int>();
            if (i < 0 || i > 31) ctx.Fail("layer out of range 0..31");
            return 1u << i;
        }
        if (!n.is_string()) ctx.Fail(std::string("expected a layer name, got ") + codec::JsonTypeName(n));
        int i = content.LayerIndex(n.get<std::string>());
        if (i < 0) ctx.Fail("unknown layer \"" + n.get<std::string>() + "\" (see project.json)");
        return 1u << i;
    };
    // A bare 6 is a mask of layers 1 and 2, while [6] is layer 6 alone, giving 64.
    if (v.is_number_integer()) {
        // A raw mask; -1 is every layer.
        long long bits = v.get<long long>();
        if (bits < -1 || bits > 0xffffffffLL) ctx.Fail("layer mask out of range");
        out.value = bits == -1 ? LayerMask::kEverything : static_cast<uint32_t>(bits);
        return;
    }
    if (v.is_string()) {
        if (v.get<std::string>() == "Everything") { out.value = LayerMask::kEverything; return; }
        if (v.get<std::string>() == "Nothing") { out.value = 0; return; }
        out.value = one(v);
        return;
    }
    if (!v.is_array()) ctx.Fail(std::string("expected a layer mask (name, list of names or int), got ") + codec::JsonTypeName(v));
    out.value = 0;
    for (auto& n : v) out.value |= one(n);
}

}  // namespace ts
