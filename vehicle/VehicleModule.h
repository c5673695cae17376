#pragma once
// One entry of the module catalogue: a module's name, the template copied into a slot when it is
// fitted, its preview in the garage and its price. The catalogue on the build loader lists the
// sixteen modules in Module order (entry k describes Module k).
//
//   "vehicleModulesList": [ { "moduleName": "CounterSink", "moduleObject": "CounterSink",
//                             "UIObjects": null, "modulePrice": 150 }, ... ]

#include <string>

#include "platform/core/ContentLoader.h"

namespace ts {

struct VehicleModule {
    static constexpr const char* kStructName = "VehicleModule";

    std::string moduleName;   // one of the Module names ("HandSawSingle", "EngineLevel3", ...)
    TemplateRef moduleObject; // art and behaviour, copied into a slot anchor
    TemplateRef UIObjects;    // the garage's detail-panel preview (garage only)
    int modulePrice = 0;      // coins (garage only)

    static void Describe(StructDescriber<VehicleModule>& d) {
        d.Field("moduleName", &VehicleModule::moduleName);
        d.Field("moduleObject", &VehicleModule::moduleObject);
        d.Field("UIObjects", &VehicleModule::UIObjects);
        d.Field("modulePrice", &VehicleModule::modulePrice);
    }
};

}  // namespace ts
