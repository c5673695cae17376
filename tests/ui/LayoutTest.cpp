// Rect layout: anchors, pivot, size delta, the anchored position as the entity's position,
// canvas scaling, and what the pointer is over.

#include <gtest/gtest.h>

#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

TEST(Layout, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    // The rect's pivot sits at the anchor plus the position. For the top left case the anchor is
    // (0, 1080) and the position (20, -20), so the pivot is at (20, 1060); 300 x 80 hung from its
    // top left corner spans x 20..320 and y 980..1060. Between separate anchors, sizeDelta is
    // added to the stretched size: 1920 - 80 = 1840 wide, which leaves 40 px on either side.
    struct Case {
        const char* what;
        const char* rt;     // RectTransform fields
        const char* pos;    // entity position
        Rect want;          // canvas pixels, y up
    } cases[] = {
        {"centred fixed size", R"("sizeDelta": [200, 100])", "[0, 0]", {{860, 490}, {1060, 590}}},
        {"moved by its position", R"("sizeDelta": [200, 100])", "[100, -40]", {{960, 450}, {1160, 550}}},
        {"top left corner, pivot top left", R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 80])",
         "[20, -20]", {{20, 980}, {320, 1060}}},
        {"stretched with a 40 px margin", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -80])", "[0, 0]",
         {{40, 40}, {1880, 1040}}},
        {"bottom strip", R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 120])", "[0, 0]",
         {{0, 0}, {1920, 120}}},
    };
    for (const auto& c : cases) {
        MediaWorld mw;
        Entity* root = mw.Build(UIScene(std::string(R"({"name": "E", "position": )") + c.pos +
                                        R"(, "components": [{"type": "RectTransform", )" + c.rt + "}]}"));
        auto* rt = root->Find("UI/E")->GetComponent<RectTransform>();
        // No tick or frame runs in this test, so the layout is asked for directly before the rect
        // is read.
        rt->Layout();
        Rect r = rt->canvasRect();
        EXPECT_NEAR(r.min.x, c.want.min.x, 0.01) << c.what;
        EXPECT_NEAR(r.min.y, c.want.min.y, 0.01) << c.what;
        EXPECT_NEAR(r.max.x, c.want.max.x, 0.01) << c.what;
        EXPECT_NEAR(r.max.y, c.want.max.y, 0.01) << c.what;
    }
}

TEST(Layout, ChildrenLayOutInTheirParentAndMovesFollowTheEntity) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(R"({"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}],
        "children": [{"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                      "pivot": [1, 1], "sizeDelta": [50, 50]}]}]})"));
    Entity* panel = root->Find("UI/Panel");
    auto* corner = root->Find("UI/Panel/Corner")->GetComponent<RectTransform>();
    corner->Layout();
    // The 400 px panel is centred on (960, 540), so its top right corner, where the child is
    // pinned, is (1160, 740).
    EXPECT_NEAR(corner->canvasRect().max.x, 1160, 0.01);
    EXPECT_NEAR(corner->canvasRect().max.y, 740, 0.01);
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({-100, 0});  // a move tween does this
    panel->SetLocalScale({0.5f, 0.5f});
    corner->Layout();
    // The panel's centre moves to x = 860, and half scale leaves 200 * 0.5 = 100 px to its right
    // edge. The child shrinks with it, from 50 to 25 px.
    EXPECT_NEAR(corner->canvasRect().max.x, 860 + 100, 0.01) << "scaled about the panel's pivot";
    EXPECT_NEAR(corner->canvasRect().width(), 25, 0.01);
}

TEST(Layout, ACanvasScalesItsReferenceResolutionToTheScreen) {
    MediaWorld mw;
    Registry::Get().Add<Receiver>("Receiver");
    Entity* root = mw.Build(R"({"name": "Root", "children": [{"name": "UI", "components": [{"type": "Canvas",
        "referenceResolution": [1280, 720]}], "children": [{"name": "Box", "components": [{"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]}, {"type": "Image"}]}]}]})");
    auto* canvas = root->Find("UI")->GetComponent<Canvas>();
    // 1920 / 1280 and 1080 / 720 are both 1.5, so width and height agree on the factor.
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-5);
    EXPECT_NEAR(canvas->size().x, 1280, 1e-3);
    auto* box = root->Find("UI/Box")->GetComponent<RectTransform>();
    box->Layout();
    EXPECT_TRUE(box->ContainsScreenPoint({140, 140}));  // 100 canvas px = 150 screen px
    EXPECT_FALSE(box->ContainsScreenPoint({160, 140}));
}

TEST(Layout, IsPointerOverUIOnlyOverRaycastTargets) {
    MediaWorld mw;
    // Solid covers y 490..590 and Ghost, 300 px higher, y 790..890. The probe at y = 840 is thus
    // inside Ghost, and only its raycastTarget flag can explain the miss.
    mw.Build(UIScene(Widget("Solid", R"({"type": "Image"})") + "," +
                     R"({"name": "Ghost", "position": [0, 300], "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                        {"type": "Image", "raycastTarget": false}]})"));
    Move(mw, {960, 540});
    EXPECT_TRUE(UI::IsPointerOverUI());
    Move(mw, {960, 840});
    EXPECT_FALSE(UI::IsPointerOverUI()) << "a picture that lets presses through";
    Move(mw, {100, 100});
    EXPECT_FALSE(UI::IsPointerOverUI());
    // RaycastAt tests the point it is given; the pointer itself is still at (100, 100).
    EXPECT_EQ(UI::RaycastAt({960, 540})->entity().name(), "Solid");
}

}  // namespace
}  // namespace ts::test
