/*
 * Computes easing curves and converts between Ease values and their text names. EaseValue settles
 * the two ends of the range first, then evaluates one formula per curve, with the bounce curves
 * sharing OutBounce. The kNames table serves ParseEase, EaseName and the error text of the JSON
 * reader, so a new curve needs an entry there as well as a case in EaseValue.
 */
#include "platform/anim/Ease.h"

#include <cmath>

namespace ts {

namespace {

// Four parabolas, each shifted to its own low point, meet at height 1: 2.75 squared is 7.5625, so
// the first reaches 1 at t = 1 / 2.75. At t = 0.5 the second applies, with t shifted to about
// -0.045, and gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;
// Each half of inOutBack is scaled to half height, so it takes a larger constant to keep the dip
// at about 0.1, as in inBack.
constexpr float kBackInOut = kBack * 1.525f;

struct Named { const char* name; Ease ease; };
constexpr Named kNames[] = {
    {"linear", Ease::Linear},
    {"inSine", Ease::InSine}, {"outSine", Ease::OutSine}, {"inOutSine", Ease::InOutSine},
    {"inQuad", Ease::InQuad}, {"outQuad", Ease::OutQuad}, {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic}, {"outCubic", Ease::OutCubic}, {"inOutCubic", Ease::InOutCubic},
    {"inBack", Ease::InBack}, {"outBack", Ease::OutBack}, {"inOutBack", Ease::InOutBack},
    {"inBounce", Ease::InBounce}, {"outBounce", Ease::OutBounce}, {"inOutBounce", Ease::InOutBounce},
    {"inElastic", Ease::InElastic}, {"outElastic", Ease::OutElastic}, {"inOutElastic", Ease::InOutElastic},
};

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are returned exactly because some formulas miss them: inElastic would give about
    // -0.0005 at 0.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic: {
            constexpr float c = 2 * kPi / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            // The halves join at 0.5: at t = 0.5 the power is 1 and the sine is -1 in both.
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
    }
    return t;
}

// The match is exact, including case, and out is left untouched when nothing matches.
bool ParseEase(std::string_view name, Ease& out) {
    for (const auto& n : kNames)
        if (name == n.name) { out = n.ease; return true; }
    return false;
}

const char* EaseName(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "linear";
}

void FieldCodec<Ease>::Read(const nlohmann::json& v, Ease& out, LoadContext& ctx) {
    // Tested before the read below, since get<std::string>() throws the JSON library's own error
    // on a value that is not a string.
    if (!v.is_string()) ctx.Fail(std::string("expected an ease name, got ") + codec::JsonTypeName(v));
    std::string s = v.get<std::string>();
    if (!ParseEase(s, out)) {
        std::string known;
        for (const auto& n : kNames) known += std::string(known.empty() ? "" : ", ") + n.name;
        ctx.Fail("unknown ease \"" + s + "\" (one of " + known + ")");
    }
}

}  // namespace ts
