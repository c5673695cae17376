// The build card: what it says (body, fitted modules, level, distance, run time) and the picture
// it writes (1200 x 630, the card's part of the frame only), through the binary.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "frontend/BuildCard.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/ui/Graphic.h"
#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts::test {
namespace {

// A green card over a camera that clears to blue.
const char* kCardRig = R"json({"entities": [
  {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": "#0000ffff"}]},
  {"name": "Carder", "components": [{"type": "BuildCard", "card": "/Canvas/Card", "cardRect": "/Canvas/Card",
     "bodyText": "/Canvas/Card/Body", "modulesText": "/Canvas/Card/Modules", "levelText": "/Canvas/Card/Level",
     "distanceText": "/Canvas/Card/Distance", "timeText": "/Canvas/Card/Time",
     "smallHull": "/Canvas/Card/Small", "mediumHull": "/Canvas/Card/Medium", "largeHull": "/Canvas/Card/Large"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
    {"name": "Make", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                                    {"type": "Image", "color": "#00000000", "raycastTarget": true},
                                    {"type": "Button", "onClick": [{"target": "/Carder", "component": "BuildCard",
                                                                    "method": "MakeBuildCard"}]}]},
    {"name": "Card", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [1600, 840]},
                                                     {"type": "Image", "color": "#00ff00ff"}],
     "children": [{"name": "Body", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Modules", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Distance", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Small", "active": false}, {"name": "Medium", "active": false},
                  {"name": "Large", "active": false}]}]}]})json";

// Checks the build card at three depths: the static text helpers alone, a card filled in by a
// world inside this process, and the PNG left by a separate run of the binary. The last two share
// the CardRig scene; one calls MakeBuildCard directly, the other reaches it by clicking Make. The
// in-process test feeds the card through a preference store installed before the world is built,
// and the picture test judges the written file by its size and by the colour of a few sampled
// pixels.
TEST(BuildCardText, ModuleNamesAndRunTimesAsTheCardWritesThem) {
    const std::vector<std::pair<std::string, std::string>> names = {
        {"HandSawSingle", "HAND SAW SINGLE"}, {"EngineLevel2", "ENGINE LEVEL 2"}, {"MediumTank", "MEDIUM TANK"},
        {"Cannon", "CANNON"}};
    for (const auto& [in, out] : names) EXPECT_EQ(BuildCard::ModuleCaption(in), out);
    // Rounding to tenths happens before the split into minutes and seconds, so 59.96 carries over
    // to 1:00.0 instead of reading 0:60.0. Minutes run on past an hour (3601 s is 60:01.0), and a
    // negative time reads as zero.
    const std::vector<std::pair<double, std::string>> times = {{0, "0:00.0"}, {83.44, "1:23.4"}, {59.96, "1:00.0"},
                                                               {3601, "60:01.0"}, {-2, "0:00.0"}};
    for (const auto& [in, out] : times) EXPECT_EQ(BuildCard::RunTime(in), out) << in;
}

TEST(BuildCardText, TheCardSaysTheBodyItsModulesAndTheRun) {
    // The store is declared outside the inner block, so the world and its temporary folder are
    // gone before the preferences are uninstalled and the store itself is destroyed.
    MemoryPrefStore store;
    Prefs::Install(&store);
    // Profile 2 being active is what makes the P2 keys below the ones the card reads.
    store.SetInt("ActiveProfile", 2);
    store.SetInt("P2VehicleType", 3);
    const char* slots[] = {"Cannon", "EngineLevel2", "NULL", "HandSawDual", "LargeTank"};
    // Slot keys count from 1, so slots[0] goes to P2Slot1 and slots[4] to P2Slot5. The word NULL
    // is stored as plain text and marks an empty slot, which the card shows as a dash.
    for (int s = 0; s < 5; ++s) store.SetString("P2Slot" + std::to_string(s + 1), slots[s]);
    {
        TempDir dir;
        dir.Write("scenes/CardRig.json", kCardRig);
        World world(dir.path());
        world.LoadScene("CardRig");
        Entity* canvas = world.FindByName("Canvas");
        ASSERT_TRUE(canvas);
        world.RunFrames(1);
        auto* card = world.FindComponent<BuildCard>();
        ASSERT_TRUE(card);
        world.RunFrames(30);
        // Called directly, with no frame run before the checks below, so the texts and the hull
        // choice must be in place when the call returns.
        card->MakeBuildCard();
        auto text = [&](const char* p) { return canvas->Find(p)->GetComponent<Text>()->text(); };
        EXPECT_EQ(text("Card/Body"), "LARGE TANK");
        EXPECT_EQ(text("Card/Modules"), "CANNON  \u00b7  ENGINE LEVEL 2  \u00b7  -  \u00b7  HAND SAW DUAL  \u00b7  LARGE TANK");
        EXPECT_EQ(text("Card/Level"), "LEVEL 0") << "no level running";
        EXPECT_EQ(text("Card/Time"), "0:00.1") << "30 ticks of 1/300 s";
        EXPECT_TRUE(canvas->Find("Card/Large")->activeSelf());
        EXPECT_FALSE(canvas->Find("Card/Medium")->activeSelf());
        EXPECT_TRUE(canvas->Find("Card")->activeSelf());
        world.RunFrames(2);
        EXPECT_FALSE(canvas->Find("Card")->activeSelf()) << "up for one frame, even with no renderer to draw it";
    }
    Prefs::Install(nullptr);
}

// The binary gets a content folder of its own, holding the shipped project.json and the rig scene,
// and writes into a data folder under the same temporary directory. The card's 1600 by 840 has the
// same proportions as 1200 by 630 (both about 1.905), so it can fill the picture without bars or
// stretching.
TEST(BuildCardPicture, IsTheCardAloneAt1200By630) {
    TempDir dir;
    std::ifstream project(ContentDir() / "project.json");
    dir.Write("content/project.json", std::string(std::istreambuf_iterator<char>(project), {}));
    dir.Write("content/scenes/CardRig.json", kCardRig);
    const auto data = dir.path() / "data";
    // The click comes at 0.5 s, the screenshot at 0.9 s and the end of the run at 1 s, so the card
    // has time to be drawn, saved and hidden before the second picture is taken.
    const auto input = dir.Write("input.txt", "0.5 click Make\n");
    ProcessResult r = ts::test::Run({Binary(), "--content", (dir.path() / "content").string(), "--data-dir", data.string(),
                           "--headless", "--scene", "CardRig", "--seconds", "1", "--input", input.string(), "--verbose",
                           "--screenshot", "0.9:after.png"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("build card written to"), std::string::npos) << r.out;
    SDL_Surface* s = IMG_Load((data / "BuildCard.png").string().c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    // Converting to RGBA32 fixes the bytes as red, green, blue, alpha on any machine, whatever
    // format the PNG loaded as. The pixel arithmetic below relies on four bytes per pixel in that
    // order.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    EXPECT_EQ(c->w, 1200);
    EXPECT_EQ(c->h, 630);
    // Green to its corners: the card and nothing of the blue frame around it.
    for (const auto& [fx, fy] : std::vector<std::pair<double, double>>{{0.01, 0.01}, {0.99, 0.02}, {0.02, 0.98}, {0.98, 0.98}}) {
        // Rows are stepped by pitch, the row length in bytes, which may be more than width times
        // four. For 0.01, 0.01 this picks the pixel at x 12, y 6.
        const auto* p = static_cast<const uint8_t*>(c->pixels) + static_cast<int>(c->h * fy) * c->pitch +
                        static_cast<int>(c->w * fx) * 4;
        EXPECT_LT(p[0], 40) << fx << "," << fy;
        EXPECT_GT(p[1], 200) << fx << "," << fy;
        EXPECT_LT(p[2], 40) << fx << "," << fy;
    }
    SDL_FreeSurface(c);
    // The card came down again.
    SDL_Surface* after = IMG_Load((data / "after.png").string().c_str());
    ASSERT_TRUE(after);
    SDL_Surface* a = SDL_ConvertSurfaceFormat(after, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(after);
    // A 1600 by 840 card centred on the 1920 by 1080 canvas spans x 160 to 1760 and y 120 to 960.
    // The quarter point, 480 by 270 on that canvas, would then be green if the card were still up.
    // Taking fractions of the width and height keeps the check independent of the screenshot's
    // size.
    const auto* p = static_cast<const uint8_t*>(a->pixels) + (a->h / 4) * a->pitch + (a->w / 4) * 4;
    EXPECT_GT(p[2], 200) << "blue: the camera, no card";
    SDL_FreeSurface(a);
}

}  // namespace
}  // namespace ts::test
