/*
 * Keeps a fixed table of named controls, each with the frames of its last press and release. Press
 * and Release stamp g_frame into a slot, and Down and Up compare the stamps with it, so no flags
 * need clearing between ticks. Once SetFrame moves on, earlier stamps no longer match.
 */
#include "platform/core/Actions.h"

#include <array>
#include <string>

namespace ts {
namespace {
struct Action {
    char name[24] = {};
    size_t length = 0;
    bool used = false;
    bool held = false;
    uint64_t downFrame = UINT64_MAX;
    uint64_t upFrame = UINT64_MAX;
};
std::array<Action, 32> g_actions;
uint64_t g_frame = 0;

// Creation gives null for names of 24 characters or more, as the terminator needs a place, or when
// all 32 slots are taken.
Action* Get(std::string_view name, bool create) {
    for (auto& a : g_actions)
        if (a.used && a.length == name.size() && name.compare(0, a.length, a.name, a.length) == 0) return &a;
    if (!create || name.size() >= sizeof(Action::name)) return nullptr;
    for (auto& a : g_actions)
        if (!a.used) {
            a.used = true;
            name.copy(a.name, name.size());
            a.name[name.size()] = 0;
            a.length = name.size();
            return &a;
        }
    return nullptr;
}
}  // namespace

void Actions::Press(std::string_view name) {
    if (Action* a = Get(name, true)) {
        // A repeated press while held keeps the first stamp, so Down does not fire again.
        if (!a->held) a->downFrame = g_frame;
        a->held = true;
    }
}
void Actions::Release(std::string_view name) {
    if (Action* a = Get(name, true)) {
        if (a->held) a->upFrame = g_frame;
        a->held = false;
    }
}
bool Actions::Held(std::string_view name) {
    Action* a = Get(name, false);
    return a && a->held;
}
bool Actions::Down(std::string_view name) {
    Action* a = Get(name, false);
    return a && a->downFrame == g_frame;
}
bool Actions::Up(std::string_view name) {
    Action* a = Get(name, false);
    return a && a->upFrame == g_frame;
}
void Actions::ReleaseAll() {
    for (auto& a : g_actions) {
        a.held = false;
        a.downFrame = a.upFrame = UINT64_MAX;
    }
}
void Actions::SetFrame(uint64_t frame) { g_frame = frame; }

}  // namespace ts
