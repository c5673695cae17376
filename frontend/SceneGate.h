#pragma once
// Keeps a control out of sight while the scene it leads to is not part of the game: a HOME
// button hides until there is a home scene, a NEXT button until there is a map. With
// `showWhileMissing` it works the other way round, for the stand-in offered meanwhile (PLAY
// AGAIN in place of NEXT). The test is made once, when the control is first shown; put the gate
// first on the entity.
//   { "type": "SceneGate", "scene": "HomeScene" }
//   { "type": "SceneGate", "scene": "Map", "showWhileMissing": true }

#include <string>

#include "platform/core/Component.h"

namespace ts {

class SceneGate : public Component {
    TS_COMPONENT(SceneGate)
public:
    std::string scene;
    bool showWhileMissing = false;

    void OnCreate() override;
    static void Describe(Describer<SceneGate>& d);
};

}  // namespace ts
