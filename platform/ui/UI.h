#pragma once
// UI queries for game code.

#include "platform/core/Math.h"

namespace ts {

class RectTransform;

class UI {
public:
    // Is the primary pointer (mouse or first touch) over a UI element that takes pointer
    // presses (a raycast-target graphic or a widget) on a screen canvas?
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int pointerId);
    // The topmost raycast target at a screen point (logical pixels, y up), or nullptr.
    static RectTransform* RaycastAt(Vec2 screen);
    // Lays out every canvas (the media system does this each tick and before drawing).
    static void LayoutAll();
};

}  // namespace ts
