#pragma once
// A headless world over an empty content folder, with small stand-ins for what tweens, the
// animator and skins drive: a sprite (name and tint), a UI rect (anchored position), and a probe
// that records the methods that content calls by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimAudioRegistration.h"
#include "platform/anim/Targets.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "tests/support/Fixture.h"

namespace ts::test {

class Probe : public Component {
    TS_COMPONENT(Probe)
public:
    struct Call {
        std::string what;
        uint64_t frame;
    };
    std::vector<Call> calls;
    int total = 0;

    void Hit() { Record("Hit"); }
    // The log entry leaves out the argument: Add(2) then Add(3) gives two "Add" entries and a
    // total of 5.
    void Add(int n) { total += n; Record("Add"); }
    // The text is part of the entry, so Say("hi") is counted under "Say:hi", not "Say".
    void Say(const std::string& s) { Record("Say:" + s); }
    int Count(std::string_view what) const {
        int n = 0;
        for (const auto& c : calls)
            if (c.what == what) ++n;
        return n;
    }
    // Searches from the newest call back. 0 also means no match, so check Count() first where
    // frame 0 is possible.
    uint64_t LastFrame(std::string_view what) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what) return it->frame;
        return 0;
    }
    static void Describe(Describer<Probe>& d) {
        d.Method("Hit", &Probe::Hit);
        d.Method("Add", &Probe::Add);
        d.Method("Say", &Probe::Say);
    }

private:
    void Record(std::string what) { calls.push_back({std::move(what), world().time().frameCount}); }
};

class FakeSprite : public Component, public Tintable, public SpriteSwappable {
    TS_COMPONENT(FakeSprite)
public:
    std::string sprite;
    Color color;
    // Counts every SetSpriteName call, even one that repeats the current name; writing the sprite
    // field directly is not counted.
    int switches = 0;
    Color GetTint() const override { return color; }
    void SetTint(Color c) override { color = c; }
    std::string_view GetSpriteName() const override { return sprite; }
    void SetSpriteName(std::string_view s) override {
        sprite = std::string(s);
        ++switches;
    }
    static void Describe(Describer<FakeSprite>& d) { d.Field("sprite", &FakeSprite::sprite); }
};

class FakeRect : public Component, public AnchoredPositionable {
    TS_COMPONENT(FakeRect)
public:
    Vec2 anchored;
    Vec2 GetAnchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(Vec2 p) override { anchored = p; }
    static void Describe(Describer<FakeRect>& d) { d.Field("anchored", &FakeRect::anchored); }
};

inline void RegisterAnimTestComponents() {
    // Each fixture instance calls this, but the registry outlives them, so the types are added
    // once per process.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAnimAudioComponents();
    Registry::Get().Add<Probe>("Probe");
    Registry::Get().Add<FakeSprite>("FakeSprite");
    Registry::Get().Add<FakeRect>("FakeRect");
}

class AnimTest : public ::testing::Test {
protected:
    AnimTest() {
        RegisterAnimTestComponents();
        world_ = std::make_unique<World>(dir_.path());
    }
    World& w() { return *world_; }
    Entity* Build(const std::string& json) {
        return w().content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }
    // Runs whole ticks (1/300 s each).
    void Ticks(int n) { w().RunFrames(static_cast<uint64_t>(n)); }
    // For example, Ticks(150) runs half a second.
    static constexpr int kTicksPerSecond = 300;

    // Declared before world_ so that it is destroyed after it: the folder object outlives the
    // world built on its path.
    TempDir dir_;
    std::unique_ptr<World> world_;
};

}  // namespace ts::test
