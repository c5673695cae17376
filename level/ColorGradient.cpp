/*
 * Evaluates a colour gradient by walking its keys in order and blending the first pair that
 * reaches t.
 */
#include "level/ColorGradient.h"

namespace ts {

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color{1, 1, 1, 1};
    if (t != t || t <= keys.front().time) return keys.front().color;  // NaN takes the first key
    for (size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& a = keys[i - 1];
        const GradientKey& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // Earlier pairs ended before t, so with keys at 0 and 0.5 a t of 0.25 blends half way.
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

}  // namespace ts
