/*
 * Connects a component to the world that runs it. The component keeps its own flags and finds
 * methods by name in its class descriptor, then hands hook changes, sequences and scheduled calls
 * to World. Whatever goes through world() needs the component to be attached to an entity first.
 */
#include "platform/core/Component.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

Component::~Component() = default;

World& Component::world() const { return entity_->world(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && entity_ && entity_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag is kept even when the entity is inactive or outside the world; only the notice to
    // the world is skipped.
    enabled_ = on;
    if (!entity_ || !entity_->inWorld_ || !entity_->activeInHierarchy()) return;
    if (on) world().OnComponentEnabled(this);
    else world().OnComponentDisabled(this);
}

void Component::PauseUpdate() {
    if (updatePaused_) return;
    updatePaused_ = true;
    if (entity_) world().UpdatePauseChanged(this);
}

void Component::ResumeUpdate() {
    if (!updatePaused_) return;
    updatePaused_ = false;
    if (entity_) world().UpdatePauseChanged(this);
}

void Component::StartSequence(Sequence seq) {
    if (!IsActiveAndEnabled()) return;  // like a coroutine on an inactive object: never starts
    world().StartSequence(this, std::move(seq));
}

void Component::StopAllSequences() { world().StopSequences(this); }

void Component::Invoke(std::string_view method, float delay) {
    const MethodDesc* m = Desc().FindMethod(method);
    if (!m) {
        Log::Warning(std::string(Desc().name) + ": no method \"" + std::string(method) + "\" to invoke");
        return;
    }
    // -1 marks a call that does not repeat. InvokeRepeating turns a negative rate into 0, so its
    // calls are never mistaken for this.
    world().Schedule(this, m, delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    const MethodDesc* m = Desc().FindMethod(method);
    if (!m) {
        Log::Warning(std::string(Desc().name) + ": no method \"" + std::string(method) + "\" to invoke");
        return;
    }
    world().Schedule(this, m, delay, rate > 0 ? rate : 0.0f);
}

void Component::CancelInvoke(std::string_view method) {
    if (const MethodDesc* m = Desc().FindMethod(method)) world().CancelScheduled(this, m);
}

// Null stands for all methods; the named form never passes it, as an unknown name stops at its own
// check.
void Component::CancelInvoke() { world().CancelScheduled(this, nullptr); }

bool Component::IsInvoking(std::string_view method) const {
    const MethodDesc* m = Desc().FindMethod(method);
    return m && world().IsScheduled(this, m);
}

// Unlike Invoke, this runs at once and reports an unknown name through its result, without a log
// entry.
bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    const MethodDesc* m = Desc().FindMethod(method);
    if (!m) return false;
    m->call(this, arg);
    return true;
}

namespace detail {
bool IsAlive(EntityId id) {
    World* w = World::CurrentOrNull();
    return w && w->IsAlive(id);
}
bool ComponentAlive(const Component* c) { return !c->destroyed(); }
EntityId IdOf(const Entity* e) { return e->id(); }
// This is the entity's id, so it does not tell whether the component itself was destroyed.
EntityId IdOf(const Component* c) { return c->entity().id(); }
}  // namespace detail

}  // namespace ts
