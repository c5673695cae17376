#include "platform/Registration.h"

namespace ts {
void RegisterMediaComponents() {}
}  // namespace ts
