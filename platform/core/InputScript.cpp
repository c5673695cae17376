/*
 * Turns a text script into timed input and feeds it to the game. ReadInputScript loads the file,
 * ParseInputScript checks each line and sorts the events by time, and BeforeTick applies those
 * that have fallen due. Jumps and flips go to Actions, clicks and keys to handlers that other code
 * installs. Actions and clicks are also reported to the active recording, if there is one.
 */
#include "platform/core/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Actions.h"
#include "platform/core/InputRecording.h"
#include "platform/core/Log.h"

namespace ts {

namespace {
constexpr double kMaxInputTime = 1e9;
}  // namespace

// On failure `error` is set and `text` may hold part of the file, so use it only after true.
bool ReadInputScript(const std::string& file, std::string* text, std::string* error) {
    std::error_code ec;
    // Checked first because some systems let a folder be opened as a stream and fail only on
    // reading. The error_code form does not throw.
    if (std::filesystem::is_directory(file, ec)) {
        *error = "the input script " + file + " is a folder, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read the input script " + file;
        return false;
    }
    // Read in pieces up to the limit: a device such as /dev/zero never ends.
    text->clear();
    char buf[8192];
    // The last piece is usually short, which makes read() fail although bytes arrived; gcount()
    // catches it. A file of 10000 bytes comes as 8192 and then 1808.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text->append(buf, static_cast<size_t>(in.gcount()));
        if (text->size() > kMaxInputScriptBytes) {
            *error = "the input script " + file + " is larger than " + std::to_string(kMaxInputScriptBytes >> 20) + " MiB";
            return false;
        }
    }
    // Reaching the end also stops the loop, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) {
        *error = "cannot read the input script " + file;
        return false;
    }
    return true;
}

// Plain decimal seconds: digits with an optional fraction and exponent.
static bool PlainDecimal(const std::string& s) {
    // Digits on both sides of the point are counted together: "5." and ".5" pass, "." does not.
    // Signs, "inf", "nan" and hexadecimal, which strtod would take, are refused.
    size_t i = 0, digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t e = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        // An exponent needs a digit of its own, so "1e" and "1e+" fail.
        if (i == e) return false;
    }
    return i == s.size();
}

// Appends to `out` without clearing it, and stops at the first bad line, leaving the events read
// before it unsorted in `out`. `error` may be null.
bool ParseInputScript(const std::string& text, const std::string& fileLabel, std::vector<InputEvent>& out,
                      std::string* error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        size_t start = line.find_first_not_of(" \t\r");
        // Blank lines and comments are skipped after counting, so reported numbers match the file.
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream ls(line);
        std::string timeStr, kind, arg;
        ls >> timeStr >> kind;
        // The rest of the line is the name, inner spaces included: "2.5 click Start Game" gives
        // "Start Game".
        std::getline(ls, arg);
        size_t a0 = arg.find_first_not_of(" \t");
        arg = a0 == std::string::npos ? std::string() : arg.substr(a0);
        while (!arg.empty() && (arg.back() == '\r' || arg.back() == ' ' || arg.back() == '\t')) arg.pop_back();
        auto fail = [&](const std::string& what) {
            if (error) *error = fileLabel + ":" + std::to_string(n) + ": " + what;
            return false;
        };
        // -1 stands for a malformed time and fails the range check below. "1e999" is well formed
        // but overflows to infinity, which isfinite catches.
        double t = PlainDecimal(timeStr) ? std::strtod(timeStr.c_str(), nullptr) : -1.0;
        if (!std::isfinite(t) || t < 0 || t > kMaxInputTime)
            return fail("expected a time in seconds (0 to 1e9), got '" + timeStr + "'");
        InputEvent ev;
        ev.time = t;
        ev.line = n;
        if (kind == "jump") ev.kind = InputEvent::Kind::Jump;
        else if (kind == "flip-down") ev.kind = InputEvent::Kind::FlipDown;
        else if (kind == "flip-up") ev.kind = InputEvent::Kind::FlipUp;
        else if (kind == "click") ev.kind = InputEvent::Kind::Click;
        else if (kind == "key") ev.kind = InputEvent::Kind::Key;
        else return fail("unknown event '" + kind + "' (jump, flip-down, flip-up, click NAME, key NAME)");
        bool needsArg = ev.kind == InputEvent::Kind::Click || ev.kind == InputEvent::Kind::Key;
        if (needsArg && arg.empty()) return fail(kind + " needs a name");
        if (!needsArg && !arg.empty()) return fail(kind + " takes no argument");
        ev.arg = arg;
        out.push_back(std::move(ev));
    }
    // A stable sort keeps events with equal times in file order, so a press and release at one
    // moment are not swapped.
    std::stable_sort(out.begin(), out.end(), [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    return true;
}

// Returns a reference so that callers can install the handler; it is empty until then, so test it
// before calling.
std::function<bool(Entity&)>& InputScriptSystem::ClickHandler() {
    static std::function<bool(Entity&)> h;
    return h;
}

std::function<void(const std::string&)>& InputScriptSystem::KeyHandler() {
    static std::function<void(const std::string&)> h;
    return h;
}

namespace {
void RecordAction(World& w, int32_t action, bool down) {
    if (InputRecording* rec = InputRecording::Active()) {
        RecordedEvent r;
        r.frame = w.time().frameCount;
        r.kind = RecordedEvent::Kind::Action;
        r.code = action;
        r.down = down;
        rec->Add(r);
    }
}
}  // namespace

void InputScriptSystem::BeforeTick(World& w) {
    // The release comes before new events, so a jump due in this tick is a fresh press.
    if (jumpHeld_) {  // a tap lasts one tick
        Actions::Release("jump");
        RecordAction(w, kJumpAction, false);
        jumpHeld_ = false;
    }
    // The small margin absorbs rounding in the clock: an event at 0.1 is still due when the time
    // reads 0.0999999999.
    const double now = w.time().unscaledTime + 1e-9;
    // Relies on the order by time. A long tick applies all the events it passed, and next_ never
    // goes back.
    while (next_ < events_.size() && events_[next_].time <= now) {
        const InputEvent& ev = events_[next_++];
        switch (ev.kind) {
            case InputEvent::Kind::Jump:
                Actions::Press("jump");
                RecordAction(w, kJumpAction, true);
                jumpHeld_ = true;
                break;
            case InputEvent::Kind::FlipDown:
                Actions::Press("flip");
                RecordAction(w, kFlipAction, true);
                break;
            case InputEvent::Kind::FlipUp:
                Actions::Release("flip");
                RecordAction(w, kFlipAction, false);
                break;
            case InputEvent::Kind::Click: {
                // Recorded before the lookup, so a click that finds no button is in the recording
                // too.
                if (InputRecording* rec = InputRecording::Active()) rec->AddClick(w.time().frameCount, ev.arg);
                Entity* e = w.FindByName(ev.arg);
                if (!e) {
                    Log::Warning("input line " + std::to_string(ev.line) + ": no active entity named '" + ev.arg + "' to click");
                } else if (!ClickHandler() || !ClickHandler()(*e)) {
                    Log::Warning("input line " + std::to_string(ev.line) + ": '" + ev.arg + "' is not a clickable button");
                }
                break;
            }
            case InputEvent::Kind::Key:
                if (KeyHandler()) KeyHandler()(ev.arg);
                break;
        }
    }
}

}  // namespace ts
