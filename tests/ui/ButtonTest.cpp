// Buttons: bound actions resolved at load, taps, the interactable flag, the --input "click".

#include <gtest/gtest.h>

#include "platform/core/InputScript.h"
#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

// Each test builds a small canvas scene from JSON, drives it with injected pointer events or
// direct calls, and reads the outcome from the Receiver's log or the button's state. Most go
// through ButtonWorld, which puts a 200 x 100 button in the middle of the screen, at this point;
// two build their own MediaWorld, one to stack images over the button and one to watch loads fail.
// Pointer input is injected first and then ticked, so a check must come after the tick.
const Vec2 kCentre{960, 540};

// The text in extra is pasted straight after the onClick list inside the Button object, so it must
// start with a comma. The raw pointers lead into the scene built in mw and go no further than its
// lifetime.
struct ButtonWorld {
    MediaWorld mw;
    Entity* root;
    Receiver* rx;
    Button* button;
    explicit ButtonWorld(const std::string& onClick, const std::string& extra = "") {
        root = mw.Build(UIScene(Widget("Btn", R"({"type": "Image"}, {"type": "Button", "onClick": )" + onClick + extra + "}")));
        rx = root->Find("Game")->GetComponent<Receiver>();
        button = root->Find("UI/Btn")->GetComponent<Button>();
    }
};

TEST(Button, BoundActionsRunInOrderWithTheirArguments) {
    ButtonWorld w(R"([
        {"target": "/Game", "component": "Receiver", "method": "Ping"},
        {"target": "/Game", "component": "Receiver", "method": "Count", "arg": 3},
        {"target": "/Game", "component": "Receiver", "method": "Amount", "arg": 2.5},
        {"target": "/Game", "component": "Receiver", "method": "Flag", "arg": true},
        {"target": "/Game", "component": "Receiver", "method": "Named", "arg": "Map"},
        {"target": "/Game", "component": "Receiver", "method": "Pick", "arg": "/UI/Btn"},
        {"target": "../../Game", "component": "Entity", "method": "SetActive", "arg": false}])");
    // The relative target climbs from Btn to UI to Root, then down to the same Game that "/Game"
    // names. SetActive acts on the entity and logs nothing, so seven actions leave six log lines;
    // activeSelf shows that the last one ran. 2.5 reads "2.50" because Receiver keeps four
    // characters of "2.500000".
    w.button->Invoke();
    EXPECT_EQ(w.rx->log, (std::vector<std::string>{"ping", "count 3", "amount 2.50", "flag on", "named Map", "pick Btn"}));
    EXPECT_FALSE(w.root->Find("Game")->activeSelf());
}

TEST(Button, AnOverlayBlocksPressesUntilItHasFadedOut) {
    // A full-screen overlay above the button: black, then faded to nothing by a tween. An
    // overlay authored clear (an invisible hit area) keeps taking presses.
    MediaWorld mw;
    // Later siblings lie above earlier ones, so both full-screen images cover the button.
    Entity* root = mw.Build(UIScene(
        Widget("Btn", R"({"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Game", "component": "Receiver", "method": "Ping"}]})") +
        "," + Widget("Overlay", R"({"type": "Image", "color": "#000000ff"})", "", "[1920, 1080]") +
        "," + Widget("HitArea", R"({"type": "Image", "color": "#00000000"})", "", "[1920, 1080]")));
    // Off while the overlay is tested: it would take the third click itself, and the log could not
    // show that the overlay had let it through.
    root->Find("UI/HitArea")->SetActive(false);
    auto* rx = root->Find("Game")->GetComponent<Receiver>();
    auto* overlay = root->Find("UI/Overlay")->GetComponent<Image>();
    Click(mw, kCentre);
    EXPECT_TRUE(rx->log.empty()) << "the dark overlay takes the press";
    overlay->SetTint(Color{0, 0, 0, 0.4f});
    Click(mw, kCentre);
    EXPECT_TRUE(rx->log.empty()) << "half faded it still does";
    // This alpha of zero comes from a tint at run time, while HitArea's zero is its authored
    // colour. Hit testing has to tell the two apart: the log grows to 1 here and stays at 1 once
    // HitArea is on.
    overlay->SetTint(Color{0, 0, 0, 0});
    Click(mw, kCentre);
    EXPECT_EQ(rx->log.size(), 1u) << "faded out, the button under it gets the press";
    root->Find("UI/HitArea")->SetActive(true);
    Click(mw, kCentre);
    EXPECT_EQ(rx->log.size(), 1u) << "an authored clear hit area above still takes it";
}

TEST(Button, ATapIsAPressAndAReleaseOverIt) {
    ButtonWorld w(R"([{"target": "/Game", "component": "Receiver", "method": "Ping"}])");
    Click(w.mw, kCentre);
    EXPECT_EQ(w.rx->log.size(), 1u);
    Click(w.mw, {300, 300});  // elsewhere
    EXPECT_EQ(w.rx->log.size(), 1u);
    // The press lands on the button, but (200, 900) is outside its x range of 860 to 1060, so the
    // release clears pressed() without adding a second ping.
    Press(w.mw, kCentre);
    EXPECT_TRUE(w.button->pressed());
    Move(w.mw, {200, 900});
    Release(w.mw, {200, 900});  // dragged off before letting go: no click
    EXPECT_EQ(w.rx->log.size(), 1u);
    EXPECT_FALSE(w.button->pressed());
    // Press and release within one frame: the press still shows for a tick, then clicks.
    Input::InjectPointer(0, kCentre, true);
    // No tick runs between the two injections. The first tick shows the press, and the click comes
    // with the second, taking the log from 1 to 2.
    Input::InjectPointer(0, kCentre, false);
    w.mw.Tick();
    EXPECT_TRUE(w.button->pressed());
    w.mw.Tick();
    EXPECT_EQ(w.rx->log.size(), 2u);
}

TEST(Button, NotInteractableIgnoresTapsAndClicksButInvokeStillRuns) {
    ButtonWorld w(R"([{"target": "/Game", "component": "Receiver", "method": "Ping"}])", R"(, "interactable": false)");
    Click(w.mw, kCentre);
    EXPECT_TRUE(w.rx->log.empty());
    // The handler returns whether a button took the click: false for a disabled one and for an
    // entity without one. Invoke does not look at the flag, so the log reads 1 after it and 2
    // after the click that is accepted.
    EXPECT_FALSE(InputScriptSystem::ClickHandler()(*w.root->Find("UI/Btn")));
    EXPECT_FALSE(InputScriptSystem::ClickHandler()(*w.root->Find("Game"))) << "no button there";
    w.button->Invoke();  // code that replays a button's actions
    EXPECT_EQ(w.rx->log.size(), 1u);
    w.button->SetInteractable(true);
    EXPECT_TRUE(InputScriptSystem::ClickHandler()(*w.root->Find("UI/Btn")));
    EXPECT_EQ(w.rx->log.size(), 2u);
    // A canvas group above can switch a whole panel off.
    w.root->Find("UI")->AddComponent<CanvasGroup>()->interactable = false;
    Click(w.mw, kCentre);
    EXPECT_EQ(w.rx->log.size(), 2u);
    // The button's own flag is still true from SetInteractable above. IsInteractable also counts
    // the group on its parent, which is why it answers false.
    EXPECT_FALSE(w.button->IsInteractable());
}

TEST(Button, TheTintFollowsTheStateInRealTime) {
    ButtonWorld w("[]", R"(, "colors": {"normalColor": "#ffffff", "pressedColor": "#808080",
                                         "disabledColor": "#ff000080", "fadeDuration": 0.1})");
    Graphic* g = w.root->Find("UI/Btn")->GetComponent<Image>();
    w.mw.world().SetTimeScale(0);  // a panel holding the game: the UI still moves
    Press(w.mw, kCentre);
    w.mw.Tick(60);
    // 0x80 is 128 of 255, about 0.502, hence the margin. With the time scale at 0, a fade run on
    // game time would still be at white here.
    EXPECT_NEAR(g->transitionTint.r, 0.5f, 0.02f);
    EXPECT_LT(g->transitionScale, 1.0f);
    Release(w.mw, kCentre);
    w.button->SetInteractable(false);
    w.mw.Tick(60);
    EXPECT_NEAR(g->transitionTint.g, 0, 0.02f);
    EXPECT_NEAR(g->transitionTint.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(g->transitionScale, 1.0f) << "the squash springs back";
}

// In a world whose frames are not drawn the fade waits, and a frame drawn after all shows the
// tint the state calls for; clicks work as ever.
TEST(Button, UndrawnTheTintSettlesWhenAFrameIsDrawn) {
    ButtonWorld w(R"([{"target": "/Game", "component": "Receiver", "method": "Ping"}])",
                  R"(, "colors": {"normalColor": "#ffffff", "disabledColor": "#ff000080", "fadeDuration": 0.1})");
    w.mw.world().SetFramesDrawn(false);
    Graphic* g = w.root->Find("UI/Btn")->GetComponent<Image>();
    Click(w.mw, kCentre);
    EXPECT_EQ(w.rx->log.size(), 1u);
    w.button->SetInteractable(false);
    w.mw.Tick(60);
    EXPECT_FLOAT_EQ(g->transitionTint.g, 1) << "no fade while undrawn";
    w.mw.world().CatchUpForDrawing();
    // Compared without a margin: catching up jumps to the disabled colour instead of starting the
    // 0.1 second fade, which would leave green somewhere between 1 and 0.
    EXPECT_FLOAT_EQ(g->transitionTint.g, 0);
    EXPECT_NEAR(g->transitionTint.a, 0.5f, 0.01f);
}

TEST(Button, ActionsAreCheckedWhenTheContentLoads) {
    struct Case {
        const char* action;
        const char* mentions;
    } cases[] = {
        {R"({"target": "/Game", "component": "Receiver", "method": "Nope"})", "Receiver has no method \"Nope\""},
        {R"({"target": "/Game", "component": "Nobody", "method": "Ping"})", "unknown component \"Nobody\""},
        {R"({"target": "/Missing", "component": "Receiver", "method": "Ping"})", "no entity at \"/Missing\""},
        {R"({"target": "/UI", "component": "Receiver", "method": "Ping"})", "has no Receiver component"},
        {R"({"target": "/Game", "component": "Receiver", "method": "Count", "arg": "three"})", "takes an int"},
        {R"({"target": "/Game", "component": "Receiver", "method": "Count"})", "needs \"arg\""},
        {R"({"target": "/Game", "component": "Receiver", "method": "Ping", "arg": 1})", "takes no argument"},
        {R"({"target": "/Game", "component": "Receiver", "method": "Pick", "arg": "/Nowhere"})", "no entity at \"/Nowhere\""},
        {R"({"target": "/Game", "component": "Receiver", "method": "Ping", "when": "now"})", "unknown key \"when\""},
    };
    // Every case gets a fresh world, because Build is expected to throw partway through loading.
    for (const auto& c : cases) {
        MediaWorld mw;
        try {
            mw.Build(UIScene(Widget("Btn", std::string(R"({"type": "Button", "onClick": [)") + c.action + "]}")));
            ADD_FAILURE() << "accepted " << c.action;
        } catch (const ContentError& e) {
            std::string m = e.what();
            // The message must lead to the exact action: file, entity path, then the index in the
            // list, 0 as each list holds one action. The entity path starts with the root's name,
            // while a target such as "/Game" starts below the root.
            EXPECT_NE(m.find("test.json: /Root/UI/Btn: Button.onClick[0]: "), std::string::npos) << m;
            EXPECT_NE(m.find(c.mentions), std::string::npos) << m;
        }
    }
}

}  // namespace
}  // namespace ts::test
