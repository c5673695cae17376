#pragma once
// Timed input from a file (--input): one event a line, "TIME EVENT [ARG]", TIME in seconds of
// real game time (frame ticks ÷ tick rate) since start. Blank lines and lines starting with '#'
// are skipped.
//   1.5 jump            a tap of the jump control
//   2.0 flip-down       the flip control pressed ...
//   2.8 flip-up         ... and released
//   4.0 click PlayBtn   invokes the bound actions of the button on the entity named PlayBtn
//   5.0 key F12         a key press (keyboard key name)

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace ts {

struct InputEvent {
    double time = 0;
    enum class Kind { Jump, FlipDown, FlipUp, Click, Key } kind = Kind::Jump;
    std::string arg;
    int line = 0;
};

// Reads a script file (a regular file or a pipe, at most kMaxInputScriptBytes); false with a
// one-line *error for a folder, an unreadable file or one that is too large.
inline constexpr size_t kMaxInputScriptBytes = 1 << 20;
bool ReadInputScript(const std::string& file, std::string* text, std::string* error);

// Parses a script; on a bad line returns false with "FILE:LINE: what" in *error. Times are plain
// decimal seconds (digits, an optional fraction and exponent): no nan, inf or hex.
bool ParseInputScript(const std::string& text, const std::string& fileLabel, std::vector<InputEvent>& out,
                      std::string* error);

class InputScriptSystem : public System {
public:
    explicit InputScriptSystem(std::vector<InputEvent> events) : events_(std::move(events)) {}

    // How "click" and "key" reach the UI and the keyboard (set by the media layer).
    static std::function<bool(Entity&)>& ClickHandler();
    static std::function<void(const std::string&)>& KeyHandler();

    void BeforeTick(World& w) override;
    size_t pending() const { return events_.size() - next_; }

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
    bool jumpHeld_ = false;
};

}  // namespace ts
