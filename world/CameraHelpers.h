#pragma once
// Helpers that dress a level and keep things with the vehicle; none of them affects play.
//
// FollowPlayer: keeps its offset from the vehicle (tag "Player") horizontally, vertically or
// both (the first flag set wins). FollowObject: sits on another entity. CameraAdjust: eases the
// camera towards Offset while the large body is in use. CullingSprite: draws its sprite only
// while a camera sees it. SpriteLayerManager: puts every sprite of its entity (and its active
// children) on one sorting order and layer. BlurController: sets its sprite's blur.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class SpriteRenderer;

class FollowPlayer : public Component {
    TS_COMPONENT(FollowPlayer)
public:
    bool isFollowHorizontal = true;
    bool isFoolowVertical = false;
    bool isFollowBoth = false;
    Ref<Entity> Target;
    Vec3 offset;
    // Keeps the authored offset instead of measuring it on the first tick: for something that
    // must ride at a set place beside the vehicle wherever it was put (a flying boss's paths).
    bool keepAuthoredOffset = false;

    void Start() override;
    void Update() override;
    static void Describe(Describer<FollowPlayer>& d);
};

class FollowObject : public Component {
    TS_COMPONENT(FollowObject)
public:
    Ref<Entity> FollowTarget;
    void Update() override;
    static void Describe(Describer<FollowObject>& d);
};

class CameraAdjust : public Component {
    TS_COMPONENT(CameraAdjust)
public:
    Ref<Entity> LargeCar;
    Vec3 Offset;
    void Update() override;
    static void Describe(Describer<CameraAdjust>& d);
};

class CullingSprite : public Component {
    TS_COMPONENT(CullingSprite)
public:
    Ref<SpriteRenderer> spriteRenderer;
    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    static void Describe(Describer<CullingSprite>& d);
};

class SpriteLayerManager : public Component {
    TS_COMPONENT(SpriteLayerManager)
public:
    bool adjustSortLayerOrder = false;
    int spriteLayerOrder = 0;
    std::string sortLayerName;
    std::vector<SpriteRenderer*> spriteRenderers;  // refilled every tick, in place

    void Update() override;
    static void Describe(Describer<SpriteLayerManager>& d);
};

class BlurController : public Component {
    TS_COMPONENT(BlurController)
public:
    float blurValue = 0;
    Ref<SpriteRenderer> spriteRenderer;
    void Start() override;
    static void Describe(Describer<BlurController>& d);
};

}  // namespace ts
