#pragma once
// Easing curves for tweens: each maps progress t in [0, 1] to an eased fraction, 0 at t = 0 and
// 1 at t = 1 (outBack and outElastic overshoot on the way).

#include <string_view>

#include "platform/core/ContentLoader.h"

namespace ts {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// The eased fraction of t (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);
// "linear", "inQuad", "outBack", ...; false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
const char* EaseName(Ease ease);

template <>
struct FieldCodec<Ease> {
    static const char* TypeName() { return "ease"; }
    static void Read(const nlohmann::json& v, Ease& out, LoadContext& ctx);
};

}  // namespace ts
