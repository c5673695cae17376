#pragma once
// The triangles of one sprite: its quad in local units mapped to the world, cut by a fill,
// sheared by a sway, grown by a texture margin. Pure math (tests check it without a renderer).

#include "platform/render/Drawable.h"
#include "platform/render/Rect.h"

namespace ts {

struct SpriteQuad {
    Affine2 toWorld;          // local units -> world
    Vec2 size{1, 1};          // local units
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false, flipY = false;
    Color color{1, 1, 1, 1};
    float fill = 1;           // visible fraction from the bottom (0..1)
    float sway = 0;           // top edge moves sideways by sway x height
    float padX = 0, padY = 0; // texture margin per side, fraction of the image
    Rect uv{{0, 0}, {1, 1}};  // the image's part of the texture (top left origin)
    // The part of the image (margin included, top left origin, 0..1) that holds anything but
    // transparent pixels: the triangles cover only that, so no pixel is filled for nothing.
    Rect crop{{0, 0}, {1, 1}};
};

// Rows used when swaying (so the shear bends rather than tilts).
constexpr int kSwayRows = 4;
constexpr int kMaxSpriteVertices = 2 * (kSwayRows + 1);
constexpr int kMaxSpriteIndices = 6 * kSwayRows;

// Writes the vertices and indices (relative to the first vertex); returns the vertex count
// (0 when nothing is visible). `indexCount` receives the index count.
int BuildSpriteQuad(const SpriteQuad& q, SpriteVertex* vertices, int* indices, int* indexCount);

}  // namespace ts
