/*
 * Collects input events in a queue and turns them, once per tick, into stamped state that the
 * query functions compare with the current frame. The Inject functions feed Queue, BeginTick
 * drains it in order into the one shared State, and a Down or Up test is true when a stamp equals
 * the frame BeginTick stored. ActionRouter::Update combines that state with on-screen holds and
 * passes changes on to Actions, so it has to run after BeginTick to see the current tick. Focus
 * changes skip the queue: losing focus wipes the state and lets go of routed actions before
 * listeners run. Nothing here locks, so calls have to come from one thread.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/Actions.h"
#include "platform/core/InputRecording.h"
#include "platform/core/World.h"
#include "platform/input/ActionRouter.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"

namespace ts {

namespace {

constexpr int kKeys = SDL_NUM_SCANCODES;
constexpr int kPointers = 11;     // 0: mouse; 1..10: fingers
constexpr int kMouseButtons = 3;
// No real tick reaches this number, so an untouched stamp never equals the current frame. With 0
// instead, every key would look freshly pressed on frame 0.
constexpr uint64_t kNever = ~0ull;

// Held state plus the ticks of the last press and the last release. Both methods act only on a
// change, so Press(10) followed by Press(12) leaves down at 10. The ticks stay after the change;
// "this tick" is decided by comparing them, and no flags need clearing each tick.
struct Stamp {
    bool held = false;
    uint64_t down = kNever;
    uint64_t up = kNever;
    void Press(uint64_t f) { if (!held) { held = true; down = f; } }
    void Release(uint64_t f) { if (held) { held = false; up = f; } }
};

struct Pointer {
    Stamp s;
    Vec2 pos;
    // Copied from pos by BeginTick before events apply, so pos - lastPos is the movement of the
    // whole tick, however many moves it had.
    Vec2 lastPos;
    bool used = false;   // a finger slot that has been touched
};

// One queued input. A trigger carries its value in pos.x and the wheel its delta in pos, with code
// left at 0 for both.
struct Event {
    enum class Kind : uint8_t { Key, MouseButton, PointerDown, PointerUp, PointerMove, Controller, Trigger, Wheel } kind;
    int code = 0;        // scancode, mouse button, pointer id, controller button
    bool down = false;
    Vec2 pos;
};

struct State {
    std::array<Stamp, kKeys> keys;
    std::array<Stamp, kMouseButtons> mouse;
    std::array<Pointer, kPointers> pointers;
    std::array<Stamp, static_cast<size_t>(ControllerButton::Count)> pads;
    float trigger = 0;
    Vec2 wheel;
    Vec2 mousePos{Screen::kWidth * 0.5f, Screen::kHeight * 0.5f};
    uint64_t frame = 0;
    uint64_t keyPressFrame = 0;  // the last tick a key went down: most ticks no key does
    std::vector<Event> queue;
    std::vector<Input::PointerEvent> tickPointer;
    int primaryFinger = -1;  // pointer slot of the first finger
    State() {
        queue.reserve(256);
        // The capacity is also the limit: BeginTick stops adding entries when it is reached, so
        // the list does not reallocate during a tick.
        tickPointer.reserve(64);
    }
};

State& S() {
    static State s;
    return s;
}

bool g_devicesBlocked = false;
// Set only while InjectRecorded runs, to let a recording's events past the block that holds back
// the devices.
bool g_injectingRecorded = false;
bool g_blockedPress = false;

// Every queued event enters here. While devices are blocked, only those queued by InjectRecorded
// pass; a dropped press is remembered for TakeBlockedPress, a dropped release or move is not.
void Queue(Event e) {
    if (g_devicesBlocked && !g_injectingRecorded) {
        const bool press = e.down || e.kind == Event::Kind::PointerDown;
        if (press && e.kind != Event::Kind::PointerMove && e.kind != Event::Kind::Trigger && e.kind != Event::Kind::Wheel)
            g_blockedPress = true;
        return;
    }
    auto& q = S().queue;
    if (q.size() >= 4096) return;  // nobody is ticking: drop rather than grow
    q.push_back(e);
}

// A replay feeds the same events back through the queue, so they are kept as the tick took them.
void RecordApplied(InputRecording& rec, uint64_t frame, const Event& e) {
    using K = RecordedEvent::Kind;
    RecordedEvent r;
    r.frame = frame;
    r.code = e.code;
    r.down = e.down;
    // x and y also carry the trigger value and the wheel delta; InjectRecorded unpacks them the
    // same way.
    r.x = e.pos.x;
    r.y = e.pos.y;
    switch (e.kind) {
        case Event::Kind::Key: r.kind = K::Key; break;
        case Event::Kind::MouseButton: r.kind = K::MouseButton; break;
        case Event::Kind::PointerDown: r.kind = K::PointerDown; break;
        case Event::Kind::PointerUp: r.kind = K::PointerUp; break;
        case Event::Kind::PointerMove: r.kind = K::PointerMove; break;
        case Event::Kind::Controller: r.kind = K::Controller; break;
        case Event::Kind::Trigger: r.kind = K::Trigger; break;
        case Event::Kind::Wheel: r.kind = K::Wheel; break;
    }
    rec.Add(r);
}

}  // namespace

// Forgets a remembered press when switching either way, so one left from an earlier playback is
// not taken as a wish to skip the next.
void Input::BlockDevices(bool blocked) {
    g_devicesBlocked = blocked;
    g_blockedPress = false;
}

bool Input::TakeBlockedPress() {
    const bool p = g_blockedPress;
    g_blockedPress = false;
    return p;
}

void Input::InjectRecorded(const RecordedEvent& r) {
    using K = RecordedEvent::Kind;
    const Vec2 pos{r.x, r.y};
    // The destructor clears the flag on every way out of the function, so the block cannot be left
    // open.
    struct Injecting {
        Injecting() { g_injectingRecorded = true; }
        ~Injecting() { g_injectingRecorded = false; }
    } injecting;
    switch (r.kind) {
        case K::Key: InjectKeyCode(r.code, r.down); break;
        // Button 0 travels as pointer 0 events, so only buttons 1 and 2 are accepted here.
        case K::MouseButton:
            if (r.code > 0 && r.code < kMouseButtons) Queue({Event::Kind::MouseButton, r.code, r.down, {}});
            break;
        case K::PointerDown: InjectPointer(r.code, pos, true); break;
        case K::PointerUp: InjectPointer(r.code, pos, false); break;
        case K::PointerMove: InjectPointerMove(r.code, pos); break;
        case K::Controller:
            // BeginTick indexes the pads with this code unchecked, so the range test has to come
            // before the cast.
            if (r.code >= 0 && r.code < static_cast<int>(ControllerButton::Count))
                InjectController(static_cast<ControllerButton>(r.code), r.down);
            break;
        case K::Trigger: InjectTrigger(r.x); break;
        case K::Wheel: InjectWheel(pos); break;
        // Takes effect at once instead of waiting in the queue; the flag set above gets it past
        // the block in RaiseFocusChanged.
        case K::Focus: AppEvents::RaiseFocusChanged(r.down); break;
        default: break;
    }
}

int Input::KeyCode(std::string_view name) {
    char buf[64];
    // SDL wants a terminating zero, so 63 characters is the longest name that fits; longer or
    // empty ones count as unknown.
    if (name.empty() || name.size() >= sizeof(buf)) return -1;
    name.copy(buf, name.size());
    buf[name.size()] = 0;
    SDL_Scancode sc = SDL_GetScancodeFromName(buf);
    if (sc == SDL_SCANCODE_UNKNOWN) {
        // Key names such as "Space" are scancode names too; others ("a", "Shift") are keycodes.
        SDL_Keycode k = SDL_GetKeyFromName(buf);
        // This step goes through the current keyboard layout, so the resulting scancode can differ
        // between layouts.
        if (k != SDLK_UNKNOWN) sc = SDL_GetScancodeFromKey(k);
    }
    return sc == SDL_SCANCODE_UNKNOWN ? -1 : static_cast<int>(sc);
}

// Null for codes outside the table, including the -1 KeyCode gives for an unknown name, so the
// queries below answer false for them.
static const Stamp* KeyStamp(int code) {
    if (code < 0 || code >= kKeys) return nullptr;
    return &S().keys[static_cast<size_t>(code)];
}

bool Input::GetKey(int code) { auto* k = KeyStamp(code); return k && k->held; }
bool Input::GetKeyDown(int code) { auto* k = KeyStamp(code); return k && k->down == S().frame; }
bool Input::GetKeyUp(int code) { auto* k = KeyStamp(code); return k && k->up == S().frame; }

static const Stamp* MouseStamp(int b) {
    if (b < 0 || b >= kMouseButtons) return nullptr;
    return &S().mouse[static_cast<size_t>(b)];
}

// -1 means no finger has touched yet and slot 0 is the mouse, hence f > 0. The slot stays set
// after the finger lifts, which is how GetMouseButtonUp still finds its release stamp.
static const Stamp* PrimaryFinger() {
    int f = S().primaryFinger;
    return f > 0 ? &S().pointers[static_cast<size_t>(f)].s : nullptr;
}

// The left button and the primary finger keep separate stamps and are joined only in the query, so
// the button reads as held until both are up.
bool Input::GetMouseButton(int b) {
    auto* m = MouseStamp(b);
    if (b == 0 && PrimaryFinger() && PrimaryFinger()->held) return true;
    return m && m->held;
}
bool Input::GetMouseButtonDown(int b) {
    auto* m = MouseStamp(b);
    if (b == 0 && PrimaryFinger() && PrimaryFinger()->down == S().frame) return true;
    return m && m->down == S().frame;
}
bool Input::GetMouseButtonUp(int b) {
    auto* m = MouseStamp(b);
    if (b == 0 && PrimaryFinger() && PrimaryFinger()->up == S().frame) return true;
    return m && m->up == S().frame;
}
Vec2 Input::mousePosition() { return S().mousePos; }

bool Input::PointerDown() { return GetMouseButtonDown(0); }
bool Input::PointerHeld() { return GetMouseButton(0); }
bool Input::PointerUp() { return GetMouseButtonUp(0); }
Vec2 Input::pointerPosition() { return S().mousePos; }

Vec2 Input::PointerWorldPosition(const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return {};
    Vec2 p = pointerPosition();
    return camera->ScreenToWorldPoint(Vec3{p.x, p.y, 0}).xy();
}

// A finger lifted this tick still counts, so that its Ended phase can be read once. The filter
// must match the one in GetTouch, or the indexes would not line up with the count.
int Input::touchCount() {
    int n = 0;
    for (int i = 1; i < kPointers; ++i) {
        const Pointer& p = S().pointers[static_cast<size_t>(i)];
        if (p.s.held || p.s.up == S().frame) ++n;
    }
    return n;
}

Touch Input::GetTouch(int index) {
    int n = 0;
    for (int i = 1; i < kPointers; ++i) {
        const Pointer& p = S().pointers[static_cast<size_t>(i)];
        if (!(p.s.held || p.s.up == S().frame)) continue;
        // index counts live touches in slot order: with fingers in slots 2 and 5, index 1 gives
        // fingerId 5. When slot 2 ends, the same finger moves to index 0, so follow a finger by
        // fingerId.
        if (n++ != index) continue;
        Touch t;
        t.fingerId = i;
        t.position = p.pos;
        t.deltaPosition = p.pos - p.lastPos;
        // A finger that lifts and lands again within one tick has both stamps on this frame;
        // testing down first reports it as Began.
        if (p.s.down == S().frame) t.phase = TouchPhase::Began;
        else if (p.s.up == S().frame) t.phase = TouchPhase::Ended;
        else t.phase = t.deltaPosition.LengthSquared() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        return t;
    }
    return {};
}

bool Input::GetControllerButton(ControllerButton b) {
    size_t i = static_cast<size_t>(b);
    return i < S().pads.size() && S().pads[i].held;
}
float Input::rightTrigger() { return S().trigger; }

void Input::InjectKey(std::string_view name, bool down) {
    int code = KeyCode(name);
    if (code < 0) return;
    Queue({Event::Kind::Key, code, down, {}});
}

void Input::InjectKeyCode(int code, bool down) {
    // Code 0 is SDL's unknown scancode. BeginTick indexes the key table without another check, so
    // bad codes must stop here.
    if (code <= 0 || code >= kKeys) return;
    Queue({Event::Kind::Key, code, down, {}});
}

// Both halves are queued together and BeginTick holds the release back for a tick. If the key was
// already held from an earlier tick, the press changes nothing and the release applies at once.
void Input::InjectKeyTap(std::string_view name) {
    int code = KeyCode(name);
    if (code < 0) return;
    Queue({Event::Kind::Key, code, true, {}});
    Queue({Event::Kind::Key, code, false, {}});
}

void Input::InjectPointer(int id, Vec2 screen, bool down) {
    if (id < 0 || id >= kPointers) return;
    Queue({down ? Event::Kind::PointerDown : Event::Kind::PointerUp, id, down, screen});
}

void Input::InjectPointerMove(int id, Vec2 screen) {
    if (id < 0 || id >= kPointers) return;
    Queue({Event::Kind::PointerMove, id, false, screen});
}

void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    // The left button goes in as pointer 0 at the last applied position, so it also appears in the
    // tick's pointer events; the other buttons only have a stamp.
    if (button == 0) {
        InjectPointer(0, S().mousePos, down);
        return;
    }
    Queue({Event::Kind::MouseButton, button, down, {}});
}

void Input::InjectController(ControllerButton b, bool down) { Queue({Event::Kind::Controller, static_cast<int>(b), down, {}}); }
void Input::InjectTrigger(float v) { Queue({Event::Kind::Trigger, 0, false, {v, 0}}); }
void Input::InjectWheel(Vec2 d) { Queue({Event::Kind::Wheel, 0, false, d}); }

int Input::TickPointerEventCount() { return static_cast<int>(S().tickPointer.size()); }
// i must be within 0..TickPointerEventCount()-1. The reference holds until BeginTick or Reset
// clears the list.
const Input::PointerEvent& Input::TickPointerEvent(int i) { return S().tickPointer[static_cast<size_t>(i)]; }
Vec2 Input::wheelDelta() { return S().wheel; }
uint64_t Input::frame() { return S().frame; }

// Applies events in order until the queue is empty or a release has to wait. A tap queued before
// tick 7 is pressed on 7 and released on 8, and whatever was queued behind the release waits too,
// which keeps the order across devices. Each call needs a new frame number: with a repeated one,
// old Down and Up tests would stay true and the waiting release would keep waiting.
void Input::BeginTick(uint64_t frame) {
    State& s = S();
    s.frame = frame;
    s.tickPointer.clear();
    s.wheel = {};
    for (auto& p : s.pointers) p.lastPos = p.pos;
    size_t i = 0;
    for (; i < s.queue.size(); ++i) {
        const Event& e = s.queue[i];
        // A release of something pressed this very tick waits for the next tick, so every
        // press is seen held for at least one tick.
        auto undoesThisTick = [&](const Stamp& st) { return st.held && st.down == frame; };
        // A break inside the switch leaves only the switch, so this flag ends the loop. i then
        // still points at the waiting event, and the erase at the end keeps it.
        bool stop = false;
        switch (e.kind) {
            case Event::Kind::Key: {
                Stamp& k = s.keys[static_cast<size_t>(e.code)];
                if (!e.down && undoesThisTick(k)) { stop = true; break; }
                if (e.down) {
                    k.Press(frame);
                    s.keyPressFrame = frame;
                } else {
                    k.Release(frame);
                }
                break;
            }
            case Event::Kind::MouseButton: {
                Stamp& m = s.mouse[static_cast<size_t>(e.code)];
                if (!e.down && undoesThisTick(m)) { stop = true; break; }
                if (e.down) m.Press(frame); else m.Release(frame);
                break;
            }
            case Event::Kind::PointerDown:
            case Event::Kind::PointerUp: {
                Pointer& p = s.pointers[static_cast<size_t>(e.code)];
                bool down = e.kind == Event::Kind::PointerDown;
                if (!down && undoesThisTick(p.s)) { stop = true; break; }
                if (down == p.s.held) break;  // a repeated press or a release of nothing
                p.pos = e.pos;
                if (down) {
                    p.s.Press(frame);
                    p.used = true;
                    // A finger becomes primary only by landing while no primary is held. If slots
                    // 1 and 2 are down and 1 lifts, 2 is not promoted; the next finger to land
                    // takes the role.
                    if (e.code > 0 && (s.primaryFinger < 0 || !s.pointers[static_cast<size_t>(s.primaryFinger)].s.held))
                        s.primaryFinger = e.code;
                } else {
                    p.s.Release(frame);
                }
                if (e.code == 0) {
                    // The left button lives in both places: GetMouseButton reads mouse[0], while
                    // slot 0 holds the pointer's position.
                    if (down) s.mouse[0].Press(frame); else s.mouse[0].Release(frame);
                }
                if (e.code == 0 || e.code == s.primaryFinger) s.mousePos = e.pos;
                if (s.tickPointer.size() < s.tickPointer.capacity())
                    s.tickPointer.push_back({e.code, down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, e.pos});
                break;
            }
            case Event::Kind::PointerMove: {
                Pointer& p = s.pointers[static_cast<size_t>(e.code)];
                p.pos = e.pos;
                if (e.code == 0 || e.code == s.primaryFinger) s.mousePos = e.pos;
                // Consecutive moves of one pointer fold into one.
                if (!s.tickPointer.empty() && s.tickPointer.back().pointerId == e.code &&
                    s.tickPointer.back().kind == PointerEvent::Kind::Move) {
                    // Only the last entry is looked at, so another pointer's event in between
                    // prevents folding. Down, move, move, up is stored as three entries.
                    s.tickPointer.back().position = e.pos;
                } else if (s.tickPointer.size() < s.tickPointer.capacity()) {
                    s.tickPointer.push_back({e.code, PointerEvent::Kind::Move, e.pos});
                }
                break;
            }
            case Event::Kind::Controller: {
                Stamp& b = s.pads[static_cast<size_t>(e.code)];
                if (!e.down && undoesThisTick(b)) { stop = true; break; }
                if (e.down) b.Press(frame); else b.Release(frame);
                break;
            }
            case Event::Kind::Trigger: s.trigger = e.pos.x; break;
            // Wheel steps within a tick add up, whereas the trigger keeps its latest value.
            case Event::Kind::Wheel: s.wheel += e.pos; break;
        }
        if (stop) break;
        // Comes after the stop test, so a release that waits is recorded once, with the tick that
        // really applied it.
        if (InputRecording* rec = InputRecording::Active()) RecordApplied(*rec, frame, e);
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<ptrdiff_t>(i));
}

// Fresh stamps lose their up tick as well, so no Up test fires for what was held. Events still
// queued are discarded; pointer positions stay.
void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.tickPointer.clear();
    for (auto& k : s.keys) k = {};
    s.keyPressFrame = 0;
    for (auto& m : s.mouse) m = {};
    for (auto& p : s.pointers) { p.s = {}; p.used = false; }
    for (auto& b : s.pads) b = {};
    s.trigger = 0;
    s.primaryFinger = -1;
}

// ---- named actions -------------------------------------------------------------------------

namespace {

struct Route {
    // An empty name marks a free slot. Up to 23 characters fit beside the terminating zero.
    char name[24] = {};
    // A count, since two controls may hold the same action, which then lasts until both let go.
    int screenHolds = 0;   // on-screen controls holding it
    bool pressed = false;  // we pressed it in Actions
};

std::array<Route, 16>& Routes() {
    static std::array<Route, 16> r;
    return r;
}

// Slots are never given back, so a returned pointer stays good. Null means the name is not there
// and could not be added: it is empty, too long, or the table is full.
Route* FindRoute(std::string_view name, bool create) {
    for (auto& r : Routes())
        if (r.name[0] && name == r.name) return &r;
    if (!create || name.empty() || name.size() >= sizeof(Route::name)) return nullptr;
    for (auto& r : Routes())
        if (!r.name[0]) {
            name.copy(r.name, name.size());
            r.name[name.size()] = 0;
            return &r;
        }
    return nullptr;
}

// The player's choice of key and button per action (-1: the usual ones).
struct Binding {
    int key = -1;
    int pad = -1;
};
Binding g_jumpBinding, g_flipBinding;

bool DevicesHold(std::string_view action) {
    const State& s = S();
    auto key = [&](int c) { return c > 0 && c < kKeys && s.keys[static_cast<size_t>(c)].held; };
    auto pad = [&](int b) { return b >= 0 && b < static_cast<int>(ControllerButton::Count) && s.pads[static_cast<size_t>(b)].held; };
    if (action == "jump") {
        const Binding& b = g_jumpBinding;
        // A chosen key replaces all the default ones. The || chain belongs entirely to the branch
        // after the colon.
        const bool keys = b.key >= 0 ? key(b.key) : key(SDL_SCANCODE_SPACE) || key(SDL_SCANCODE_UP) || key(SDL_SCANCODE_W);
        return keys || pad(b.pad >= 0 ? b.pad : static_cast<int>(ControllerButton::A));
    }
    if (action == "flip") {
        const Binding& b = g_flipBinding;
        const bool keys = b.key >= 0 ? key(b.key)
                                     : key(SDL_SCANCODE_LSHIFT) || key(SDL_SCANCODE_RSHIFT) || key(SDL_SCANCODE_DOWN) ||
                                           key(SDL_SCANCODE_S);
        // The mouse button and the trigger count whatever the binding says; only the keys and the
        // controller button can be replaced.
        return keys || s.mouse[1].held || pad(b.pad >= 0 ? b.pad : static_cast<int>(ControllerButton::B)) ||
               s.trigger > 0.5f;
    }
    return false;
}

}  // namespace

// Each call sets both halves, and a value out of range, key code 0 included, becomes -1 and brings
// back the usual keys or button.
void Input::SetActionBinding(std::string_view action, int keyCode, int controllerButton) {
    Binding* b = action == "jump" ? &g_jumpBinding : action == "flip" ? &g_flipBinding : nullptr;
    if (!b) return;
    b->key = keyCode > 0 && keyCode < kKeys ? keyCode : -1;
    b->pad = controllerButton >= 0 && controllerButton < static_cast<int>(ControllerButton::Count) ? controllerButton : -1;
}

int Input::AnyKeyDown() {
    const State& s = S();
    if (s.keyPressFrame != s.frame) return -1;
    // The lowest scancode wins, not the earliest press, when several keys go down in one tick.
    for (int i = 1; i < kKeys; ++i)
        if (s.keys[static_cast<size_t>(i)].held && s.keys[static_cast<size_t>(i)].down == s.frame) return i;
    return -1;
}

const char* Input::KeyName(int code) {
    if (code <= 0 || code >= kKeys) return "";
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

int Input::AnyControllerButtonDown() {
    const State& s = S();
    for (size_t i = 0; i < s.pads.size(); ++i)
        if (s.pads[i].held && s.pads[i].down == s.frame) return static_cast<int>(i);
    return -1;
}

void ActionRouter::Hold(std::string_view action) {
    if (Route* r = FindRoute(action, true)) ++r->screenHolds;
}

void ActionRouter::Let(std::string_view action) {
    // Does not create a route, and the count stops at zero, so a control that lets go after
    // ReleaseAll has no effect.
    if (Route* r = FindRoute(action, false))
        if (r->screenHolds > 0) --r->screenHolds;
}

void ActionRouter::Update() {
    // Actions driven by devices need a route before the loop can find them; others get theirs from
    // Hold.
    FindRoute("jump", true);
    FindRoute("flip", true);
    for (auto& r : Routes()) {
        if (!r.name[0]) continue;
        // If a source is still down, the lines below press the action again in this same call.
        if (r.pressed && !Actions::Held(r.name)) r.pressed = false;  // released by someone else
        bool want = r.screenHolds > 0 || DevicesHold(r.name);
        if (want && !r.pressed) Actions::Press(r.name);
        if (!want && r.pressed) Actions::Release(r.name);
        r.pressed = want;
    }
}

// The holds are dropped too, so an on-screen control must call Hold again before its action comes
// back.
void ActionRouter::ReleaseAll() {
    for (auto& r : Routes()) {
        if (r.pressed) Actions::Release(r.name);
        r.pressed = false;
        r.screenHolds = 0;
    }
}

// ---- app events ----------------------------------------------------------------------------

namespace {
// Holds either a focus or a quit callback, the other staying empty and being skipped. Both sorts
// share one id sequence, so RemoveListener needs nothing but the id.
struct Listener {
    int id;
    std::function<void(bool)> focus;
    std::function<void()> quit;
};
struct AppState {
    std::vector<Listener> listeners;
    int nextId = 1;
    bool focused = true;
};
AppState& App() {
    static AppState a;
    return a;
}
void FlushPrefs() {
    if (Prefs::Installed()) Prefs::Get().Flush();
}
}  // namespace

int AppEvents::AddFocusListener(std::function<void(bool)> fn) {
    App().listeners.push_back({App().nextId, std::move(fn), {}});
    return App().nextId++;
}

int AppEvents::AddQuitListener(std::function<void()> fn) {
    App().listeners.push_back({App().nextId, {}, std::move(fn)});
    return App().nextId++;
}

void AppEvents::RemoveListener(int id) {
    auto& l = App().listeners;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].id == id) {
            l.erase(l.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
}

bool AppEvents::focused() { return App().focused; }

void AppEvents::RaiseFocusChanged(bool focused) {
    // Repeats stop here: minimising a window can bring both a minimise and a focus-lost event, and
    // listeners should hear of it once.
    if (App().focused == focused) return;
    if (g_devicesBlocked && !g_injectingRecorded) return;  // the window's own, during a playback
    App().focused = focused;
    if (InputRecording* rec = InputRecording::Active()) {
        // Raised between ticks: it belongs to the next one.
        RecordedEvent r;
        r.kind = RecordedEvent::Kind::Focus;
        r.down = focused;
        // With frameCount at 41 the change is stored for tick 42; without a world it is stored as
        // 0.
        r.frame = World::CurrentOrNull() ? World::CurrentOrNull()->time().frameCount + 1 : 0;
        rec->Add(r);
    }
    if (!focused) {
        FlushPrefs();
        // Keys held when the window went away would never see their release.
        Input::Reset();
        // Releases the actions now instead of at the next Update, so the listeners below already
        // find them let go.
        ActionRouter::ReleaseAll();
    }
    // A listener may add or remove listeners, which would upset a loop over the live vector. One
    // removed during the loop is still called this time.
    auto copy = App().listeners;
    for (auto& l : copy)
        if (l.focus) l.focus(focused);
}

void AppEvents::RaiseQuit() {
    FlushPrefs();
    auto copy = App().listeners;
    for (auto& l : copy)
        if (l.quit) l.quit();
}

}  // namespace ts
