// The order in which the runtime calls component hooks, activation, and deferred destruction.

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "tests/support/Fixture.h"

namespace ts {
namespace {

// Records the order of component hooks as text and compares it with the expected sequence. Probe
// writes "label.hook" into this shared log from each hook, and its fields make it spawn, destroy
// itself, look up an entity or ask for a scene at a chosen moment. Tests build entities from JSON,
// run ticks, and read the log whole or for one label. The log outlives a single test, so it has to
// be cleared before the part that is checked. The last test leaves the log aside and checks how
// positions, rotations and scales combine.
std::vector<std::string> g_log;
// The label a Probe takes when it is constructed, for probes made in code that have no JSON to set
// one.
std::string g_defaultLabel = "p";

class Probe : public Component {
    TS_COMPONENT(Probe)
public:
    // Must be set at construction: AddComponent runs OnCreate before it returns, so a label
    // assigned afterwards would miss the first entries.
    std::string label = g_defaultLabel;
    bool spawnOnStart = false;
    bool destroySelfOnCreate = false;
    std::string findOnCreate;  // an entity looked up by name when created
    // Logs first and acts second, so "create" stands before whatever the lookup or the destruction
    // adds.
    void OnCreate() override {
        g_log.push_back(label + ".create");
        if (!findOnCreate.empty())
            g_log.push_back(label + (world().FindByName(findOnCreate, true) ? ".found-" : ".missed-") + findOnCreate);
        // The entity is only marked here. Its enable hook still runs, and the sweep follows once
        // the scene is built.
        if (destroySelfOnCreate) world().Destroy(&entity());
    }
    void OnEnable() override { g_log.push_back(label + ".enable"); }
    void Start() override {
        g_log.push_back(label + ".start");
        if (spawnOnStart) {
            Entity* e = world().CreateEntity("spawned");
            // Switched only around AddComponent, so the new probe logs as "s" and later ones get
            // "p" again.
            g_defaultLabel = "s";
            e->AddComponent<Probe>();  // created and enabled at once, started on the next tick
            g_defaultLabel = "p";
        }
    }
    void FixedUpdate() override { g_log.push_back(label + ".fixed"); }
    std::string loadOnUpdate;  // asks for a scene load from inside a tick
    void Update() override {
        g_log.push_back(label + ".update");
        if (!loadOnUpdate.empty()) {
            // Within a tick this only files a request. The active scene stays the same until the
            // tick ends, which the "still-in" entry below records.
            world().LoadScene(loadOnUpdate);
            loadOnUpdate.clear();
            g_log.push_back(label + ".still-in-" + world().activeScene());
        }
    }
    void LateUpdate() override { g_log.push_back(label + ".late"); }
    void OnDisable() override { g_log.push_back(label + ".disable"); }
    void OnDestroy() override { g_log.push_back(label + ".destroy"); }
    static void Describe(Describer<Probe>& d) {
        d.Field("label", &Probe::label);
        d.Field("spawnOnStart", &Probe::spawnOnStart);
        d.Field("loadOnUpdate", &Probe::loadOnUpdate);
        d.Field("destroySelfOnCreate", &Probe::destroySelfOnCreate);
        d.Field("findOnCreate", &Probe::findOnCreate);
    }
};

// On its Update, once armed, switches another entity's probe on or off, or destroys it at once.
class Switch : public Component {
    TS_COMPONENT(Switch)
public:
    std::string target, action;
    bool armed = false;
    void Update() override {
        g_log.push_back("switch.update");
        if (!armed) return;
        armed = false;
        Entity* e = world().FindByName(target, true);
        Probe* p = e->GetComponent<Probe>();
        if (action == "destroy") world().DestroyImmediate(e);
        else if (action == "pause") p->PauseUpdate();
        else if (action == "resume") p->ResumeUpdate();
        else p->SetEnabled(action == "enable");
    }
    static void Describe(Describer<Switch>& d) {
        d.Field("target", &Switch::target);
        d.Field("action", &Switch::action);
    }
};

struct Register {
    Register() {
        Registry::Get().Add<Probe>("Probe");
        Registry::Get().Add<Switch>("Switch");
    }
} g_register;

class LifecycleTest : public ::testing::Test {
protected:
    // Entries left by the previous test, including the teardown of its world, are dropped here.
    void SetUp() override { g_log.clear(); }
    test::TempDir dir;
    // Initialised from dir, so it has to stay declared after it.
    World world{dir.path()};

    Entity* Build(const char* json) {
        return world.content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }
    // Keeps only the entries of one label.
    std::vector<std::string> Of(const std::string& label) {
        // The dot is part of the match, so label "a" does not pick up an entry of "ab". From
        // "b.enable" only "enable" is kept.
        std::vector<std::string> out;
        for (auto& s : g_log)
            if (s.rfind(label + ".", 0) == 0) out.push_back(s.substr(label.size() + 1));
        return out;
    }
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
    Build(R"({"name":"A","components":[{"type":"Probe","label":"a"}],
              "children":[{"name":"B","components":[{"type":"Probe","label":"b"}]}]})");
    // Built whole, then created and enabled parent first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    g_log.clear();
    world.RunFrames(6);  // the 6th tick is the first with a physics step (0.02 s)
    std::vector<std::string> expectFirst = {"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"};
    // The first tick alone makes these six entries. Each phase runs through all components before
    // the next begins, so b starts before a updates.
    EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 6), expectFirst);
    // Six ticks at 300 per second reach 0.02 s, one physics step, while five only reach about
    // 0.0167 s.
    int fixed = 0;
    for (auto& s : g_log) fixed += s == "a.fixed";
    EXPECT_EQ(fixed, 1);
    // Within the tick that steps physics, the step comes before the frame tick.
    auto lastFixed = std::find(g_log.rbegin(), g_log.rend(), "a.fixed");
    auto lastUpdate = std::find(g_log.rbegin(), g_log.rend(), "a.update");
    // Shows that an entry was found at all, because the distance is 0 when the search runs off the
    // end.
    EXPECT_GT(std::distance(lastFixed, g_log.rend()), 0);
    // Both distances count back from the end of the log, so the smaller one is the later entry:
    // the last update comes after the physics step.
    EXPECT_LT(std::distance(g_log.rbegin(), lastUpdate), std::distance(g_log.rbegin(), lastFixed));
}

TEST_F(LifecycleTest, InactiveEntitiesAreCreatedOnFirstActivation) {
    Entity* a = Build(R"({"name":"A","active":false,"components":[{"type":"Probe","label":"a"}]})");
    world.RunFrames(3);
    // An inactive entity does not even get its create hook, however many ticks pass.
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(a->activeInHierarchy());
    a->SetActive(true);
    world.Tick();
    EXPECT_EQ(Of("a"), (std::vector<std::string>{"create", "enable", "start", "update", "late"}));
    g_log.clear();
    a->SetActive(false);
    a->SetActive(true);
    // No tick runs between the two calls, so both hooks come from SetActive itself.
    EXPECT_EQ(Of("a"), (std::vector<std::string>{"disable", "enable"}));  // created and started once only
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    Entity* a = Build(R"({"name":"A","children":[{"name":"B","components":[{"type":"Probe","label":"b"}]}]})");
    Entity* b = a->Find("B");
    g_log.clear();
    a->SetActive(false);
    // The child's own flag stays true. Only the combined state changes, so reactivating the parent
    // can bring the child back.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(Of("b"), (std::vector<std::string>{"disable"}));
    world.Tick();
    EXPECT_EQ(Of("b"), (std::vector<std::string>{"disable"}));  // no ticks while inactive
}

TEST_F(LifecycleTest, ComponentsAddedDuringStartBeginOnTheNextTick) {
    Build(R"({"name":"A","components":[{"type":"Probe","label":"a","spawnOnStart":true}]})");
    world.Tick();
    // The update phase of this tick came after the Start that made "s", yet "s" has no part in it.
    EXPECT_EQ(Of("s"), (std::vector<std::string>{"create", "enable"}));
    world.Tick();
    EXPECT_EQ(Of("s"), (std::vector<std::string>{"create", "enable", "start", "update", "late"}));
}

TEST_F(LifecycleTest, DestroyIsSweptAtTheEndOfTheTick) {
    Entity* a = Build(R"({"name":"A","components":[{"type":"Probe","label":"a"}],
                          "children":[{"name":"B","components":[{"type":"Probe","label":"b"}]}]})");
    Ref<Entity> ra = a;
    // Taken before the destruction, because the raw pointers may not be used after it, while a Ref
    // can still be asked whether its target lives.
    Ref<Entity> rb = a->Find("B");
    world.Tick();
    g_log.clear();

    world.Destroy(a);  // outside a tick: swept at once
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    // Each label is checked by itself, so the order between parent and child is left open.
    EXPECT_EQ(Of("a"), (std::vector<std::string>{"disable", "destroy"}));
    EXPECT_EQ(Of("b"), (std::vector<std::string>{"disable", "destroy"}));
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    Entity* a = Build(R"({"name":"A","components":[{"type":"Probe","label":"a"}]})");
    Ref<Entity> ra = a;
    world.Destroy(a, 0.1f);
    world.SetTimeScale(0);
    // At time scale 0 these 300 ticks add nothing to the delay, though they would be a full second
    // at scale 1.
    world.RunFrames(300);
    EXPECT_TRUE(ra) << "time scale 0 holds a delayed destroy";
    world.SetTimeScale(1);
    // 0.1 s is 30 ticks at 300 per second, so after 29 the entity must still be there. The next
    // two leave one tick of room for rounding.
    world.RunFrames(29);
    EXPECT_TRUE(ra);
    world.RunFrames(2);
    EXPECT_FALSE(ra);
}

// A frame tick visits the Update hooks of enabled components in the order they were created,
// also when they are switched on, off or destroyed during the visit: one switched on by an
// earlier component is visited in the same tick, one switched on by a later component from the
// next tick on, one destroyed is not visited, and nobody twice. Pausing and resuming a
// component's Update works as switching it off and on, and a paused one stays paused when it is
// switched off and on again.
TEST_F(LifecycleTest, UpdatesKeepCreationOrderWhileComponentsAreSwitchedDuringTheVisit) {
    struct Case {
        const char* what;
        const char* order;   // the entities, in creation order: a probe's label or "S", the switch
        const char* action;  // what the switch does to probe "c" in the tick looked at
        bool cOffBefore;     // c is switched off (and a tick passes) before that tick
        std::vector<std::string> tick, next;
        bool cPausedBefore = false;  // c's Update is paused (and a tick passes) before that tick
    };
    const Case cases[] = {
        {"switched on again, in its old place", "acb", "", true, {"a", "c", "b"}, {"a", "c", "b"}},
        {"switched on by an earlier one", "aScb", "enable", true, {"a", "S", "c", "b"}, {"a", "S", "c", "b"}},
        {"switched on by a later one", "acSb", "enable", true, {"a", "S", "b"}, {"a", "c", "S", "b"}},
        {"switched off by an earlier one", "aScb", "disable", false, {"a", "S", "b"}, {"a", "S", "b"}},
        {"switched off by a later one", "acSb", "disable", false, {"a", "c", "S", "b"}, {"a", "S", "b"}},
        {"destroyed by an earlier one", "aScb", "destroy", false, {"a", "S", "b"}, {"a", "S", "b"}},
        {"destroyed by a later one", "acSb", "destroy", false, {"a", "c", "S", "b"}, {"a", "S", "b"}},
        {"the last destroyed by an earlier one", "aSbc", "destroy", false, {"a", "S", "b"}, {"a", "S", "b"}},
        {"paused by an earlier one", "aScb", "pause", false, {"a", "S", "b"}, {"a", "S", "b"}},
        {"paused by a later one", "acSb", "pause", false, {"a", "c", "S", "b"}, {"a", "S", "b"}},
        {"resumed by an earlier one", "aScb", "resume", false, {"a", "S", "c", "b"}, {"a", "S", "c", "b"}, true},
        {"resumed by a later one", "acSb", "resume", false, {"a", "S", "b"}, {"a", "c", "S", "b"}, true},
        {"paused, then switched off and on", "aScb", "enable", true, {"a", "S", "b"}, {"a", "S", "b"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<EntityId> made;
        for (const char* x = k.order; *x; ++x) {
            const std::string label(1, *x);
            made.push_back((*x == 'S' ? Build(R"({"name":"S","components":[{"type":"Switch","target":"c"}]})")
                                     : Build(("{\"name\":\"" + label + "\",\"components\":[{\"type\":\"Probe\",\"label\":\"" +
                                              label + "\"}]}").c_str()))->id());
        }
        world.Tick();  // everything starts
        Entity* c = world.FindByName("c");
        if (k.cPausedBefore) {
            c->GetComponent<Probe>()->PauseUpdate();
            world.Tick();
        }
        if (k.cOffBefore) {
            c->GetComponent<Probe>()->SetEnabled(false);
            world.Tick();
            if (!*k.action) c->GetComponent<Probe>()->SetEnabled(true);
        }
        if (Entity* sw = world.FindByName("S")) {
            sw->GetComponent<Switch>()->action = k.action;
            sw->GetComponent<Switch>()->armed = *k.action != 0;
        }
        auto updates = [&] {
            std::vector<std::string> out;
            for (auto& s : g_log) {
                if (s == "switch.update") out.push_back("S");
                else if (s.size() > 7 && s.compare(s.size() - 7, 7, ".update") == 0) out.push_back(s.substr(0, s.size() - 7));
            }
            return out;
        };
        g_log.clear();
        world.Tick();
        EXPECT_EQ(updates(), k.tick);
        g_log.clear();
        world.Tick();
        EXPECT_EQ(updates(), k.next);
        for (EntityId id : made)
            if (world.IsAlive(id)) world.DestroyImmediate(world.Get(id));
        g_log.clear();
    }
}

TEST_F(LifecycleTest, RefsToDestroyedEntitiesGoNullAndSlotsAreReused) {
    Entity* a = world.CreateEntity("A");
    Ref<Entity> ra = a;
    world.Destroy(a);
    Entity* b = world.CreateEntity("B");  // likely the same slot, a new generation
    // Even if B took over A's slot, the old Ref must not come to point at B.
    EXPECT_FALSE(ra);
    EXPECT_TRUE(Ref<Entity>(b));
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

TEST(SceneLoadTest, LoadingASceneReplacesTheOldOneButKeepsSurvivors) {
    test::TempDir dir;
    dir.Write("scenes/One.json", R"({"entities":[{"name":"A","components":[{"type":"Probe","label":"one","loadOnUpdate":"Two"}]},
                                                 {"name":"Keep","components":[{"type":"Probe","label":"keep"}]}]})");
    dir.Write("scenes/Two.json", R"({"frameRate": 60, "entities":[{"name":"B","components":[{"type":"Probe","label":"two"}]}]})");
    World world(dir.path());
    // Counts the scene load callbacks: one for the direct load of One and one for the load that A
    // requests.
    int resets = 0;
    world.OnSceneLoad([&] { ++resets; });
    world.LoadScene("One");
    EXPECT_EQ(world.activeScene(), "One");
    world.DontDestroyOnLoad(world.FindByName("Keep"));
    // Drops the create and enable entries of scene One, so the comparison below starts with the
    // tick.
    g_log.clear();
    world.Tick();  // A asks for "Two" during its update: loaded at the end of the tick
    EXPECT_EQ(world.activeScene(), "Two");
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(world.FindByName("A"), nullptr);
    EXPECT_NE(world.FindByName("Keep"), nullptr);
    EXPECT_NE(world.FindByName("B"), nullptr);
    EXPECT_EQ(world.time().targetFrameRate, 60);
    // The old scene finishes its tick, late updates included, before the change. A is then torn
    // down before B is created. Keep has no disable or destroy entry because it survives, and B
    // has no start entry because that waits for the next tick.
    std::vector<std::string> expected = {"one.start", "keep.start", "one.update", "one.still-in-One", "keep.update",
                                         "one.late", "keep.late", "one.disable", "one.destroy", "two.create", "two.enable"};
    EXPECT_EQ(g_log, expected);
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

TEST(SceneLoadTest, AnEntityThatDestroysItselfWhileTheSceneIsBuiltIsSweptAfterwards) {
    test::TempDir dir;
    // Copy destroys itself in its create hook while it still has a child whose hooks have not run
    // and a sibling yet to come. The build has to go on through both, and the sweep then takes
    // Child along with Copy.
    dir.Write("scenes/Dup.json", R"({"entities":[
        {"name":"First","components":[{"type":"Probe","label":"first","findOnCreate":"Last"}]},
        {"name":"Copy","components":[{"type":"Probe","label":"copy","destroySelfOnCreate":true}],
         "children":[{"name":"Child","components":[{"type":"Probe","label":"child"}]}]},
        {"name":"Last","components":[{"type":"Probe","label":"last"}]}]})");
    World world(dir.path());
    g_log.clear();
    // Called outside a tick, so the scene is loaded and swept when this returns.
    world.LoadScene("Dup");
    EXPECT_EQ(world.FindByName("Copy"), nullptr);
    EXPECT_EQ(world.FindByName("Child"), nullptr);
    ASSERT_NE(world.FindByName("Last"), nullptr);
    // The whole scene is in the world before the first hook: First already finds Last.
    std::vector<std::string> expected = {"first.create", "first.found-Last", "first.enable", "copy.create", "copy.enable",
                                         "child.create", "child.enable", "last.create", "last.enable",
                                         "copy.disable", "copy.destroy", "child.disable", "child.destroy"};
    EXPECT_EQ(g_log, expected);
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// Builds a chain A, B, C with a turn and a scale at the top, then checks placement from local to
// world, back again, and after the chain is cut.
TEST(TransformTest, WorldPlacementComposesThroughTheHierarchy) {
    test::TempDir dir;
    World world(dir.path());
    Entity* a = world.CreateEntity("A");
    a->SetLocalPosition({10, 0, -1});
    a->SetLocalRotation(90);
    a->SetLocalScale({2, 2});
    Entity* b = world.CreateEntity("B", a);
    b->SetLocalPosition({1, 0, 0.5f});
    b->SetLocalRotation(45);
    Entity* c = world.CreateEntity("C", b);
    c->SetLocalPosition({0, 1, 0});
    // A turns B's offset (1, 0) by 90 degrees and doubles it: B sits at (10, 2).
    EXPECT_NEAR(b->position().x, 10, 1e-5);
    EXPECT_NEAR(b->position().y, 2, 1e-5);
    // Depth is simply added, -1 + 0.5, and A's scale of 2 does not touch it.
    EXPECT_NEAR(b->position().z, -0.5, 1e-6);
    EXPECT_NEAR(b->rotation(), 135, 1e-5);
    // C's (0, 1) turned by 135 degrees and doubled.
    EXPECT_NEAR(c->position().x, 10 - std::sqrt(2.0f), 1e-4);
    // (0, 1) turned by 135 degrees is about (-0.707, -0.707), doubled (-1.414, -1.414), so C sits
    // near (8.586, 0.586).
    EXPECT_NEAR(c->position().y, 2 - std::sqrt(2.0f), 1e-4);
    // B and C leave their scale at 1, so A's 2 reaches C unchanged.
    EXPECT_EQ(c->lossyScale(), (Vec2{2, 2}));
    // Setting a world position and reading it back, and the inverse mapping.
    c->SetPosition(Vec3{3, 4, 0});
    EXPECT_NEAR(c->position().x, 3, 1e-4);
    EXPECT_NEAR(c->position().y, 4, 1e-4);
    // Seen from B at (10, 2), the point is (-7, 2) away. Turned back by 135 degrees and halved,
    // that is about (3.18, 1.77) in B's space, and mapping it forward must give (3, 4) again.
    Vec2 local = b->InverseTransformPoint({3, 4});
    EXPECT_NEAR(b->TransformPoint(local).x, 3, 1e-4);
    EXPECT_NEAR(b->TransformPoint(local).y, 4, 1e-4);
    // Re-parenting keeps the world placement.
    c->SetParent(nullptr);
    EXPECT_NEAR(c->position().x, 3, 1e-4);
    // C never had a rotation of its own: the 135 degrees came from A and B and must now be held by
    // C itself.
    EXPECT_NEAR(c->rotation(), 135, 1e-4);
}

// The placement worked out the long way, from the root down, for every read.
Entity::Placement Composed(const Entity& e) {
    std::vector<const Entity*> chain;
    for (const Entity* x = &e; x; x = x->parent()) chain.push_back(x);
    Entity::Placement w;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Entity& x = **it;
        const float r = w.rotation * kDeg2Rad;
        const Vec3 lp = x.localPosition();
        const Vec2 s{lp.x * w.scale.x, lp.y * w.scale.y};
        w.position = {w.position.x + s.x * std::cos(r) - s.y * std::sin(r),
                      w.position.y + s.x * std::sin(r) + s.y * std::cos(r)};
        w.z += lp.z;
        w.rotation += x.localRotation();
        w.scale = {w.scale.x * x.localScale().x, w.scale.y * x.localScale().y};
    }
    return w;
}

TEST(TransformTest, AKeptPlacementFollowsEveryChangeAboveIt) {
    test::TempDir dir;
    World world(dir.path());
    Entity* root = world.CreateEntity("Root");
    Entity* mid = world.CreateEntity("Mid", root);
    Entity* leaf = world.CreateEntity("Leaf", mid);
    Entity* other = world.CreateEntity("Other");
    other->SetLocalPosition({-5, 3, 2});
    other->SetLocalRotation(-30);
    mid->SetLocalPosition({1, 2, 0.5f});
    leaf->SetLocalPosition({0.5f, -1, 0});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the root moves", [&] { root->SetLocalPosition({7, -2, 1}); }},
        {"the root turns", [&] { root->SetLocalRotation(60); }},
        {"the root scales", [&] { root->SetLocalScale({2, 0.5f}); }},
        {"the middle is placed in the world", [&] { mid->SetPosition(Vec3{4, 4, 0}); }},
        {"the middle turns in the world", [&] { mid->SetRotation(200); }},
        {"the middle moves to another parent, keeping its place", [&] { mid->SetParent(other); }},
        {"the new parent turns", [&] { other->SetLocalRotation(45); }},
        {"the old root moves (no longer above)", [&] { root->SetLocalPosition({100, 100, 0}); }},
        {"the middle moves to another parent, not keeping its place", [&] { mid->SetParent(root, false); }},
        {"the leaf becomes a root", [&] { leaf->SetParent(nullptr); }},
    };
    for (const Change& change : changes) {
        (void)leaf->position();  // read first, so that the change must reach a kept placement
        (void)mid->rotation();
        change.apply();
        for (const Entity* e : {mid, leaf}) {
            const Entity::Placement want = Composed(*e);
            SCOPED_TRACE(std::string(change.what) + ": " + e->name());
            EXPECT_NEAR(e->position().x, want.position.x, 1e-4);
            EXPECT_NEAR(e->position().y, want.position.y, 1e-4);
            EXPECT_NEAR(e->position().z, want.z, 1e-5);
            EXPECT_NEAR(e->rotation(), want.rotation, 1e-4);
            EXPECT_NEAR(e->lossyScale().x, want.scale.x, 1e-5);
            EXPECT_NEAR(e->lossyScale().y, want.scale.y, 1e-5);
            const Vec2 p = e->TransformPoint({1, 0});
            const float r = want.rotation * kDeg2Rad;
            EXPECT_NEAR(p.x, want.position.x + want.scale.x * std::cos(r), 1e-4);
            EXPECT_NEAR(p.y, want.position.y + want.scale.x * std::sin(r), 1e-4);
        }
    }
}

}  // namespace
}  // namespace ts
