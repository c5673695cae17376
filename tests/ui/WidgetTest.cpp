// Sliders, scroll views and the on-screen action buttons.

#include <gtest/gtest.h>

#include "platform/core/Actions.h"
#include "platform/core/InputScript.h"
#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

// A 400 px slider across the screen centre: x 760..1160, with fill and handle areas.
std::string SliderWidget(const std::string& fields) {
    return Widget("Bar", R"({"type": "Image"}, {"type": "Slider", "fillRect": "Fill Area/Fill", "handleRect": "Handle Area/Handle")" +
                             fields + "}",
                  R"({"name": "Fill Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                      "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                    "sizeDelta": [0, 0]}, {"type": "Image"}]}]},
                     {"name": "Handle Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                      "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [40, 0]}, {"type": "Image"}]}]})",
                  "[400, 40]");
}

TEST(Slider, ConfiguringClampsAndNotifiesWithTheValue) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(SliderWidget(R"(, "minValue": 0, "maxValue": 1, "value": 0.5,
        "onValueChanged": [{"target": "/Game", "component": "Receiver", "method": "Amount"}])")));
    auto* s = root->Find("UI/Bar")->GetComponent<Slider>();
    auto* rx = root->Find("Game")->GetComponent<Receiver>();
    EXPECT_TRUE(rx->log.empty()) << "the authored start value is not an event";
    // Maximum, minimum, value in that order, as the level configures its bars.
    s->SetMaxValue(120);
    s->SetMinValue(0);
    s->SetValue(90);
    EXPECT_FLOAT_EQ(s->GetValue(), 90);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.75f);
    s->SetMaxValue(60);  // the value follows the new range, and says so
    EXPECT_FLOAT_EQ(s->GetValue(), 60);
    s->SetValue(60);     // no change: no event
    s->SetValueWithoutNotify(10);
    EXPECT_EQ(rx->log, (std::vector<std::string>{"amount 90.0", "amount 60.0"}));
    auto* fill = root->Find("UI/Bar/Fill Area/Fill")->GetComponent<RectTransform>();
    auto* handle = root->Find("UI/Bar/Handle Area/Handle")->GetComponent<RectTransform>();
    EXPECT_NEAR(fill->anchorMax.x, 10.0f / 60, 1e-5);
    EXPECT_NEAR(handle->anchorMin.x, 10.0f / 60, 1e-5);
}

TEST(Slider, DraggingSetsTheValueAndWholeNumbersRound) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(SliderWidget(R"(, "minValue": 0, "maxValue": 10, "wholeNumbers": true)")));
    auto* s = root->Find("UI/Bar")->GetComponent<Slider>();
    Press(mw, {760 + 100, 540});
    EXPECT_FLOAT_EQ(s->GetValue(), 3) << "2.5 rounds up";
    Move(mw, {760 + 360, 545});
    EXPECT_FLOAT_EQ(s->GetValue(), 9);
    Move(mw, {2000, 540});
    EXPECT_FLOAT_EQ(s->GetValue(), 10);
    Release(mw, {2000, 540});
    s->interactable = false;
    Press(mw, {770, 540});
    EXPECT_FLOAT_EQ(s->GetValue(), 10);
}

TEST(ScrollView, DragsWithinItsContentAndDrivesItsScrollbar) {
    MediaWorld mw;
    // A 300 px high viewport over 1000 px of content, with a vertical scrollbar.
    Entity* root = mw.Build(UIScene(Widget("List",
        R"({"type": "Image", "color": "#00000001"}, {"type": "ScrollView", "content": "Content", "horizontal": false, "movementType": "Clamped",
            "inertia": false, "verticalScrollbar": "Bar"})",
        R"({"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
              "pivot": [0.5, 1], "sizeDelta": [0, 1000]}],
            "children": [{"name": "Item", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
              "pivot": [0.5, 1], "sizeDelta": [0, 100]}, {"type": "Image"}, {"type": "Button"}]}]},
           {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [20, 0]},
              {"type": "Scrollbar", "direction": "BottomToTop", "handleRect": "Handle"}],
            "children": [{"name": "Handle", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
              "sizeDelta": [0, 0]}, {"type": "Image"}]}]})",
        "[400, 300]")));
    auto* sv = root->Find("UI/List")->GetComponent<ScrollView>();
    auto* content = root->Find("UI/List/Content")->GetComponent<RectTransform>();
    auto* bar = root->Find("UI/List/Bar")->GetComponent<Scrollbar>();
    mw.Tick();
    // Drag up by 250 px from the first item (a press that moves is a scroll, not a click).
    Press(mw, {960, 680});
    Move(mw, {960, 800});
    Move(mw, {960, 930});
    Release(mw, {960, 930});
    EXPECT_NEAR(content->anchoredPosition().y, 250, 0.5);
    EXPECT_NEAR(sv->normalizedPosition().y, 1 - 250.0f / 700, 1e-3);
    EXPECT_NEAR(bar->size, 0.3f, 1e-3);
    EXPECT_NEAR(bar->value, sv->normalizedPosition().y, 1e-3);
    // Clamped: dragging far past the end stops at the bottom of the content.
    Press(mw, {960, 600});
    Move(mw, {960, 1900});
    Release(mw, {960, 1900});
    EXPECT_NEAR(content->anchoredPosition().y, 700, 0.5);
    // The scrollbar drives the list back to the top.
    bar->SetValue(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

TEST(ActionButton, HoldsItsActionWhilePressedAlongsideTheKeys) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(Widget("Flip", R"({"type": "Image"}, {"type": "ActionButton", "action": "flip",
        "onPointerDown": [{"target": "/Game", "component": "Receiver", "method": "Ping"}]})")));
    Press(mw, {960, 540});
    EXPECT_TRUE(Actions::Held("flip"));
    EXPECT_TRUE(Actions::Down("flip"));
    Input::InjectKey("Left Shift", true);  // the keyboard holds it too
    mw.Tick();
    Release(mw, {960, 540});
    EXPECT_TRUE(Actions::Held("flip")) << "still held by the key";
    Input::InjectKey("Left Shift", false);
    mw.Tick();
    EXPECT_FALSE(Actions::Held("flip"));
    EXPECT_TRUE(Actions::Up("flip"));
    EXPECT_EQ(root->Find("Game")->GetComponent<Receiver>()->log.size(), 1u);
    // The --input script's click taps it: pressed for one tick.
    ASSERT_TRUE(InputScriptSystem::ClickHandler()(*root->Find("UI/Flip")));
    mw.Tick();
    EXPECT_TRUE(Actions::Down("flip"));
    mw.Tick();
    EXPECT_FALSE(Actions::Held("flip"));
    // Deactivated while held (a panel opens): it lets go.
    Press(mw, {960, 540});
    root->Find("UI/Flip")->SetActive(false);
    mw.Tick();
    EXPECT_FALSE(Actions::Held("flip"));
}

}  // namespace
}  // namespace ts::test
