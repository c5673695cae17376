/*
 * Starts a single timer on the first tick that switches the referenced entity on; if that
 * reference is empty by then, nothing happens.
 */
#include "world/DelayActive.h"

#include "platform/core/Entity.h"

namespace ts {

void DelayActive::Start() { Invoke("ActiveObject", TimeToActive); }

void DelayActive::ActiveObject() {
    if (Entity* e = ObjectToActive.get()) e->SetActive(true);
}

void DelayActive::Describe(Describer<DelayActive>& d) {
    d.Field("ObjectToActive", &DelayActive::ObjectToActive);
    d.Field("TimeToActive", &DelayActive::TimeToActive);
    d.Method("ActiveObject", &DelayActive::ActiveObject);
}

}  // namespace ts
