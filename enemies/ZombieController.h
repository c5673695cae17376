#pragma once
// The zombie dog: runs to the left, has float health shown on two sliders (the health bar and a
// trailing damage bar), and is never killed but respawned: reset to full health and hidden until
// the roaming enemy pool places it again. Weapons change `currentDogHealth` directly and call
// RespawnDog when a hit finds it at zero or below.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class RigidBody;
class Slider;
class SpriteRenderer;
class TweenPreset;

class ZombieController : public Component {
    TS_COMPONENT(ZombieController)
public:
    float dirX = 0;                // -1, 0 or 1: side of the vehicle relative to the dog
    Ref<Entity> truck;             // the vehicle, found by its tag on the first tick
    float moveSpeed = 0.5f;
    Ref<RigidBody> rb;
    Ref<SpriteRenderer> _renderer;
    float maxDogHP = 0;
    float currentDogHealth = 0;
    Ref<Slider> dogHealthHUD;
    Ref<Slider> dogHUDDamageFX;    // the trailing damage bar
    Ref<TweenPreset> damageSliderFX;

    // Full health, first among its siblings, hidden.
    void RespawnDog();
    // Restarts the damage bar's tween and moves that bar a tenth of the way to the health bar.
    void DogHealthDamageFX();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& c) override;

    static void Describe(Describer<ZombieController>& d);
};

}  // namespace ts
