#include "platform/Registration.h"

namespace ts {
void RegisterCoreComponents() {}
}  // namespace ts
