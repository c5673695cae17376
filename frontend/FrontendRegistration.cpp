#include "frontend/DonDestroyOnLoading.h"
#include "frontend/SceneGate.h"
#include "frontend/SceneLoader.h"
#include "frontend/SoundManager.h"
#include "frontend/SpriteTrail.h"
#include "platform/core/Reflect.h"

namespace ts {
void RegisterFrontendComponents() {
    Registry::Get().Add<SoundManager>("SoundManager");
    Registry::Get().Add<DonDestroyOnLoading>("DonDestroyOnLoading");
    Registry::Get().Add<SceneLoader>("SceneLoader");
    Registry::Get().Add<SceneGate>("SceneGate");
    Registry::Get().Add<SpriteTrailRenderer>("SpriteTrailRenderer");
    Registry::Get().Add<SpriteTrailObject>("SpriteTrailObject");
}
}  // namespace ts
