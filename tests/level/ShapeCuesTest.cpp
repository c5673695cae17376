// Shape cues: with the setting on, shots, the boss's shells, hazards and pickups each carry an
// outline of their own shape, drawn while their picture shows and only then.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "data/Settings.h"
#include "level/ShapeCues.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

TEST(ShapeCues, EveryShotShellHazardAndPickupCarriesItsOwnShape) {
    const std::pair<const char*, const char*> expected[] = {
        {"Shot_EnemyBullet", "shot"},      {"Shot_EnemyBomb", "shot"},        {"Shot_EnemyRocket", "shot"},
        {"Shot_BossShell", "shell"},       {"Shot_BossShellSteep", "shell"},  {"Shot_BossShellForward", "shell"},
        {"Shot_BossBomb", "shell"},        {"Shot_BossRocket", "shell"},      {"Target_Crate", "hazard"},
        {"Target_Barricade", "hazard"},    {"Pickup_Coin", "pickup"},         {"Pickup_CoinBig", "pickup"},
        {"Pickup_FuelCan", "pickup"},      {"Pickup_Health", "pickup"}};
    for (const auto& [name, shape] : expected) {
        std::ifstream in(ContentDir() / "templates" / (std::string(name) + ".json"));
        ASSERT_TRUE(in) << name;
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, true, true);
        const nlohmann::json* badge = nullptr;
        for (const auto& c : doc["components"])
            if (c["type"] == "ShapeBadge") badge = &c;
        ASSERT_NE(badge, nullptr) << name;
        EXPECT_EQ((*badge)["shape"], shape) << name;
        // Its art is a child with a picture: the badge shows while that picture does.
        bool artFound = false;
        for (const auto& child : doc["children"])
            if (child["name"] == (*badge)["art"])
                for (const auto& c : child["components"]) artFound = artFound || c["type"] == "SpriteRenderer";
        EXPECT_TRUE(artFound) << name << ": art " << (*badge)["art"];
    }
}

TEST(ShapeCues, TheBadgeDrawsOnlyWithTheSettingOnAndItsPictureShown) {
    MemoryPrefStore store;
    Prefs::Install(&store);
    MediaWorld mw;
    Entity* root = mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera + R"(,
        {"name": "Coin", "components": [{"type": "ShapeBadge", "shape": "pickup", "size": 3, "art": "Art"}],
         "children": [{"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": "square.svg",
                                                        "size": [1, 1]}]}]}]})");
    mw.Tick();
    SoftwareFrame f;
    // A point on the ring, clear of the 1 x 1 picture in the middle.
    int px = 0, py = 0;
    WorldToPixel(1.2f, 0, &px, &py);
    auto ring = [&] { return f.Draw(mw.world()).Pixel(px, py).r; };
    EXPECT_LT(ring(), 0.1f) << "off: the sky behind";
    store.SetBool(keys::ShapeCues, true);
    SettingsRevision::Changed();
    EXPECT_GT(ring(), 0.8f) << "on: the white ring, at once";
    WorldToPixel(0, 1.2f, &px, &py);
    EXPECT_GT(ring(), 0.8f) << "round it";
    root->Find("Coin/Art")->SetActive(false);
    mw.Tick();
    EXPECT_LT(ring(), 0.1f) << "a taken coin takes its ring with it";
    Prefs::Install(nullptr);
}

}  // namespace
}  // namespace ts::test
