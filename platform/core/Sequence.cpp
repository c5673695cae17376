#include "platform/core/Sequence.h"

#include <new>
#include <vector>

namespace ts::detail {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KB are kept; larger ones go to the heap

// The free lists give their frames back to the heap when the program ends, so nothing kept
// for reuse shows up as a leak. A frame freed after that (a sequence of a static object torn
// down later) goes straight back to the heap.
bool gPoolClosed = false;

struct FramePool {
    std::vector<void*> lists[kClasses];
    ~FramePool() {
        for (std::size_t cls = 0; cls < kClasses; ++cls)
            for (void* p : lists[cls]) ::operator delete(p);
        gPoolClosed = true;
    }
};

std::vector<void*>& FreeList(std::size_t cls) {
    static FramePool pool;
    return pool.lists[cls];
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

// Frames kept ready per size class: sequences of up to 1 KB are the common ones (a flash, a
// cooldown, a pickup hidden for a while), many of a kind running at once; larger ones are rare.
constexpr std::size_t kReadySmall = 16;
constexpr std::size_t kReadyLarge = 4;
constexpr std::size_t kSmallClasses = 1024 / kGrain;
constexpr std::size_t kListRoom = 64;

}  // namespace

void ReserveSequenceFrames() {
    static bool done = false;
    if (done || gPoolClosed) return;
    done = true;
    for (std::size_t cls = 1; cls < kClasses; ++cls) {
        auto& list = FreeList(cls);
        list.reserve(kListRoom);
        const std::size_t ready = cls <= kSmallClasses ? kReadySmall : kReadyLarge;
        while (list.size() < ready) list.push_back(::operator new(cls * kGrain));
    }
}

void* AllocateSequenceFrame(std::size_t size) {
    std::size_t cls = ClassOf(size);
    if (cls >= kClasses || gPoolClosed) return ::operator new(size);
    auto& list = FreeList(cls);
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    list.reserve(kListRoom);  // room to take frames back without growing later
    return ::operator new(cls * kGrain);
}

void FreeSequenceFrame(void* frame, std::size_t size) noexcept {
    std::size_t cls = ClassOf(size);
    if (cls >= kClasses || gPoolClosed) {
        ::operator delete(frame);
        return;
    }
    auto& list = FreeList(cls);
    if (list.size() < list.capacity()) {
        list.push_back(frame);
        return;
    }
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

}  // namespace ts::detail
