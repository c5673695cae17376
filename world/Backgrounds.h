#pragma once
// Level dressing that lays itself out and follows the vehicle. (The city's sky, skyline and
// buildings use ParallaxLayer; these serve levels that want a laid-out terrain strip or
// buildings dropped on timers.)
//
// BackgroundLoop (on the camera entity): lays out SegmentCount terrain pieces edge to edge after
// firstSegment on its first tick; RepositionTerrainSegments(obj), for authored events, moves
// the first of obj's pieces to the end of the strip once the middle one is in view.
//
// BackgroundManager: keeps its offset from the vehicle along x and drops a building of each of
// three layers on its own timer (18, 15 and 10 s by default) at the layer's height and depth.
// A building that has fallen `recycleDistance` behind is moved up again instead of a new copy,
// so the layers never pile up copies: they grow to what one view shows, then no more.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class Camera;
class VehicleController;

class BackgroundLoop : public Component {
    TS_COMPONENT(BackgroundLoop)
public:
    Ref<Camera> mainCamera;
    Vec2 screenBounds;
    Vec3 lastScreenPosition;
    bool triggerReposition = false;
    std::vector<TemplateRef> terrainSegments;
    Ref<Entity> dynamicTerrain;
    std::vector<Ref<Entity>> dynamicTerrainList;
    Ref<Entity> firstSegment;
    int SegmentCount = 0;

    void Start() override;
    void RepositionTerrainSegments(Entity* obj);
    static void Describe(Describer<BackgroundLoop>& d);

private:
    std::vector<Entity*> collected_;
};

class BackgroundManager : public Component {
    TS_COMPONENT(BackgroundManager)
public:
    Ref<Entity> Target;
    Vec3 offset;
    std::vector<TemplateRef> MidHouse1, MidHouse2, MidHouse3;
    float TimeToSpawnNextHouse1 = 18;
    float TimeToSpawnNextHouse2 = 15;
    float TimeToSpawnNextHouse3 = 10;
    float Timer1 = 0, Timer2 = 0, Timer3 = 0;
    Ref<VehicleController> vehicleController;
    float recycleDistance = 400;  // how far behind a building is moved up again

    void Start() override;
    void Update() override;
    int copiesMade() const { return made_; }
    static void Describe(Describer<BackgroundManager>& d);

private:
    void Drop(int layer);
    std::vector<Ref<Entity>> houses_[3];
    int made_ = 0;
};

}  // namespace ts
