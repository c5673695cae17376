#pragma once
// What a player did, tick by tick, kept so that the run can be played again exactly: the device
// events as each tick applied them, the actions and button taps of an --input script, focus
// changes, and the frames presented while a scene change waited for one. The buffers are sized
// when the recording is made; recording allocates nothing, and a recording that fills up stops
// growing and says so (`full()`).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ts {

struct RecordedEvent {
    enum class Kind : uint8_t {
        Key,          // code: scancode
        MouseButton,  // code: 1 right, 2 middle (the left button is pointer 0)
        PointerDown,  // code: pointer id, x/y: screen position
        PointerUp,
        PointerMove,
        Controller,   // code: ControllerButton
        Trigger,      // x: 0..1
        Wheel,        // x/y: delta
        Action,       // code: kJumpAction or kFlipAction (an --input script's press or release)
        Click,        // code: offset of the button's name in the name pool
        Focus,        // down: focused
        Presented,    // a frame was put on screen after this tick (while a scene change waited)
    };
    uint64_t frame = 0;
    Kind kind = Kind::Key;
    bool down = false;
    int32_t code = 0;
    float x = 0, y = 0;
};

inline constexpr int32_t kJumpAction = 0;
inline constexpr int32_t kFlipAction = 1;

class InputRecording {
public:
    explicit InputRecording(size_t capacity = size_t(1) << 17, size_t nameBytes = size_t(1) << 16);

    void Clear();
    void Add(const RecordedEvent& e);
    void AddClick(uint64_t frame, std::string_view name);

    size_t size() const { return count_; }
    const RecordedEvent& operator[](size_t i) const { return events_[i]; }
    // The name of a Click event.
    std::string_view ClickName(const RecordedEvent& e) const;
    bool full() const { return full_; }

    // The recording devices and scripts report to (null when nothing records).
    static InputRecording* Active();
    static void SetActive(InputRecording* r);

private:
    std::unique_ptr<RecordedEvent[]> events_;
    size_t capacity_ = 0, count_ = 0;
    std::unique_ptr<char[]> names_;
    size_t nameCapacity_ = 0, nameUsed_ = 0;
    bool full_ = false;
};

// "Watch replay": a panel asks, the runtime plays the run so far back inside the game and
// returns to where it was asked.
class ReplayRequest {
public:
    static void Ask() { asked_ = true; }
    static bool Take() {
        const bool a = asked_;
        asked_ = false;
        return a;
    }
    // True while a run is being played back in the game (device input is shut out meanwhile).
    static bool watching() { return watching_; }
    static void SetWatching(bool w) { watching_ = w; }

private:
    static inline bool asked_ = false;
    static inline bool watching_ = false;
};

}  // namespace ts
