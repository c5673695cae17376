#pragma once
// Turns held device inputs and on-screen controls into the game's named Actions: an action is
// pressed when its first source goes down and released when its last source lets go, so a key
// released while the on-screen button is still held keeps the action held. Internal to the
// media layer.

#include <string_view>

namespace ts {

class ActionRouter {
public:
    // On-screen controls hold and let go of an action by name.
    static void Hold(std::string_view action);
    static void Let(std::string_view action);
    // Compares this tick's sources with the last tick's and presses / releases Actions.
    static void Update();
    // Releases everything it pressed (focus loss).
    static void ReleaseAll();
};

}  // namespace ts
