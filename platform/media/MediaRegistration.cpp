#include "platform/Registration.h"
#include "platform/anim/AnimAudioRegistration.h"

namespace ts {
void RegisterMediaComponents() { RegisterAnimAudioComponents(); }
}  // namespace ts
