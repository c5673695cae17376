#include "garage/TutorialAssembly.h"
#include "garage/VehicleAssembler.h"
#include "platform/core/Reflect.h"

namespace ts {
// The garage scene's component classes register here.
void RegisterGarageComponents() {
    Registry::Get().Add<VehicleAssembler>("VehicleAssembler");
    Registry::Get().Add<TutorialAssembly>("TutorialAssembly");
}
}  // namespace ts
