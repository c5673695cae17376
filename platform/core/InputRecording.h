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
        Presented,    // in files of earlier builds only: a frame put on screen while a scene change waited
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

// A slow look back at a stretch of the run: frames `from` up to `to` of its playback are shown
// slowly (`rate` of real time), the rest of the playback runs undrawn. `targets` are the serials
// (Entity::serial) of entities of the scene loaded at `from` that the look outlines, most recent
// first; `caption` says what the look shows.
struct LookBack {
    static constexpr int kMaxTargets = 3;
    uint64_t from = 0, to = 0;
    float rate = 0.4f;
    int targetCount = 0;
    uint32_t targets[kMaxTargets] = {};
    char caption[96] = {};
};

// "Watch replay": a panel asks, the runtime plays the run so far back inside the game and
// returns to where it was asked. With a look back only that stretch is shown, slowly.
class ReplayRequest {
public:
    static void Ask() { asked_ = true; hasLook_ = false; }
    static void AskLookBack(const LookBack& look) {
        asked_ = true;
        hasLook_ = true;
        look_ = look;
    }
    static bool Take() {
        const bool a = asked_;
        asked_ = false;
        return a;
    }
    // The look asked for with the last request (null for a plain replay).
    static const LookBack* asked() { return hasLook_ ? &look_ : nullptr; }
    // True while a run is being played back in the game (device input is shut out meanwhile).
    static bool watching() { return watching_; }
    static void SetWatching(bool w) {
        watching_ = w;
        if (!w) {
            hasLook_ = false;
            looking_ = false;
        }
    }
    // The look under way: true from its first frame to its last (drawn slowly meanwhile).
    static const LookBack* looking() { return looking_ ? &look_ : nullptr; }
    static void SetLooking(bool on) { looking_ = on && hasLook_; }

private:
    static inline bool asked_ = false;
    static inline bool watching_ = false;
    static inline bool hasLook_ = false;
    static inline bool looking_ = false;
    static inline LookBack look_{};
};

}  // namespace ts
