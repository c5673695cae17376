#pragma once
// The physics system of a world (added by InstallPhysicsSystem): owns the Box2D world, keeps
// bodies and shapes in step with entities and components, steps the simulation and dispatches
// the buffered contact events after each step.
//
// Per physics step: pending bodies and shapes are created; entities moved by code since the
// last step teleport their bodies (static colliders follow their entities); Box2D steps; frozen
// axes are held; bodies write their positions and rotations back to their entities; then the
// contacts that began, lasted or ended produce OnCollisionEnter/Stay/Exit and
// OnTriggerEnter/Stay/Exit, pair by pair in the creation order of the colliders, delivered to
// the components of each collider's entity and, when different, of its rigid body's entity
// (every component of an active entity that overrides the hook, enabled or not). A collider
// that leaves while touching ends its contacts at once. See docs/physics.md.

#include <memory>

#include "platform/core/World.h"

namespace ts {

class Collider;
class RigidBody;

class PhysicsSystem final : public System {
public:
    PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // The system of the current world, or nullptr.
    static PhysicsSystem* Current();

    void PhysicsStep(World& world, float dt) override;
    void OnEntityDestroyed(Entity& e) override;
    void OnSceneUnloading(World& world) override;
    void OnSceneBuilding(World& world) override;
    void OnSceneLoaded(World& world) override;

    // Brings bodies and shapes of components enabled since the last step up to date.
    void Sync();

    // Counts of what is in the simulation (tests, debug overlay).
    int BodyCount() const;
    int FixtureCount() const;
    int TouchingPairCount() const;
    // Wall-clock seconds spent inside Box2D's own step so far (benchmarks weigh the runtime's
    // share of a tick against it).
    double StepSeconds() const { return stepSeconds_; }

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    double stepSeconds_ = 0;
};

}  // namespace ts
