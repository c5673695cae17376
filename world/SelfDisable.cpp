#include "world/SelfDisable.h"

#include "platform/core/Entity.h"

namespace ts {

// A copy handed out again counts from its new activation, not from an older one still pending.
void SelfDisable::Schedule() {
    CancelInvoke("DisableObject");
    Invoke("DisableObject", static_cast<float>(DisableTime));
}

void SelfDisable::OnEnable() { Schedule(); }
void SelfDisable::Start() { Schedule(); }

void SelfDisable::DisableObject() { entity().SetActive(false); }

void SelfDisable::Describe(Describer<SelfDisable>& d) {
    d.Field("DisableTime", &SelfDisable::DisableTime);
    d.Method("DisableObject", &SelfDisable::DisableObject);
}

}  // namespace ts
