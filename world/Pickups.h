#pragma once
// What the vehicle picks up on the track, and the fuel gauge.
//
// CoinCollisionHandler: a coin (tag "Coin", a trigger zone). When the vehicle drives through it
// the coin pays AmountOfCoin into the level controller's count, sparkles (TwinkleFX shown, the
// CoinSprite hidden) and is gone a second later. A coin pays once per pickup: the other shapes of
// the vehicle reporting the same zone during that second pay nothing. On a pooled segment the
// coin is switched off rather than destroyed, so the pool hands the segment out again with its
// coins in place (world/PooledCopy.h).
//   { "type": "CoinCollisionHandler", "AmountOfCoin": 1, "kind": "coin",
//     "CoinSprite": "Sprite", "TwinkleFX": "Twinkle" }
//
// PowerupHandler: a health pickup. Gives HPBonus, never above the vehicle's start health, moves
// the health bar to the new value and is gone (switched off, as a coin).
//   { "type": "PowerupHandler", "HPBonus": 30 }
//
// Fuel cans need no component of their own: a trigger zone tagged "Fuel" fills
// GameManager::fuelIncrementValue into the tank through the vehicle (which hides the can).
//
// FuelShaderController: the fuel gauge sprite. Its material's "OffsetUV_Y_1" follows the level
// controller's clampFuelValue: -1 with a full tank, 0 when empty.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class SpriteRenderer;

class CoinCollisionHandler : public Component {
    TS_COMPONENT(CoinCollisionHandler)
public:
    int AmountOfCoin = 1;
    std::string kind = "coin";  // the report counts coins by this name
    Ref<Entity> CoinSprite;
    Ref<Entity> TwinkleFX;

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    // Between the pickup and the coin's end.
    bool collected() const { return collected_; }

    static constexpr float kGoneAfter = 1.0f;
    static void Describe(Describer<CoinCollisionHandler>& d);

private:
    bool collected_ = false;
    float sinceCollected_ = 0;
};

class PowerupHandler : public Component {
    TS_COMPONENT(PowerupHandler)
public:
    int HPBonus = 0;

    void OnTriggerEnter(Collider& other) override;
    static void Describe(Describer<PowerupHandler>& d);
};

class FuelShaderController : public Component {
    TS_COMPONENT(FuelShaderController)
public:
    Ref<SpriteRenderer> spriteRenderer;

    void Start() override;
    void Update() override;
    static void Describe(Describer<FuelShaderController>& d);
};

// A pickup's own end: destroyed, or switched off when it belongs to a pooled copy (anything
// under a segment the spawner recycles), which puts it back in place when handed out again.
void RemovePickup(Entity& pickup);

}  // namespace ts
