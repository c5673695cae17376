// OnBecameVisible / OnBecameInvisible and RendererExtensions::IsVisibleFrom.

#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "tests/render/MediaFixture.h"

namespace ts {

// Counts its entity's visibility events.
class VisCounter : public Component {
    TS_COMPONENT(VisCounter)
public:
    int shown = 0, hidden = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};

// Switches its renderer off out of view and back on in view, like the level's culling helper.
class CullOwnRenderer : public Component {
    TS_COMPONENT(CullOwnRenderer)
public:
    // Works because visibility is tracked for a disabled renderer too; if it were not, the first
    // exit would switch the sprite off for good.
    void OnBecameVisible() override { GetComponent<SpriteRenderer>()->SetEnabled(true); }
    void OnBecameInvisible() override { GetComponent<SpriteRenderer>()->SetEnabled(false); }
};

namespace test {
namespace {

struct VisWorld {
    MediaWorld mw;
    Entity* thing = nullptr;
    VisCounter* counter = nullptr;
    SpriteRenderer* renderer = nullptr;
    explicit VisWorld(const std::string& extra = "", const char* layer = "Default") {
        // The types must be registered before Build, which finds components by the type names in
        // the JSON. This runs again for each VisWorld in the process.
        Registry::Get().Add<VisCounter>("VisCounter");
        Registry::Get().Add<CullOwnRenderer>("CullOwnRenderer");
        // extra adds components after VisCounter and must be empty or begin with a comma; layer is
        // the entity's layer, which the culling mask tests.
        Entity* root = mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera +
                                R"(, {"name": "Thing", "layer": ")" + layer + R"(", "components": [
                                    {"type": "SpriteRenderer", "sprite": "square.svg"}, {"type": "VisCounter"})" +
                                extra + "]}]}");
        thing = root->Find("Thing");
        counter = thing->GetComponent<VisCounter>();
        renderer = thing->GetComponent<SpriteRenderer>();
    }
};

TEST(Visibility, OneEventPerEntryAndExit) {
    VisWorld w;
    // Three ticks in view must give one event, so the hook fires on the change and not on each
    // tick.
    w.mw.Tick(3);
    EXPECT_EQ(w.counter->shown, 1);
    EXPECT_EQ(w.counter->hidden, 0);
    w.thing->SetPosition(Vec2{40, 0});
    w.mw.Tick(3);
    EXPECT_EQ(w.counter->hidden, 1);
    w.thing->SetPosition(Vec2{0, 0});
    w.mw.Tick();
    EXPECT_EQ(w.counter->shown, 2);
    EXPECT_EQ(w.counter->hidden, 1);
    EXPECT_TRUE(w.renderer->isVisible());
}

TEST(Visibility, TheViewEdgeCountsAndRotationWidensTheBounds) {
    VisWorld w;
    // The view is 21.33 x 12 units around the origin: x up to 10.667.
    w.thing->SetPosition(Vec2{10.667f + 0.45f, 0});
    w.mw.Tick();
    EXPECT_EQ(w.counter->shown, 1) << "half a unit wide: still pokes into view";
    Camera* cam = Camera::main();
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(*w.renderer, *cam));
    // The sprite is one unit wide, so at 0.6 past the edge its near side is 0.1 outside.
    // IsVisibleFrom works from the current position, with no tick between.
    w.thing->SetPosition(Vec2{10.667f + 0.6f, 0});
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(*w.renderer, *cam));
    w.thing->SetRotation(45);  // the corner reaches 0.707 out
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(*w.renderer, *cam));
}

TEST(Visibility, ADisabledRendererIsStillWatchedSoCullingCanSwitchItBackOn) {
    VisWorld w(R"(, {"type": "CullOwnRenderer"})");
    w.mw.Tick();
    w.thing->SetPosition(Vec2{50, 0});
    w.mw.Tick();
    // One tick covers both steps: the exit is noticed and the helper's hook has already run.
    EXPECT_FALSE(w.renderer->enabled());
    w.thing->SetPosition(Vec2{1, 1});
    w.mw.Tick();
    EXPECT_TRUE(w.renderer->enabled());
    EXPECT_EQ(w.counter->shown, 2);
}

TEST(Visibility, ReactivatedInViewIsVisibleAgain) {
    VisWorld w;
    w.mw.Tick();
    w.thing->SetActive(false);
    w.mw.Tick(2);
    // Deactivation sends no exit event but does forget the visible state, so shown goes to 2 while
    // hidden stays 0. Code that counts on entries and exits in pairs must allow for this.
    EXPECT_EQ(w.counter->hidden, 0) << "an inactive entity gets no hooks";
    w.thing->SetActive(true);
    w.mw.Tick();
    EXPECT_EQ(w.counter->shown, 2) << "a pooled copy coming back into view is seen again";
}

TEST(Visibility, ACameraSeesOnlyTheLayersOfItsCullingMask) {
    VisWorld w("", "Hidden");
    // "Hidden" is third in the project's layers, index 2, so its bit is 1 << 2 = 4. The mask is
    // set before the first tick, or that tick would already count the sprite as seen.
    Camera::main()->cullingMask = ~(1 << 2);  // everything but "Hidden"
    w.mw.Tick(2);
    EXPECT_EQ(w.counter->shown, 0);
    // -1 has all bits set, so the sprite enters view through the mask alone, without moving.
    Camera::main()->cullingMask = -1;
    w.mw.Tick();
    EXPECT_EQ(w.counter->shown, 1);
}

}  // namespace
}  // namespace test
}  // namespace ts
