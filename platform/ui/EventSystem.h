#pragma once
// Routes this tick's pointer events to UI widgets (internal to the media layer).

namespace ts {
class World;
class Component;
namespace ui {
// Presses, drags, releases, clicks, hover and wheel; then widget transitions and scroll motion.
void ProcessEvents(World& world);
// Brings every widget's colour and press squash to where its state says (a frame is about to be
// drawn in a world that skipped the fades).
void SettleTransitions();
// Forgets presses in flight (scene unload, focus loss), telling the widgets.
void ResetPointers();
// Forgets them without touching the widgets (a world going away).
void ClearPointers();
// Drops every reference to a widget that is being destroyed.
void Forget(const Component* widget);
}  // namespace ui
}  // namespace ts
