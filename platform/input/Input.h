#pragma once
// Keyboard, pointer (mouse and touch) and game controller state, sampled once per tick.
// Device events and injected events (tests, the --input script) wait in a queue and become the
// state of the next tick, so "down this tick" tests (GetKeyDown, PointerDown) see every press
// exactly once, however many ticks run per rendered frame.
//
// Screen positions are logical canvas pixels (1920 x 1080, origin bottom left, y up).
//
// Devices also press the game's named Actions:
//   "jump": Space, Up, W, controller A, an on-screen ActionButton "jump"
//   "flip": held Left/Right Shift, Down, S, right mouse button, controller B or right trigger,
//           an on-screen ActionButton "flip"
// An action stays held while any of its sources is held.

#include <functional>
#include <string_view>

#include "platform/core/Math.h"

namespace ts {

class Camera;
struct RecordedEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;        // screen pixels
    Vec2 deltaPosition;   // since the last tick
    TouchPhase phase = TouchPhase::Began;
};

enum class ControllerButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown,
                              DpadLeft, DpadRight, Count };

class Input {
public:
    // Keys by SDL key name, case-insensitive: "Space", "A", "F12", "Left Shift", "Return",
    // "Escape", "Up". KeyCode() looks a name up once (-1 when unknown) for per-frame tests.
    static int KeyCode(std::string_view name);
    static bool GetKey(std::string_view name) { return GetKey(KeyCode(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyCode(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyCode(name)); }
    static bool GetKey(int code);
    static bool GetKeyDown(int code);
    static bool GetKeyUp(int code);

    // Mouse buttons: 0 left, 1 right, 2 middle. A touch also counts as button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();

    // The primary pointer: the mouse's left button, or the first finger.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 pointerPosition();
    // The pointer in world units through a camera (default: the main camera).
    static Vec2 PointerWorldPosition(const Camera* camera = nullptr);

    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetControllerButton(ControllerButton b);
    static float rightTrigger();   // 0..1

    // Injection (tests, scripts): queued like device events. Pointer id 0 is the mouse.
    static void InjectKey(std::string_view name, bool down);
    static void InjectKeyCode(int code, bool down);
    static void InjectKeyTap(std::string_view name);   // down this tick, up the next
    static void InjectPointer(int pointerId, Vec2 screen, bool down);   // press or release
    static void InjectPointerMove(int pointerId, Vec2 screen);
    static void InjectMouseButton(int button, bool down);
    static void InjectController(ControllerButton b, bool down);
    static void InjectTrigger(float value);
    // A device event of a recording, queued as the device queued it.
    static void InjectRecorded(const RecordedEvent& e);
    // The keyboard key and controller button of "jump" or "flip" as the player chose them:
    // a key code (KeyCode) replaces the action's keys, a button replaces its controller button;
    // -1 keeps the usual ones (listed above). Unknown actions are ignored.
    static void SetActionBinding(std::string_view action, int keyCode, int controllerButton);
    // The first key pressed / controller button pressed this tick, or -1 (for "press a key").
    static int AnyKeyDown();
    static const char* KeyName(int code);  // "Space", "J", "Left Shift"; "" when unknown
    static int AnyControllerButtonDown();
    // While a run is played back in the game, the devices' own events (and focus changes) are
    // dropped: only the recording's reach the game.
    static void BlockDevices(bool blocked);
    // Whether a key, button or touch was pressed (and dropped) while the devices were shut out,
    // since the last call: the player asks to skip the playback.
    static bool TakeBlockedPress();

    // Applies queued events as this tick's state (the media system calls it first each tick).
    static void BeginTick(uint64_t frame);
    // This tick's pointer presses, moves and releases in the order they happened (the UI
    // event system reads them), and the mouse wheel.
    struct PointerEvent {
        int pointerId = 0;
        enum class Kind { Down, Move, Up } kind = Kind::Down;
        Vec2 position;
    };
    static int TickPointerEventCount();
    static const PointerEvent& TickPointerEvent(int i);
    static Vec2 wheelDelta();
    static void InjectWheel(Vec2 delta);
    static uint64_t frame();
    // Forgets every held key, button and touch (focus loss, scene tests).
    static void Reset();
};

// Application events for the game: focus changes (pause when it goes) and quit. The prefs store
// is flushed on both before the listeners run.
class AppEvents {
public:
    static int AddFocusListener(std::function<void(bool focused)> fn);
    static int AddQuitListener(std::function<void()> fn);
    static void RemoveListener(int id);
    static bool focused();

    // Raised by the presenter (tests may raise them too).
    static void RaiseFocusChanged(bool focused);
    static void RaiseQuit();
};

}  // namespace ts
