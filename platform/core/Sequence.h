#pragma once
// Timed sequences as coroutines:
//
//   Sequence Flash() {
//       fade->SetActive(true);
//       co_await Wait(1.5f);        // scaled time: stands still while the time scale is 0
//       fade->SetActive(false);
//   }
//   StartSequence(Flash());
//
// A sequence runs at once up to its first wait and is then resumed by the frame loop, after the
// frame ticks of the tick in which its wait ends.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ts {

struct SequenceWait {
    enum class Kind { None, Scaled, Real, Frames, Until } kind = Kind::None;
    float remaining = 0;
    int frames = 0;
    std::function<bool()> until;
    uint64_t setFrame = 0;  // the tick on which the wait began
};

namespace detail {
// Coroutine frames come from free lists by size, so a sequence started every few seconds (a
// jump's, a pickup's) allocates nothing once its size has been seen.
void* AllocateSequenceFrame(std::size_t size);
void FreeSequenceFrame(void* frame, std::size_t size) noexcept;
// Fills the free lists up front (once per process; the world does it when made), so that even
// the first sequence of a kind, or several of one kind at once, allocates nothing mid-run.
void ReserveSequenceFrames();
}  // namespace detail

struct Sequence {
    struct promise_type {
        static void* operator new(std::size_t size) { return detail::AllocateSequenceFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeSequenceFrame(frame, size); }
        SequenceWait wait;
        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Sequence() = default;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle(h) {}
    Sequence(Sequence&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { Reset(); handle = std::exchange(o.handle, {}); }
        return *this;
    }
    ~Sequence() { Reset(); }
    void Reset() { if (handle) { handle.destroy(); handle = {}; } }
    bool Done() const { return !handle || handle.done(); }

    std::coroutine_handle<promise_type> handle;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled time.
inline detail::WaitAwaiter Wait(float seconds) { return {{SequenceWait::Kind::Scaled, seconds, 0, {}, 0}}; }
// Waits this many seconds of real time (runs on while the game is paused).
inline detail::WaitAwaiter WaitReal(float seconds) { return {{SequenceWait::Kind::Real, seconds, 0, {}, 0}}; }
// Resumes on the next frame tick.
inline detail::WaitAwaiter NextFrame() { return {{SequenceWait::Kind::Frames, 0, 1, {}, 0}}; }
// Resumes on the first frame tick on which the condition holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> cond) {
    return {{SequenceWait::Kind::Until, 0, 0, std::move(cond), 0}};
}

}  // namespace ts
