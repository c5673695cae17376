#pragma once
// Named game controls ("jump", "flip", ...). Touch buttons, keys, game controllers, the --input
// script and the autopilot all press and release the same actions; game code reads them.

#include <cstdint>
#include <string_view>

namespace ts {

class Actions {
public:
    static void Press(std::string_view name);
    static void Release(std::string_view name);
    static bool Held(std::string_view name);
    // True during the tick on which the action was pressed / released.
    static bool Down(std::string_view name);
    static bool Up(std::string_view name);
    static void ReleaseAll();
    // The frame clock the Down/Up tests compare against (set by the world each tick).
    static void SetFrame(uint64_t frame);
};

}  // namespace ts
