// Building the saved vehicle: which body shows, what each slot holds, the engine flags, the
// tank capacity and what is written back.

#include <gtest/gtest.h>

#include "data/Module.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/vehicle/VehicleFixture.h"

namespace ts::test {
namespace {

// Checks how a saved build turns into a vehicle in the world. The tests write a build into the
// store, bring it in through Spawn or through LoadVehicleData followed by LoadVehicle, and compare
// the entities under root with the static engine flags, the tank capacity and the keys written
// back. The order of the two load calls matters: the first takes in the slot names and the tank
// capacity, and the second switches the body, mounts the modules and stores the loaded body type.
// Mounted turns the entity tree into a list of names that can be held against a build, while the
// last test measures sprite bounds instead.
const char* kBodies[] = {"SmallVehicle", "MediumVehicle", "LargeVehicle"};

// The names of the live modules under a body's slot anchors, "" for an empty anchor.
std::vector<std::string> Mounted(Entity* root, const char* body) {
    // Entries follow the order of the anchors, so index 0 is slot 1. A body without
    // ModuleSlotsParent gives an empty list, which differs from a list of empty names.
    std::vector<std::string> out;
    Entity* anchors = root->Find(std::string(body) + "/ModuleSlotsParent");
    if (!anchors) return out;
    for (Entity* slot : anchors->children()) {
        std::string name;
        int live = 0;
        // A replaced module can still be among the children after it is marked destroyed, so only
        // live ones count. If two live modules share an anchor, the later name is kept and the
        // check below reports the anchor's path.
        for (Entity* c : slot->children())
            if (!c->destroyed()) {
                name = c->name();
                ++live;
            }
        EXPECT_LE(live, 1) << slot->Path();
        out.push_back(name);
    }
    return out;
}

// One saved build and what loading it must give. The slots array has room for five names, with
// "NULL" for an empty slot, but mounted has one entry per anchor of the shown body: three for
// small, four for medium, five for large.
struct BuildCase {
    const char* label;
    int profile, body;
    std::array<const char*, 5> slots;
    const char* shown;  // null: no body
    std::vector<std::string> mounted;
    std::array<bool, 4> engines;
    int extraFuel;
    // gtest finds this by argument lookup and prints the label instead of the raw bytes of the
    // struct.
    friend void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.label; }
};

class BuildLoading : public VehicleTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildLoading, ShowsTheBodyMountsTheSlotsAndSetsEnginesAndTank) {
    const BuildCase& c = GetParam();
    store.SetInt("ActiveProfile", c.profile);
    // Only profiles 1 to 3 are written. The case with profile 0 leaves its slots as null pointers,
    // which must not reach Profile.
    if (c.profile >= 1 && c.profile <= 3) Profile(c.profile, c.body, c.slots, false);
    GameManager* gm = Level();
    Spawn();

    for (const char* b : kBodies) {
        // The null check comes first because no body is expected in some cases. The comparison is
        // made on text, since equal literals need not share an address.
        bool shown = c.shown && std::string(b) == c.shown;
        EXPECT_EQ(root->Find(b)->activeSelf(), shown) << b;
    }
    EXPECT_EQ(loader->noVehicleData, c.shown == nullptr);
    if (c.shown) {
        EXPECT_EQ(Mounted(root, c.shown), c.mounted);
        EXPECT_EQ(gm->vehicleBodyType, c.body);
        EXPECT_EQ(store.GetInt("LoadedVehicleType"), c.body);
        ASSERT_NE(vc, nullptr);
        // The controller sits on the body entity, not on the vehicle's root, so it must belong to
        // the body that is shown.
        EXPECT_EQ(&vc->entity(), root->Find(c.shown));
    }
    EXPECT_EQ(VehicleController::Level1EngineOn, c.engines[0]);
    EXPECT_EQ(VehicleController::Level2EngineOn, c.engines[1]);
    EXPECT_EQ(VehicleController::Level3EngineOn, c.engines[2]);
    EXPECT_EQ(VehicleController::Level4EngineOn, c.engines[3]);
    EXPECT_EQ(VehicleData::totalFuelTankCapacity, c.extraFuel);
    EXPECT_FLOAT_EQ(VehicleController::fuelTank, 100.0f + static_cast<float>(c.extraFuel));
    // The stored capacity includes the base of 100, so a medium tank's 50 is saved as 150. A valid
    // profile without a vehicle still gets 100.
    if (c.profile >= 1 && c.profile <= 3)
        EXPECT_EQ(store.GetInt(ProfileKey(c.profile, ProfileSuffix::FuelTankCapacity)), 100 + c.extraFuel);
    else
        EXPECT_FALSE(store.HasKey("P1FuelTankCapacity"));
    EXPECT_TRUE(loader->isLoaded);
}

// Only slots the body has are counted. In SmallWithTank the third slot's small tank gives 20,
// although slots 4 and 5 name large tanks. Tanks do not add up: TwoTanksLastWins expects 70, not
// 20 + 70 = 90. Engines in slots 2 and 3 both set their flags, but in EngineSlot4BeatsSlot3 the
// slot 3 engine stays mounted while only the level 3 flag is on.
INSTANTIATE_TEST_SUITE_P(
    Builds, BuildLoading,
    ::testing::Values(
        // Profile 2's medium build: saw, level 3 engine, empty slot 3, medium tank (+50).
        BuildCase{"WorkedExample", 2, 2, {"HandSawSingle", "EngineLevel3", "NULL", "MediumTank", "NULL"}, "MediumVehicle",
                  {"HandSawSingle", "EngineLevel3", "", "MediumTank"}, {false, false, true, false}, 50},
        // Tanks in slots 3 and 5 of a large body: the later one counts.
        BuildCase{"TwoTanksLastWins", 1, 3, {"Cannon", "NULL", "SmallTank", "NULL", "LargeTank"}, "LargeVehicle",
                  {"Cannon", "", "SmallTank", "", "LargeTank"}, {false, false, false, false}, 70},
        BuildCase{"EngineInSlot2And3", 3, 2, {"NULL", "EngineLevel1", "EngineLevel2", "NULL", "NULL"}, "MediumVehicle",
                  {"", "EngineLevel1", "EngineLevel2", ""}, {true, true, false, false}, 0},
        // Outside the garage's layout: the slot 4 engine takes the slot 3 engine's flag away.
        BuildCase{"EngineSlot4BeatsSlot3", 1, 3, {"NULL", "NULL", "EngineLevel2", "EngineLevel3", "NULL"}, "LargeVehicle",
                  {"", "", "EngineLevel2", "EngineLevel3", ""}, {false, false, true, false}, 0},
        BuildCase{"SmallWithTank", 1, 1, {"HandSawDual", "EngineLevel4", "SmallTank", "LargeTank", "LargeTank"},
                  "SmallVehicle", {"HandSawDual", "EngineLevel4", "SmallTank"}, {false, false, false, true}, 20},
        BuildCase{"ProfileWithoutVehicle", 2, 0, {"NULL", "EngineLevel2", "NULL", "NULL", "NULL"}, nullptr, {},
                  {false, false, false, false}, 0},
        BuildCase{"NoActiveProfile", 0, 0, {}, nullptr, {}, {false, false, false, false}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(VehicleTest, ReloadIgnoresStaleSlotsAndReplacesMountedModules) {
    Profile(1, 3, {"Cannon", "EngineLevel1", "NULL", "LargeTank", "SmallTank"});
    Spawn();
    // Slot 5's small tank (20) wins over slot 4's large one (70).
    ASSERT_EQ(VehicleData::totalFuelTankCapacity, 20);

    // The garage swaps the front weapon and empties slot 2 of the large body.
    Profile(1, 3, {"CounterSink", "NULL", "NULL", "LargeTank", "SmallTank"});
    loader->LoadVehicleData();
    loader->LoadVehicle();
    EXPECT_EQ(Mounted(root, "LargeVehicle"), (std::vector<std::string>{"CounterSink", "", "", "LargeTank", "SmallTank"}));
    EXPECT_FALSE(VehicleController::Level1EngineOn);

    // A small body now: slots 4 and 5 keep the large build's names but are not looked at.
    Profile(1, 1, {"ToasterGun", "NULL", "NULL", "LargeTank", "LargeTank"});
    // Profile has just stored "LargeTank" here, the same name the loader already holds. A
    // different text is needed to tell a kept name from one that was read again.
    store.SetString("P1Slot4", "ignored");  // never read for a small body
    loader->LoadVehicleData();
    EXPECT_EQ(loader->modName_Slot4, "LargeTank");
    // The capacity drops to 0 as soon as the data is loaded, before LoadVehicle has changed the
    // body.
    EXPECT_EQ(VehicleData::totalFuelTankCapacity, 0);
    EXPECT_EQ(store.GetInt("LoadedVehicleType"), 3);  // the body held before this load
    loader->LoadVehicle();
    EXPECT_EQ(store.GetInt("LoadedVehicleType"), 1);
    EXPECT_TRUE(root->Find("SmallVehicle")->activeSelf());
    EXPECT_FALSE(root->Find("LargeVehicle")->activeSelf());
    EXPECT_EQ(Mounted(root, "SmallVehicle"), (std::vector<std::string>{"ToasterGun", "", ""}));
}

TEST_F(VehicleTest, CatalogueListsEveryModuleInOrderWithTankCapacities) {
    Profile(1, 1);
    Spawn();
    ASSERT_EQ(loader->vehicleModulesList.size(), 16u);
    // The list index doubles as the Module value, so a reordered list or enum fails here. The tag
    // check also relies on the weapons coming first in the enum, with RocketLauncher as the last
    // of them.
    for (int m = 0; m < 16; ++m) {
        const VehicleModule& rec = loader->vehicleModulesList[static_cast<size_t>(m)];
        EXPECT_EQ(rec.moduleName, NameOf(static_cast<Module>(m)));
        EXPECT_EQ(rec.moduleObject.name, rec.moduleName);
        // Weapons carry the "Weapons" tag; engines and tanks do not.
        Entity* copy = world->Instantiate(rec.moduleObject.name, {0, 0, 0});
        EXPECT_EQ(copy->CompareTag("Weapons"), m <= static_cast<int>(Module::RocketLauncher)) << rec.moduleName;
    }
    EXPECT_EQ(loader->smallTankCapacity, 20);
    EXPECT_EQ(loader->mediumTankCapacity, 50);
    EXPECT_EQ(loader->largeTankCapacity, 70);
}

// Every slot of every body has room for any of the sixteen modules: what a slot can show never
// overlaps what another slot can show, nor the driver.
TEST_F(VehicleTest, EverySlotHasRoomForAnyModule) {
    auto artOf = [](Entity* e) {
        std::vector<SpriteRenderer*> rs;
        e->GetComponentsInChildren<SpriteRenderer>(rs);
        // Starts inside out, so the first sprite's bounds replace it entirely. With no sprites it
        // stays inside out, and overlap then returns false for it.
        Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (SpriteRenderer* s : rs) {
            Rect b = s->bounds();
            r = Rect{{std::min(r.min.x, b.min.x), std::min(r.min.y, b.min.y)},
                     {std::max(r.max.x, b.max.x), std::max(r.max.y, b.max.y)}};
        }
        return r;
    };
    // The 0.01 margin lets neighbours touch: a right edge at 1.005 against a left edge at 1.0 does
    // not count as an overlap.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x - 0.01f && b.min.x < a.max.x - 0.01f && a.min.y < b.max.y - 0.01f &&
               b.min.y < a.max.y - 0.01f;
    };
    for (int body = 1; body <= 3; ++body) {
        SetUp();
        Profile(1, body);
        Spawn();
        // Small, medium and large bodies have 3, 4 and 5 slots.
        const int slots = body + 2;
        std::vector<Rect> room(static_cast<size_t>(slots), Rect{{1e9f, 1e9f}, {-1e9f, -1e9f}});
        for (int m = 0; m < 16; ++m) {
            // All five names are set to the same module, which needs the suffixes Slot1 to Slot5
            // to be consecutive in the enum.
            for (int i = 1; i <= 5; ++i)
                store.SetString(ProfileKey(1, static_cast<ProfileSuffix>(static_cast<int>(ProfileSuffix::Slot1) + i - 1)),
                                NameOf(static_cast<Module>(m)));
            loader->LoadVehicleData();
            loader->LoadVehicle();
            world->Tick();
            for (int i = 0; i < slots; ++i) {
                Rect r = artOf(loader->slotTransforms[static_cast<size_t>(i)].get());
                Rect& u = room[static_cast<size_t>(i)];
                // Grows the slot's area over all sixteen modules. Comparing these areas later
                // covers every pairing of two modules in two slots without loading each
                // combination.
                u = Rect{{std::min(u.min.x, r.min.x), std::min(u.min.y, r.min.y)},
                         {std::max(u.max.x, r.max.x), std::max(u.max.y, r.max.y)}};
            }
        }
        Rect driver = artOf(vc->entity().Find("BodyHolder/Driver"));
        for (int i = 0; i < slots; ++i) {
            const Rect& a = room[static_cast<size_t>(i)];
            EXPECT_FALSE(overlap(a, driver)) << "body " << body << " slot " << i + 1 << " and the driver";
            // Starting at i + 1 tests each pair once, which makes ten pairs for the large body.
            for (int j = i + 1; j < slots; ++j)
                EXPECT_FALSE(overlap(a, room[static_cast<size_t>(j)])) << "body " << body << " slots " << i + 1 << " and " << j + 1;
        }
    }
}

}  // namespace
}  // namespace ts::test
