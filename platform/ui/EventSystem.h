#pragma once
// Routes this tick's pointer events to UI widgets (internal to the media layer).

namespace ts {
class World;
namespace ui {
// Presses, drags, releases, clicks, hover and wheel; then widget transitions and scroll motion.
void ProcessEvents(World& world);
// Forgets presses in flight (scene unload, focus loss).
void ResetPointers();
}  // namespace ui
}  // namespace ts
