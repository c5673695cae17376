#include "platform/render/SpriteGeometry.h"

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
    auto vOf = [&](float y) {
        float fromBottom = (y - yBottom) / h / spanV;  // 0 at the bottom of the texture
        return 1 - fromBottom;
    };
    const bool swaying = q.sway != 0;
    const int rows = swaying ? kSwayRows : 1;
    const float fullH = yTop - yBottom;
    for (int r = 0; r <= rows; ++r) {
        float t = static_cast<float>(r) / rows;
        float y = yBottom + fullH * t;
        // Shear grows with the square of the height above the bottom: a stem bends.
        float along = h > 0 ? (y - yBottom) / (h * spanV) : 0;
        float dx = q.sway * h * along * along;
        float vv = vOf(y);
        for (int side = 0; side < 2; ++side) {
            float x = side ? x1 : x0;
            float u = side ? 1.0f : 0.0f;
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
