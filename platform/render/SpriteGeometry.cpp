#include "platform/render/SpriteGeometry.h"

#include <algorithm>

namespace ts {

int BuildSpriteQuad(const SpriteQuad& q, SpriteVertex* v, int* idx, int* indexCount) {
    *indexCount = 0;
    float fill = mathf::Clamp01(q.fill);
    if (fill <= 0 || q.color.a <= 0) return 0;
    const float w = q.size.x, h = q.size.y;
    const float x0 = -q.pivot.x * w - q.padX * w;
    const float x1 = (1 - q.pivot.x) * w + q.padX * w;
    const float yBottom = -q.pivot.y * h - q.padY * h;
    // A fill cuts the content at its fraction; a full sprite keeps its top margin.
    const float yTop = fill >= 1 ? (1 - q.pivot.y) * h + q.padY * h : -q.pivot.y * h + fill * h;
    const float spanV = 1 + 2 * q.padY;  // texture rows per content height
    // Texture coordinates over the whole quad, from the bottom left: u across, t up.
    auto uOf = [&](float x) { return x1 != x0 ? (x - x0) / (x1 - x0) : 0.0f; };
    auto tOf = [&](float y) { return h != 0 ? (y - yBottom) / h / spanV : 0.0f; };
    // The crop, from image fractions (top left origin) to local units, as the flips place it.
    float left = x0, right = x1, bottom = yBottom, top = yTop;
    if (w > 0 && h > 0) {
        const Rect& c = q.crop;
        const float cu0 = q.flipX ? 1 - c.max.x : c.min.x, cu1 = q.flipX ? 1 - c.min.x : c.max.x;
        const float ct0 = q.flipY ? c.min.y : 1 - c.max.y, ct1 = q.flipY ? c.max.y : 1 - c.min.y;
        if (cu0 > 0) left = x0 + (x1 - x0) * cu0;
        if (cu1 < 1) right = x0 + (x1 - x0) * cu1;
        if (ct0 > 0) bottom = yBottom + h * spanV * ct0;
        if (ct1 < 1) top = std::min(yTop, yBottom + h * spanV * ct1);
        if (!(right > left) || !(top > bottom)) return 0;  // nothing but transparent pixels left
    }
    const bool swaying = q.sway != 0;
    const int rows = swaying ? kSwayRows : 1;
    for (int r = 0; r <= rows; ++r) {
        float t = static_cast<float>(r) / rows;
        float y = bottom + (top - bottom) * t;
        // Shear grows with the square of the height above the bottom: a stem bends.
        float along = h > 0 ? (y - yBottom) / (h * spanV) : 0;
        float dx = q.sway * h * along * along;
        float vv = 1 - tOf(y);
        for (int side = 0; side < 2; ++side) {
            float x = side ? right : left;
            float u = uOf(x);
            float uu = q.flipX ? 1 - u : u;
            float vy = q.flipY ? 1 - vv : vv;
            SpriteVertex& out = v[r * 2 + side];
            out.position = q.toWorld.Apply({x + dx, y});
            out.color = q.color;
            out.uv = {q.uv.min.x + (q.uv.max.x - q.uv.min.x) * uu, q.uv.min.y + (q.uv.max.y - q.uv.min.y) * vy};
        }
    }
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        int b = r * 2;
        // Top left, top right, bottom right; then top left, bottom right, bottom left: the order
        // SDL's software renderer recognises as a rectangle, so both halves draw alike.
        idx[n++] = b + 2; idx[n++] = b + 3; idx[n++] = b + 1;
        idx[n++] = b + 2; idx[n++] = b + 1; idx[n++] = b;
    }
    *indexCount = n;
    return (rows + 1) * 2;
}

}  // namespace ts
