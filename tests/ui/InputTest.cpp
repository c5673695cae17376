// Device input per tick, keys to actions, and the app's focus and quit events.

#include <gtest/gtest.h>

#include "platform/core/Actions.h"
#include "platform/core/InputScript.h"
#include "platform/prefs/PrefStore.h"
#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

// A store that only counts flushes.
class FlushCounter final : public PrefStore {
public:
    // Flush is the one method with an effect. The getters hand back the caller's default and the
    // setters drop their value, so code using the store behaves as if nothing were saved.
    int flushes = 0;
    int GetInt(std::string_view, int d) override { return d; }
    float GetFloat(std::string_view, float d) override { return d; }
    bool GetBool(std::string_view, bool d) override { return d; }
    std::string GetString(std::string_view, std::string_view d) override { return std::string(d); }
    void SetInt(std::string_view, int) override {}
    void SetFloat(std::string_view, float) override {}
    void SetBool(std::string_view, bool) override {}
    void SetString(std::string_view, std::string_view) override {}
    bool HasKey(std::string_view) override { return false; }
    void DeleteAll() override {}
    void Flush() override { ++flushes; }
    std::vector<PrefEntry> All() override { return {}; }
};

// A press and its release arrive before the same tick. The first tick shows the key down, the
// second shows it up, and by the third both edges are gone.
TEST(Input, AKeyTapInOneFrameIsDownForExactlyOneTick) {
    MediaWorld mw;
    const int space = Input::KeyCode("Space");
    // Unknown names give -1, so this stops the test before a bad code is used in the checks below.
    ASSERT_GT(space, 0);
    EXPECT_EQ(Input::KeyCode("space"), space) << "names are case-insensitive";
    EXPECT_EQ(Input::KeyCode("NoSuchKey"), -1);
    InputScriptSystem::KeyHandler()("Space");  // what the --input script's "key Space" does
    mw.Tick();
    EXPECT_TRUE(Input::GetKeyDown(space));
    EXPECT_TRUE(Input::GetKey("Space"));
    EXPECT_TRUE(Actions::Down("jump")) << "Space is a jump key";
    mw.Tick();
    EXPECT_FALSE(Input::GetKeyDown(space));
    EXPECT_TRUE(Input::GetKeyUp(space));
    EXPECT_FALSE(Actions::Held("jump"));
    mw.Tick();
    EXPECT_FALSE(Input::GetKeyUp(space));
}

TEST(Input, PointerAndTouchesAreSeenPerTick) {
    MediaWorld mw;
    mw.Build(UIScene(""));
    Input::InjectPointerMove(0, {100, 200});
    Input::InjectPointer(0, {100, 200}, true);
    mw.Tick();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 200}));
    Vec2 w = Input::PointerWorldPosition();
    // The view is centred on the world origin at 90 pixels per unit, so x = (100 - 960) / 90,
    // about -9.56, and y = (200 - 540) / 90, about -3.78.
    EXPECT_NEAR(w.x, (100 - 960) / 90.0f, 1e-3);
    EXPECT_NEAR(w.y, (200 - 540) / 90.0f, 1e-3);
    mw.Tick();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    Input::InjectPointer(0, {100, 200}, false);
    Input::InjectPointer(3, {1500, 300}, true);  // a finger
    mw.Tick();
    EXPECT_TRUE(Input::PointerUp());
    // GetTouch takes an index into the current touches, not the injected id: finger 3 is touch 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{1500, 300}));
    Input::InjectMouseButton(1, true);  // the right button flips
    mw.Tick();
    EXPECT_TRUE(Actions::Held("flip"));
    // Nothing new was injected for the finger, so its phase moves on from Began by itself.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(Input, LosingFocusFlushesTheStoreReleasesEverythingAndTellsTheGame) {
    FlushCounter store;
    Prefs::Install(&store);
    MediaWorld mw;
    std::vector<bool> heard;
    int id = AppEvents::AddFocusListener([&](bool f) { heard.push_back(f); });
    int quitId = AppEvents::AddQuitListener([&] { heard.push_back(false); });
    Input::InjectKey("Down", true);
    mw.Tick();
    ASSERT_TRUE(Actions::Held("flip"));
    // The flush happens inside this call, before any tick; the held key is checked only after the
    // next tick.
    AppEvents::RaiseFocusChanged(false);
    EXPECT_EQ(store.flushes, 1);
    EXPECT_FALSE(AppEvents::focused());
    mw.Tick();
    EXPECT_FALSE(Actions::Held("flip")) << "the key's release would never arrive";
    EXPECT_FALSE(Input::GetKey("Down"));
    AppEvents::RaiseFocusChanged(false);  // no change: nothing happens
    AppEvents::RaiseFocusChanged(true);
    AppEvents::RaiseQuit();
    // Only the first loss of focus and the quit flush: the repeated loss is ignored, and regaining
    // focus saves nothing.
    EXPECT_EQ(store.flushes, 2);
    // The last false was pushed by the quit listener, not by a focus change.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    // Both listeners capture the local heard by reference, so they have to be gone before it is
    // destroyed.
    AppEvents::RemoveListener(id);
    AppEvents::RemoveListener(quitId);
    AppEvents::RaiseFocusChanged(false);
    AppEvents::RaiseFocusChanged(true);
    EXPECT_EQ(heard.size(), 3u);
    // The store is a local object, so it is uninstalled before it goes out of scope.
    Prefs::Install(nullptr);
}

}  // namespace
}  // namespace ts::test
