// The player's settings in the level's SETTINGS panel: each button saves its setting and says
// it, the on-screen controls follow at once, and RESTORE A BACKUP offers the newest copy and
// brings it back (keeping the save as it was) or says why it cannot.

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "data/Settings.h"
#include "level/PlayerSettings.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefBackup.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Actions.h"
#include "platform/input/ActionRouter.h"
#include "platform/input/Input.h"
#include "tests/support/Fixture.h"

namespace ts::test {
namespace {

// Both components name their targets by path from their own entity, so "Flip/Label" is looked up
// under Controls and "Restore/Message" under Settings. Jump hangs 190 units in from the left edge
// and Flip 190 units in from the right edge, mirror images of each other, which is what lets the
// left-handed checks expect a plain swap. Restore starts inactive, so a test can see OpenRestore
// show it.
const char* kRig = R"json({"name": "Rig", "children": [
  {"name": "Controls", "components": [{"type": "HandedControls", "jumpControl": "Jump", "flipControl": "Flip",
                                       "flipCaption": "Flip/Label"}],
   "children": [
    {"name": "Jump", "position": [190, 190], "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                     "anchorMax": [0, 0], "sizeDelta": [250, 250]}, {"type": "CanvasGroup"}]},
    {"name": "Flip", "position": [-190, 190], "components": [{"type": "RectTransform", "anchorMin": [1, 0],
                                     "anchorMax": [1, 0], "sizeDelta": [250, 250]}, {"type": "CanvasGroup"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]},
  {"name": "Settings", "components": [{"type": "PlayerSettings", "frameRateLabel": "FrameRate", "vsyncLabel": "VSync",
     "flipLabel": "FlipMode", "shakeLabel": "Shake", "handLabel": "Hand", "restorePanel": "Restore",
     "restoreMessage": "Restore/Message", "restoreConfirm": "Restore/Yes", "jumpKeyLabel": "JumpKey",
     "flipKeyLabel": "FlipKey", "shapeCuesLabel": "Cues", "largeTextLabel": "Large"}],
   "children": [
    {"name": "FrameRate", "components": [{"type": "Text"}]}, {"name": "VSync", "components": [{"type": "Text"}]},
    {"name": "FlipMode", "components": [{"type": "Text"}]}, {"name": "Shake", "components": [{"type": "Text"}]},
    {"name": "Hand", "components": [{"type": "Text"}]},
    {"name": "Cues", "components": [{"type": "Text"}]}, {"name": "Large", "components": [{"type": "Text"}]},
    {"name": "JumpKey", "components": [{"type": "Text"}]}, {"name": "FlipKey", "components": [{"type": "Text"}]},
    {"name": "Restore", "active": false, "children": [{"name": "Message", "components": [{"type": "Text"}]},
                                                      {"name": "Yes"}]}]}]})json";

// Runs the settings panel in a bare World, without a Runtime. The tests call the panel's methods
// directly in place of button clicks, and each test brings its own store, in memory or SQLite, to
// choose whether there is a save file behind the panel.
class PlayerSettingsTest : public ::testing::Test {
protected:
    ~PlayerSettingsTest() override {
        world.reset();
        // The installed store belongs to the test body, so the global pointer must not be carried
        // over into the next test.
        Prefs::Install(nullptr);
    }
    // Must be called before anything else in a test, since it fills the pointers below. The store
    // is installed ahead of building the rig, so the components find it from their first tick. The
    // caller keeps ownership of it.
    void Build(PrefStore& store) {
        Prefs::Install(&store);
        // A restore ends by going to HomeScene, so an empty one has to exist in the content
        // folder.
        dir.Write("scenes/HomeScene.json", R"({"entities": []})");
        root = world->content().BuildFromJson(nlohmann::json::parse(kRig), "settings rig", nullptr);
        settings = root->Find("Settings")->GetComponent<PlayerSettings>();
        jump = root->Find("Controls/Jump")->GetComponent<RectTransform>();
        flip = root->Find("Controls/Flip")->GetComponent<RectTransform>();
        world->RunFrames(1);
    }
    // The path starts at the rig's root. Neither lookup is checked, so it must name an entity that
    // has a Text.
    std::string TextOf(const char* path) { return root->Find(path)->GetComponent<Text>()->text(); }

    // Declared before the world, whose initializer uses its path. Members are destroyed in reverse
    // order, so the folder also outlasts the world.
    TempDir dir;
    std::unique_ptr<World> world = std::make_unique<World>(dir.path());
    // This pointer and the three below are null until Build and then point into the rig, so they
    // are of no use once the world is reset.
    Entity* root = nullptr;
    PlayerSettings* settings = nullptr;
    RectTransform* jump = nullptr;
    RectTransform* flip = nullptr;
};

TEST_F(PlayerSettingsTest, EachButtonSavesItsSettingAndTheControlsFollowAtOnce) {
    MemoryPrefStore store;
    Build(store);
    EXPECT_EQ(TextOf("Settings/FrameRate"), "FRAME RATE: 60 FPS");
    EXPECT_EQ(TextOf("Settings/Hand"), "CONTROLS: RIGHT-HANDED");
    EXPECT_EQ(TextOf("Controls/Flip/Label"), "HOLD: FLIP");
    EXPECT_EQ(jump->anchorMin.x, 0.0f);
    EXPECT_EQ(jump->anchoredPosition().x, 190.0f);

    // The mode starts at 0, shown as 60 FPS above. Three presses give 1, 2 and then 0 again, so
    // the last row checks that the cycle wraps round.
    const std::vector<std::pair<int, const char*>> rates = {{1, "30 FPS"}, {2, "UNCAPPED"}, {0, "60 FPS"}};
    for (const auto& [mode, label] : rates) {
        settings->CycleFrameRate();
        EXPECT_EQ(store.GetInt(keys::FrameRateMode), mode);
        EXPECT_EQ(TextOf("Settings/FrameRate"), std::string("FRAME RATE: ") + label);
    }
    // One on/off setting: the call its button makes, the key it is saved under, the path of its
    // caption and the caption expected after a single press.
    struct Toggle {
        std::function<void()> press;
        const char* key;
        const char* label;
        const char* on;
    };
    // Each key starts out unset and must be true after one press. VSync and screen shake are on by
    // default and are saved under "off" keys, so for those two a saved true means the feature is
    // disabled.
    const std::vector<Toggle> toggles = {
        {[&] { settings->ToggleVSync(); }, keys::VSyncOff, "Settings/VSync", "VSYNC: OFF"},
        {[&] { settings->ToggleFlipMode(); }, keys::FlipToggle, "Settings/FlipMode", "FLIP: TAP ON / OFF"},
        {[&] { settings->ToggleScreenShake(); }, keys::ScreenShakeOff, "Settings/Shake", "SCREEN SHAKE: OFF"},
        {[&] { settings->ToggleLeftHanded(); }, keys::LeftHanded, "Settings/Hand", "CONTROLS: LEFT-HANDED"},
        {[&] { settings->ToggleShapeCues(); }, keys::ShapeCues, "Settings/Cues", "SHAPE CUES: ON"},
        {[&] { settings->ToggleLargeText(); }, keys::LargeText, "Settings/Large", "LARGER TEXT: ON"}};
    for (const Toggle& t : toggles) {
        // Read before the press because only a difference counts. The test does not depend on how
        // far the revision moves.
        const unsigned revision = SettingsRevision::Current();
        t.press();
        EXPECT_NE(SettingsRevision::Current(), revision) << t.key << " is announced, so it applies at once";
        EXPECT_TRUE(store.GetBool(t.key)) << t.key;
        EXPECT_EQ(TextOf(t.label), t.on);
    }
    // The next tick: JUMP at the right edge, FLIP at the left, FLIP tapped.
    world->RunFrames(1);
    EXPECT_EQ(jump->anchorMin.x, 1.0f);
    EXPECT_EQ(jump->anchorMax.x, 1.0f);
    // Changing hands needs both the anchor and the sign of the offset: anchor 0 with +190 becomes
    // anchor 1 with -190, the same distance from the opposite edge. With the anchor alone moved,
    // the control would sit beyond the right edge.
    EXPECT_EQ(jump->anchoredPosition().x, -190.0f);
    EXPECT_EQ(flip->anchorMin.x, 0.0f);
    EXPECT_EQ(flip->anchoredPosition().x, 190.0f);
    EXPECT_EQ(jump->anchoredPosition().y, 190.0f);
    EXPECT_EQ(TextOf("Controls/Flip/Label"), "TAP: FLIP");
    // A second press must restore the first layout exactly, so repeated swaps cannot drift.
    settings->ToggleLeftHanded();
    world->RunFrames(1);
    EXPECT_EQ(jump->anchorMin.x, 0.0f);
    EXPECT_EQ(jump->anchoredPosition().x, 190.0f);
    EXPECT_EQ(flip->anchorMin.x, 1.0f);
    EXPECT_EQ(flip->anchoredPosition().x, -190.0f);
}

// One tick of input: the queued device events, then the actions they hold.
void InputTick(World& world) {
    // The order matters: device events are taken in first, the router turns them into actions, and
    // only then does the world's frame see them. The count is raised by one because the frame
    // being prepared has not run yet.
    Input::BeginTick(world.time().frameCount + 1);
    ActionRouter::Update();
    world.RunFrames(1);
}

TEST_F(PlayerSettingsTest, TheRemappedKeyAndButtonReachTheActionAndTheUsualOnesNoLonger) {
    MemoryPrefStore store;
    Build(store);
    // Input state is global, so whatever an earlier test left is cleared before keys are injected.
    Input::Reset();
    EXPECT_EQ(TextOf("Settings/JumpKey"), "JUMP: SPACE / UP / W - PAD A");
    // JUMP takes the next key pressed; the panel's own keys are not taken.
    settings->CaptureJumpKey();
    EXPECT_EQ(TextOf("Settings/JumpKey"), "JUMP: PRESS A KEY OR BUTTON");
    Input::InjectKeyTap("Escape");
    InputTick(*world);
    InputTick(*world);
    EXPECT_TRUE(settings->capturing());
    Input::InjectKeyTap("J");
    InputTick(*world);
    InputTick(*world);
    EXPECT_FALSE(settings->capturing());
    EXPECT_EQ(store.GetString(keys::KeyJump), "J");
    // Only the keyboard half of the caption changes. The key and the controller button are saved
    // separately, so remapping one leaves the other alone.
    EXPECT_EQ(TextOf("Settings/JumpKey"), "JUMP: J - PAD A");
    // FLIP takes a controller button.
    settings->CaptureFlipKey();
    Input::InjectController(ControllerButton::X, true);
    InputTick(*world);
    Input::InjectController(ControllerButton::X, false);
    InputTick(*world);
    // The button is saved as its enum value plus one, so code reading this key has to take the one
    // off again.
    EXPECT_EQ(store.GetInt(keys::PadFlip), static_cast<int>(ControllerButton::X) + 1);
    EXPECT_EQ(TextOf("Settings/FlipKey"), "FLIP: SHIFT / DOWN / S - PAD X");

    ApplyControlBindings(store);  // what the runtime does on the change
    // One device input with the action it is tried against. Calling device with true presses it
    // and with false lets it go.
    struct Press {
        std::function<void(bool)> device;
        const char* action;
        bool reaches;
    };
    // A new key replaces the whole usual set, so Space and W both stop jumping once J is chosen.
    // Pad A still jumps and Left Shift still flips, because JUMP was given only a key and FLIP
    // only a button.
    const std::vector<Press> presses = {
        {[](bool d) { Input::InjectKey("J", d); }, "jump", true},
        {[](bool d) { Input::InjectKey("Space", d); }, "jump", false},
        {[](bool d) { Input::InjectKey("W", d); }, "jump", false},
        {[](bool d) { Input::InjectController(ControllerButton::A, d); }, "jump", true},
        {[](bool d) { Input::InjectController(ControllerButton::X, d); }, "flip", true},
        {[](bool d) { Input::InjectController(ControllerButton::B, d); }, "flip", false},
        {[](bool d) { Input::InjectKey("Left Shift", d); }, "flip", true},
    };
    // Each input is released and ticked through before the next row, otherwise a held action would
    // make a later row pass or fail wrongly.
    for (size_t i = 0; i < presses.size(); ++i) {
        presses[i].device(true);
        InputTick(*world);
        EXPECT_EQ(Actions::Held(presses[i].action), presses[i].reaches) << i;
        presses[i].device(false);
        InputTick(*world);
        EXPECT_FALSE(Actions::Held(presses[i].action)) << i;
    }
    // Keys and buttons were used: the on-screen controls have faded; a touch brings them back.
    auto* controls = root->Find("Controls")->GetComponent<HandedControls>();
    auto alpha = [&](const char* path) { return root->Find(path)->GetComponent<CanvasGroup>()->alpha; };
    EXPECT_FALSE(controls->controlsShown());
    EXPECT_EQ(alpha("Controls/Jump"), 0.0f);
    EXPECT_EQ(alpha("Controls/Flip"), 0.0f);
    // The touch is lifted again before the check, so the controls must stay visible after the
    // finger has gone.
    Input::InjectPointer(1, Vec2{100, 100}, true);
    InputTick(*world);
    Input::InjectPointer(1, Vec2{100, 100}, false);
    InputTick(*world);
    EXPECT_TRUE(controls->controlsShown());
    EXPECT_EQ(alpha("Controls/Jump"), 1.0f);
    // Backspace goes back to the usual keys.
    settings->CaptureJumpKey();
    // During a capture Backspace clears the saved key instead of being bound itself. The bindings
    // in use change only with the ApplyControlBindings call that follows.
    Input::InjectKeyTap("Backspace");
    InputTick(*world);
    EXPECT_EQ(store.GetString(keys::KeyJump), "");
    ApplyControlBindings(store);
    Input::InjectKey("Space", true);
    InputTick(*world);
    EXPECT_TRUE(Actions::Held("jump"));
    Input::InjectKey("Space", false);
    InputTick(*world);
    // Bindings, device state and held actions outlive this test's world, so they are put back by
    // hand. Otherwise later tests in the same process would start with FLIP on pad X.
    Input::SetActionBinding("jump", -1, -1);
    Input::SetActionBinding("flip", -1, -1);
    Input::Reset();
    ActionRouter::ReleaseAll();
}

TEST_F(PlayerSettingsTest, RestoreOffersTheNewestBackupAndBringsItBack) {
    SqliteOpenError why;
    std::string detail;
    // This test needs a real database file, since a restore works on files. The backup is made in
    // the same folder.
    auto store = SqlitePrefStore::Open(dir.path() / "prefs.db", &why, &detail);
    ASSERT_TRUE(store) << detail;
    Build(*store);
    settings->OpenRestore();
    EXPECT_TRUE(root->Find("Settings/Restore")->activeSelf());
    EXPECT_NE(TextOf("Settings/Restore/Message").find("No backup yet"), std::string::npos);
    EXPECT_FALSE(root->Find("Settings/Restore/Yes")->activeSelf()) << "nothing to confirm";
    settings->CloseRestore();
    EXPECT_FALSE(root->Find("Settings/Restore")->activeSelf());

    store->SetInt("P1CoinCount", 500);
    std::string err;
    // The day is passed in as digits, so the result does not depend on the clock. The panel must
    // show 20261231 as 2026-12-31.
    ASSERT_EQ(MakeDailyBackup(*store, dir.path(), "20261231", &err), DailyBackupResult::Made) << err;
    // The live save now differs from the copy, so reading 500 after the restore can only come from
    // the backup.
    store->SetInt("P1CoinCount", 2);
    settings->OpenRestore();
    EXPECT_NE(TextOf("Settings/Restore/Message").find("2026-12-31"), std::string::npos) << TextOf("Settings/Restore/Message");
    EXPECT_TRUE(root->Find("Settings/Restore/Yes")->activeSelf());
    settings->RestoreNewestBackup();
    EXPECT_EQ(store->GetInt("P1CoinCount"), 500);
    bool keptAside = false;
    // Finding the prefix with rfind at position 0 means the name starts with it. What follows the
    // prefix is left open, and one matching entry is enough.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        keptAside |= e.path().filename().string().rfind("prefs.db.before-restore-", 0) == 0;
    EXPECT_TRUE(keptAside);
    // The restore call does not have to switch scenes itself. The change is looked for after two
    // more frames.
    world->RunFrames(2);
    EXPECT_EQ(world->activeScene(), "HomeScene") << "the run of the replaced save is left";
}

// A memory store has no file behind it, so the panel must give a different reason from the "No
// backup yet" of a store that can save, and again offer nothing to confirm.
TEST_F(PlayerSettingsTest, ASessionThatCannotSaveHasNothingToRestore) {
    MemoryPrefStore store;
    Build(store);
    settings->OpenRestore();
    EXPECT_NE(TextOf("Settings/Restore/Message").find("cannot save"), std::string::npos);
    EXPECT_FALSE(root->Find("Settings/Restore/Yes")->activeSelf());
}

}  // namespace
}  // namespace ts::test
