#pragma once
// A colour gradient authored as keys along 0..1, evaluated by linear blending between the two
// keys around a point (before the first key: its colour; after the last: the last colour).
//
//   "distanceBarGradient": { "keys": [ { "time": 0, "color": "#4cd964" },
//                                      { "time": 0.75, "color": "#ffcc00" },
//                                      { "time": 1, "color": "#ff3b30" } ] }

#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"

namespace ts {

struct GradientKey {
    static constexpr const char* kStructName = "GradientKey";
    float time = 0;
    Color color;
    static void Describe(StructDescriber<GradientKey>& d) {
        d.Field("time", &GradientKey::time);
        d.Field("color", &GradientKey::color);
    }
};

struct ColorGradient {
    static constexpr const char* kStructName = "ColorGradient";
    std::vector<GradientKey> keys;  // in increasing time

    // White when there are no keys.
    Color Evaluate(float t) const;

    static void Describe(StructDescriber<ColorGradient>& d) { d.Field("keys", &ColorGradient::keys); }
};

}  // namespace ts
