/*
 * Stores input events and clicked names in two buffers of fixed size, so that recording does not
 * allocate. Add and AddClick drop what no longer fits and raise full_, which stays set until
 * Clear.
 */
#include "platform/core/InputRecording.h"

#include <cstring>

namespace ts {

namespace {
InputRecording* g_active = nullptr;
}

InputRecording::InputRecording(size_t capacity, size_t nameBytes)
    : events_(new RecordedEvent[capacity]), capacity_(capacity), names_(new char[nameBytes]), nameCapacity_(nameBytes) {}

void InputRecording::Clear() {
    count_ = 0;
    nameUsed_ = 0;
    full_ = false;
}

void InputRecording::Add(const RecordedEvent& e) {
    if (count_ >= capacity_) {
        full_ = true;
        return;
    }
    events_[count_++] = e;
}

// Both buffers are checked before either is written, so no event lacks its name. "Play" at offset
// 0 takes 5 bytes with its terminator, and the next name starts at 5.
void InputRecording::AddClick(uint64_t frame, std::string_view name) {
    if (count_ >= capacity_ || nameUsed_ + name.size() + 1 > nameCapacity_) {
        full_ = true;
        return;
    }
    RecordedEvent e;
    e.frame = frame;
    e.kind = RecordedEvent::Kind::Click;
    e.code = static_cast<int32_t>(nameUsed_);
    std::memcpy(names_.get() + nameUsed_, name.data(), name.size());
    names_[nameUsed_ + name.size()] = 0;
    nameUsed_ += name.size() + 1;
    events_[count_++] = e;
}

// Reads up to the terminator; other kinds and offsets outside the used pool give an empty view.
std::string_view InputRecording::ClickName(const RecordedEvent& e) const {
    if (e.kind != RecordedEvent::Kind::Click || e.code < 0 || static_cast<size_t>(e.code) >= nameUsed_) return {};
    return std::string_view(names_.get() + e.code);
}

InputRecording* InputRecording::Active() { return g_active; }
void InputRecording::SetActive(InputRecording* r) { g_active = r; }

}  // namespace ts
