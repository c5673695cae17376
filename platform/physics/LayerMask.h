#pragma once
// Layers and layer masks. An entity sits on one layer (0..31); the layer names come from
// content/project.json "layers". A mask has one bit per layer.
//
// In content a layer mask field is written as a layer name, a list of names, or a raw int:
//   "groundLayer": ["Ground", "Ramp"]      "filter": "Enemy"      "mask": 6

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/ContentLoader.h"

namespace ts {

struct LayerMask {
    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t kNothing = 0;

    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;

    // The mask of the named layers of the current world's project; unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // The index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none.
    static const std::string& LayerToName(int layer);
};

template <>
struct FieldCodec<LayerMask> {
    static const char* TypeName() { return "layermask"; }
    static void Read(const nlohmann::json& v, LayerMask& out, LoadContext& ctx);
};

}  // namespace ts
