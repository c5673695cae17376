/*
 * Start makes its entity a root, with its world placement kept.
 */
#include "world/NullParent.h"

#include "platform/core/Entity.h"

namespace ts {

void NullParent::Start() { entity().SetParent(nullptr, true); }

}  // namespace ts
