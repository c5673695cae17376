#include "platform/core/Reflect.h"

namespace ts {
// The map scene's component classes register here.
void RegisterMapComponents() {}
}  // namespace ts
