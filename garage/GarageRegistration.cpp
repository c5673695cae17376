#include "platform/core/Reflect.h"

namespace ts {
// The garage scene's component classes register here.
void RegisterGarageComponents() {}
}  // namespace ts
