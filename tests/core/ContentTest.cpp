// Content files: binding authored fields, references by path, templates, and refusing broken files
// with a message that names the file, the entity and the field.

#include <gtest/gtest.h>

#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "tests/support/Fixture.h"

namespace ts {
namespace {

// Writes small JSON projects into a temporary directory, loads them through a World, and checks
// either the bound component values or the text of the ContentError that comes back. Holder is the
// component under test: its Describe names the fields, the static registration makes its type name
// known to the loader, and the fixture supplies a project file and a template for the scenes to
// build on. Good scenes are loaded into the fixture's world, while the table of broken ones goes
// through LoadError, which opens a separate World for each. Registration has to happen before the
// first load, or "Holder" would itself be an unknown component.
struct Reward {
    static constexpr const char* kStructName = "Reward";
    std::string level;
    int coins = 0;
    static void Describe(StructDescriber<Reward>& d) {
        d.Field("level", &Reward::level);
        d.Field("coins", &Reward::coins);
    }
};

// Carries one field for each kind of value the tests bind: numbers, a flag, text, a vector, a
// colour, two kinds of reference, a list of structs and a template name. The defaults of count and
// offset are deliberately not zero, so a field the file leaves out can be told from one that was
// cleared.
class Holder : public Component {
    TS_COMPONENT(Holder)
public:
    int count = 7;
    float speed = 1.5f;
    bool on = false;
    std::string label = "x";
    Vec2 offset{1, 2};
    Color tint;
    // A path can bind to the entity itself, as here, or to a component on the entity it leads to,
    // as with peer. The second form also fails when the entity exists but has no Holder.
    Ref<Entity> target;
    Ref<Holder> peer;
    std::vector<Reward> rewards;
    TemplateRef spawn;
    // The strings given here are the keys a scene file must use. They reappear behind the type
    // name in override keys and error messages, as in "Holder.count", so renaming one means
    // changing the JSON and the expected messages too.
    static void Describe(Describer<Holder>& d) {
        d.Field("count", &Holder::count);
        d.Field("speed", &Holder::speed);
        d.Field("on", &Holder::on);
        d.Field("label", &Holder::label);
        d.Field("offset", &Holder::offset);
        d.Field("tint", &Holder::tint);
        d.Field("target", &Holder::target);
        d.Field("peer", &Holder::peer);
        d.Field("rewards", &Holder::rewards);
        d.Field("spawn", &Holder::spawn);
    }
};

// The global instance runs this constructor during static initialisation, before any test body can
// load a scene.
struct Register {
    Register() { Registry::Get().Add<Holder>("Holder"); }
} g_register;

// dir is declared before world, so it is destroyed after it and the directory outlives the World
// that was opened on it.
class ContentTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<World> world;
    void SetUp() override {
        // A layer's number is its place in this list: "Ground" is second, which is why Root's
        // layer is later expected to be 1.
        dir.Write("project.json", R"({"layers": ["Default", "Ground"]})");
        dir.Write("templates/Crate.json", R"(
            // a template: "/" is its own root
            {"name": "Crate", "components": [{"type": "Holder", "count": 3, "target": "/Lid"}],
             "children": [{"name": "Lid", "components": [{"type": "Holder", "peer": ".."}]}]})");
        world = std::make_unique<World>(dir.path());
    }
    // Returns the message of the ContentError, or an empty string if the scene was accepted. Any
    // other exception type escapes and fails the calling test. The scene is loaded into a local
    // World, so the fixture's world keeps its state.
    std::string LoadError(const std::string& sceneJson) {
        dir.Write("scenes/Broken.json", sceneJson);
        try {
            World w(dir.path());
            w.LoadScene("Broken");
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ContentTest, FieldsReferencesAndDefaultsBind) {
    // Root's target points at /Other/Child, which comes later in the file, so references can't be
    // resolved while entities are still being read one by one.
    dir.Write("scenes/Good.json", R"({
        "frameRate": 300,
        "entities": [
          {"name": "Root", "layer": "Ground", "tag": "Player", "position": [1, 2], "rotation": 90,
           "components": [{"type": "Holder", "count": 4, "speed": 2, "on": true, "label": "hi",
                           "offset": [3, 4], "tint": "#ff000080", "target": "/Other/Child",
                           "peer": "Kid", "spawn": "Crate",
                           "rewards": [{"level": "Level1", "coins": 50}, {"level": "Level2", "coins": 75}]}],
           "children": [{"name": "Kid", "components": [{"type": "Holder"}]}]},
          {"name": "Other", "children": [{"name": "Child"}]},
          {"template": "Crate", "name": "Box", "position": [5, 0], "override": {"Holder.count": 9, "Lid:Holder.label": "lid"}}
        ]})");
    world->LoadScene("Good");
    Entity* root = world->FindByName("Root");
    ASSERT_NE(root, nullptr);
    auto* h = root->GetComponent<Holder>();
    EXPECT_EQ(h->count, 4);
    EXPECT_FLOAT_EQ(h->speed, 2.0f);
    EXPECT_TRUE(h->on);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->offset, (Vec2{3, 4}));
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, giving 128/255, or about
    // 0.502.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->target.get(), world->FindByName("Child"));
    // "Kid" has no leading slash, so it is looked up from the entity that holds the field, here
    // Root.
    EXPECT_EQ(h->peer.get(), root->Find("Kid")->GetComponent<Holder>());
    ASSERT_EQ(h->rewards.size(), 2u);
    EXPECT_EQ(h->rewards[1].level, "Level2");
    EXPECT_EQ(h->rewards[1].coins, 75);
    EXPECT_EQ(h->spawn.name, "Crate");
    EXPECT_EQ(root->layer(), 1);
    EXPECT_TRUE(root->CompareTag("Player"));
    EXPECT_FLOAT_EQ(root->rotation(), 90.0f);
    // Unset fields keep the class's defaults.
    auto* kid = root->Find("Kid")->GetComponent<Holder>();
    EXPECT_EQ(kid->count, 7);
    EXPECT_EQ(kid->offset, (Vec2{1, 2}));
    // The template copy: its own paths resolve inside the copy, overrides apply.
    Entity* box = world->FindByName("Box");
    ASSERT_NE(box, nullptr);
    // The template says 3 and the override says 9. A key without an entity path reaches the root
    // of the copy, while "Lid:Holder.label" reaches the child before the colon.
    EXPECT_EQ(box->GetComponent<Holder>()->count, 9);
    // "/Lid" was written in the template, so its slash means the root of this copy and not the
    // scene, which has no Lid at its top level.
    EXPECT_EQ(box->GetComponent<Holder>()->target.get(), box->Find("Lid"));
    EXPECT_EQ(box->Find("Lid")->GetComponent<Holder>()->peer.get(), box->GetComponent<Holder>());
    EXPECT_EQ(box->Find("Lid")->GetComponent<Holder>()->label, "lid");
    EXPECT_EQ(box->position(), (Vec3{5, 0, 0}));
    // Templates copied at run time are independent.
    Entity* c1 = world->Instantiate("Crate", {1, 1, 0});
    Entity* c2 = world->Instantiate("Crate", {2, 1, 0});
    // With two copies alive, a reference resolved once and shared would point both targets at the
    // same Lid.
    EXPECT_EQ(c1->GetComponent<Holder>()->target.get(), c1->Find("Lid"));
    EXPECT_EQ(c2->GetComponent<Holder>()->target.get(), c2->Find("Lid"));
}

TEST_F(ContentTest, BrokenFilesAreRefusedWithFileEntityAndField) {
    // what labels a failure, and each string in mustName has to occur somewhere in the message, in
    // any order.
    struct Case {
        const char* what;
        std::string scene;
        std::vector<std::string> mustName;
    };
    // The numeric cases fail at different stages. 1e400 is beyond a double, so the parser refuses
    // the file; 1e39 parses but exceeds the float maximum of about 3.4e38; 3e38 fits a float and
    // is stopped by the range check. The -3e4 in the scale pair shows that the limit applies to
    // negative values as well.
    const std::vector<Case> cases = {
        {"unknown component", R"({"entities":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})",
         {"Broken.json", "/A/B", "unknown component \"Nope\""}},
        {"unknown field", R"({"entities":[{"name":"A","components":[{"type":"Holder","cuont":1}]}]})",
         {"Broken.json", "/A", "Holder.cuont", "unknown field"}},
        {"wrong type", R"({"entities":[{"name":"A","components":[{"type":"Holder","count":"many"}]}]})",
         {"/A", "Holder.count", "expected int, got string"}},
        {"wrong type in a list", R"({"entities":[{"name":"A","components":[{"type":"Holder","rewards":[{"level":3}]}]}]})",
         {"/A", "Holder.rewards", "expected string"}},
        {"dangling reference", R"({"entities":[{"name":"A","components":[{"type":"Holder","target":"/Gone/Away"}]}]})",
         {"/A", "Holder.target", "no entity at \"/Gone/Away\""}},
        {"reference to the wrong kind", R"({"entities":[{"name":"A","components":[{"type":"Holder","peer":"/B"}]},{"name":"B"}]})",
         {"/A", "Holder.peer", "has no Holder component"}},
        {"missing template", R"({"entities":[{"template":"Barrel","name":"A"}]})", {"Broken.json", "Barrel"}},
        {"missing template field", R"({"entities":[{"name":"A","components":[{"type":"Holder","spawn":"Ghost"}]}]})",
         {"/A", "Holder.spawn", "no template \"Ghost\""}},
        {"unknown entity key", R"({"entities":[{"name":"A","postion":[1,2]}]})", {"/A", "postion"}},
        {"unknown layer", R"({"entities":[{"name":"A","layer":"Lava"}]})", {"/A", "Lava"}},
        {"bad override", R"({"entities":[{"template":"Crate","name":"C","override":{"Lid:Holder.cuont":1}}]})",
         {"Broken.json", "/C", "Crate.json", "Lid", "Holder.cuont"}},
        {"not JSON", "{\"entities\": [", {"Broken.json", "not valid JSON"}},
        // Numbers that would reach physics and rendering as inf or absurd sizes.
        {"float beyond float", R"({"entities":[{"name":"A","components":[{"type":"Holder","speed":1e39}]}]})",
         {"/A", "Holder.speed", "too big for a float"}},
        {"number beyond double", R"({"entities":[{"name":"A","rotation":1e400}]})", {"Broken.json", "not valid JSON"}},
        {"huge position", R"({"entities":[{"name":"A","position":[0, 2e7]}]})", {"/A", "position", "out of range"}},
        {"huge scale", R"({"entities":[{"name":"A","scale":1e6}]})", {"/A", "scale", "out of range"}},
        {"huge scale pair", R"({"entities":[{"name":"A","scale":[1, -3e4]}]})", {"/A", "scale", "out of range"}},
        {"huge point", R"({"entities":[{"name":"A","components":[{"type":"Holder","offset":[3e38, 0]}]}]})",
         {"/A", "Holder.offset", "out of range"}},
        {"inf colour", R"({"entities":[{"name":"A","components":[{"type":"Holder","tint":[1, 1, 1e39]}]}]})",
         {"/A", "Holder.tint", "too big"}},
        {"absurd frame rate", R"({"frameRate": 1000000000, "entities":[]})", {"Broken.json", "frameRate"}},
    };
    for (const Case& c : cases) {
        std::string msg = LoadError(c.scene);
        // An accepted scene ends the whole loop, since there is no message to search, whereas a
        // missing part is reported and the remaining cases still run.
        ASSERT_FALSE(msg.empty()) << c.what << ": was accepted";
        for (const std::string& part : c.mustName) EXPECT_NE(msg.find(part), std::string::npos) << c.what << ": " << msg;
    }
}

TEST_F(ContentTest, DeeplyNestedFilesAreRefusedNotOverflowed) {
    // Deep enough to overflow the stack when copied (the project file is copied at load).
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    dir.Write("project.json", R"({"layers": ["Default"], "extra": )" + deep + "}");
    // Constructed outside the try block, so the test expects opening the World to succeed and the
    // refusal to come from Project().
    World w(dir.path());
    try {
        w.content().Project();
        ADD_FAILURE() << "a project file nested 100000 deep was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("project.json: nested deeper than"), std::string::npos) << e.what();
    }
    // Within the limit, nesting is fine.
    dir.Write("project.json", R"({"layers": ["Default"]})");
    // These 150 arrays sit inside the scene's own object, making 151 levels. The project file had
    // to be rewritten first, or its nesting would still be on disk for this load.
    const std::string ok = std::string(150, '[') + std::string(150, ']');
    dir.Write("scenes/Nested.json", R"({"comment": )" + ok + R"(, "entities": []})");
    EXPECT_NO_THROW(World(dir.path()).LoadScene("Nested"));
}

TEST_F(ContentTest, AFailedLoadLeavesNoHalfBuiltEntities) {
    LoadError(R"({"entities":[{"name":"A"},{"name":"B","components":[{"type":"Nope"}]}]})");
    dir.Write("scenes/Broken.json", R"({"entities":[{"name":"A"},{"name":"B","components":[{"type":"Nope"}]}]})");
    // A is valid and precedes the faulty B, so a count of zero afterwards shows that the failure
    // discards the good entities of the scene too.
    EXPECT_THROW(world->LoadScene("Broken"), ContentError);
    EXPECT_EQ(world->EntityCount(), 0u);
    // A name that climbs out of the directory gets the same plain false as a scene that was never
    // written, with no exception.
    EXPECT_FALSE(world->SceneExists("../etc/passwd"));
    EXPECT_FALSE(world->SceneExists("Missing"));
}

}  // namespace
}  // namespace ts
