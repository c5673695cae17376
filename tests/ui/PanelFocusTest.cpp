// Keys on a panel: the focus walks over its sliders and buttons, Left/Right move a focused slider,
// the focused widget is drawn selected; on-screen controls look pressed while their action is
// held by a key.

#include <gtest/gtest.h>

#include "level/PanelNavigator.h"
#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

// The tests inject key events into a panel of two sliders and two buttons and compare the
// navigator's focus with what the widgets show. Focus moves in a ring: Sfx, Music, Back, Quit,
// then Sfx again. Left and Right change the value while a slider has the focus and move the focus
// while a button has it. Two on-screen controls stand outside the panel and react to the keys of
// their action instead of to focus.
const std::string kSlider = R"({"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5})";
const std::string kButton = R"({"type": "Image"}, {"type": "Button"})";

class PanelFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = mw.Build(UIScene(R"({"name": "Panel", "components": [{"type": "RectTransform"},
              {"type": "PanelNavigator", "sliders": ["Sfx", "Music"], "buttons": ["Back", "Quit"],
               "defaultButton": 0, "cancelButton": "Back"}], "children": [)" +
                                Widget("Sfx", kSlider) + "," + Widget("Music", kSlider) + "," + Widget("Back", kButton) +
                                "," + Widget("Quit", kButton) + "]}," +
                                Widget("Jump", R"({"type": "Image"}, {"type": "ActionButton", "action": "jump"})") +
                                "," + Widget("Flip", R"({"type": "Image"}, {"type": "ActionButton", "action": "flip"})")));
        nav = root->Find("UI/Panel")->GetComponent<PanelNavigator>();
        sfx = root->Find("UI/Panel/Sfx")->GetComponent<Slider>();
        music = root->Find("UI/Panel/Music")->GetComponent<Slider>();
        back = root->Find("UI/Panel/Back")->GetComponent<Button>();
        // One tick before the test body, so that the navigator has already put the focus on
        // defaultButton, index 0 of its buttons list, which is Back.
        mw.Tick();
    }
    void Key(const char* name) {
        Input::InjectKeyTap(name);
        mw.Tick(2);
    }

    // Each test gets its own fixture object and so its own world; slider values and focus do not
    // carry over. The pointers below lead into that world.
    MediaWorld mw;
    Entity* root = nullptr;
    PanelNavigator* nav = nullptr;
    Slider* sfx = nullptr;
    Slider* music = nullptr;
    Button* back = nullptr;
};

TEST_F(PanelFocusTest, LeftAndRightMoveTheFocusedSlider) {
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->focused(), 0) << "the default button first";
    EXPECT_TRUE(back->selected());
    Key("Tab");  // past the last button, round to the first slider
    Key("Tab");
    // focusedSlider() counts in the sliders list and focused() in the buttons list, so 0 means Sfx
    // here but Back in the checks on focused().
    ASSERT_EQ(nav->focusedSlider(), 0);
    EXPECT_TRUE(sfx->selected());
    EXPECT_FALSE(back->selected());

    struct Step {
        const char* key;
        float sfx, music;
    } steps[] = {
        {"Right", 0.6f, 0.5f}, {"Right", 0.7f, 0.5f}, {"Left", 0.6f, 0.5f},
        {"Down", 0.6f, 0.5f},  // focus to the music slider
        {"Left", 0.6f, 0.4f},  {"Left", 0.6f, 0.3f},
    };
    // The steps build on each other: a key moves the focused slider by 0.1 of its 0 to 1 range, so
    // Sfx goes 0.5, 0.6, 0.7, 0.6. Both values are checked each time to show that the other slider
    // stays put.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        Key(s.key);
        EXPECT_NEAR(sfx->GetValue(), s.sfx, 1e-4f);
        EXPECT_NEAR(music->GetValue(), s.music, 1e-4f);
    }
    // Music starts at 0.3, so three presses reach 0 and the other three push against the end;
    // unclamped it would be at -0.3.
    for (int i = 0; i < 6; ++i) Key("Left");
    EXPECT_FLOAT_EQ(music->GetValue(), 0.0f) << "held at the end of the range";
    EXPECT_TRUE(music->selected());

    Key("Down");  // on to the buttons: Left/Right move the focus again
    EXPECT_EQ(nav->focused(), 0);
    Key("Right");
    EXPECT_EQ(nav->focused(), 1);
    // Had the slider kept the keys, the Right press would have raised it to 0.1.
    EXPECT_FLOAT_EQ(music->GetValue(), 0.0f);
}

TEST_F(PanelFocusTest, TheFocusedButtonIsDrawnInItsSelectedColour) {
    back->colors.selectedColor = {1, 0.5f, 0.5f, 1};
    mw.Tick(60);  // the fade runs in real time
    // Green tells the colours apart: 0.5 in the selected colour set above, 1 in the normal one,
    // while red is 1 in both.
    EXPECT_NEAR(back->graphic()->transitionTint.g, 0.5f, 1e-3f);
    Key("Right");
    mw.Tick(60);
    EXPECT_NEAR(back->graphic()->transitionTint.g, 1.0f, 1e-3f) << "no longer focused";
}

TEST_F(PanelFocusTest, OnScreenControlsLookPressedWhileTheirKeyIsHeld) {
    struct Case {
        const char* control;
        const char* key;
    } cases[] = {{"UI/Jump", "Space"}, {"UI/Jump", "Up"}, {"UI/Flip", "Left Shift"}, {"UI/Flip", "S"}};
    // Each action is tried with two keys. The key is let go at the end of a pass, since the next
    // one begins by checking that its control is not pressed, and that may be the same control.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto* control = root->Find(c.control)->GetComponent<ActionButton>();
        Graphic* g = control->graphic();
        EXPECT_FALSE(control->LooksPressed());
        Input::InjectKey(c.key, true);
        mw.Tick(60);  // the squash and the tint run in real time
        EXPECT_TRUE(control->LooksPressed());
        EXPECT_NEAR(g->transitionScale, control->pressScale, 1e-3f);
        EXPECT_NEAR(g->transitionTint.r, control->colors.pressedColor.r, 1e-3f);
        Input::InjectKey(c.key, false);
        mw.Tick(60);
        EXPECT_FALSE(control->LooksPressed());
        EXPECT_NEAR(g->transitionScale, 1.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace ts::test
