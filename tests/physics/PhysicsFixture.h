#pragma once
// A small physics world for tests: a temporary content folder with its own layers and
// collision matrix, the physics system installed, helpers to build bodies and shapes, and a
// component that records every contact and trigger event it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Registration.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "tests/support/Fixture.h"

namespace ts::test {

struct Heard {
    std::string kind;  // "enter", "stay", "exit", "tenter", "tstay", "texit"
    Entity* other = nullptr;
    Collider* collider = nullptr;
    Collider* own = nullptr;
    Vec2 normal;
};

class Recorder : public Component {
    TS_COMPONENT(Recorder)
public:
    std::vector<Heard> heard;
    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& o) override { heard.push_back({"tenter", &o.entity(), &o, nullptr, {}}); }
    void OnTriggerStay(Collider& o) override { heard.push_back({"tstay", &o.entity(), &o, nullptr, {}}); }
    void OnTriggerExit(Collider& o) override { heard.push_back({"texit", &o.entity(), &o, nullptr, {}}); }
    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& h : heard) n += h.kind == kind;
        return n;
    }
    const Heard* Last(const std::string& kind) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
    static void Describe(Describer<Recorder>&) {}

private:
    void Add(const char* k, const Collision& c) { heard.push_back({k, c.other, c.collider, c.ownCollider, c.normal}); }
};

inline const bool kRecorderRegistered = (Registry::Get().Add<Recorder>("Recorder"), true);

class PhysicsTest : public ::testing::Test {
protected:
    // Layers: 0 Default, 1 Ground, 2 Player, 3 Coin, 4 Enemy; Player and Coin never collide.
    void SetUp() override {
        dir_.Write("project.json", R"({
            "layers": ["Default", "Ground", "Player", "Coin", "Enemy"],
            "collisionMatrix": {"ignore": [["Player", "Coin"]]}
        })");
        world_ = std::make_unique<World>(dir_.path());
        InstallPhysicsSystem(*world_);
        savedGravity_ = Physics::gravity;
    }
    void TearDown() override {
        world_.reset();
        Physics::gravity = savedGravity_;
    }

    World& w() { return *world_; }
    PhysicsSystem& sys() { return *w().GetSystem<PhysicsSystem>(); }

    // A box; with a body type it gets a RigidBody, else it is static.
    Entity* Box(const std::string& name, Vec2 pos, Vec2 size, const RigidBodyType* type = nullptr, int layer = 0,
                Entity* parent = nullptr) {
        Entity* e = w().CreateEntity(name, parent);
        e->SetLayer(layer);
        e->SetPosition(pos);
        if (type) e->AddComponent<RigidBody>()->SetBodyType(*type);
        e->AddComponent<BoxCollider>()->size = size;
        return e;
    }
    Entity* Ground(int layer = 1) { return Box("Ground", {0, -0.5f}, {40, 1}, nullptr, layer); }
    Entity* Crate(const std::string& name, Vec2 pos, int layer = 0) {
        static const RigidBodyType dyn = RigidBodyType::Dynamic;
        return Box(name, pos, {1, 1}, &dyn, layer);
    }

    // Frame ticks: 300 per second, a physics step every 6.
    void Steps(int n) { w().RunFrames(static_cast<uint64_t>(n) * 6); }
    void Seconds(float s) { w().RunFrames(static_cast<uint64_t>(s * 300.0f + 0.5f)); }

    TempDir dir_;
    std::unique_ptr<World> world_;
    Vec2 savedGravity_;
};

inline const RigidBodyType kDynamic = RigidBodyType::Dynamic;
inline const RigidBodyType kKinematic = RigidBodyType::Kinematic;

}  // namespace ts::test
