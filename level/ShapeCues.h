#pragma once
// Shapes that tell things apart without their colours.
//
// ShapeBadge: with the player's "ShapeCues" setting on, a shot, a hazard or a pickup carries an
// outline of its own shape around it, so a red enemy bullet and an orange boss shell, a crate and
// a coin differ by more than their colour:
//   shot    a triangle pointing up (an enemy's bullet, bomb or rocket)
//   shell   a diamond with a dot (the boss's shells, bombs and rockets)
//   hazard  a square frame with spikes at its corners (crates, barricades: what hurts when
//           driven into)
//   pickup  a ring (coins, fuel, health)
//   { "type": "ShapeBadge", "shape": "shell", "size": 1.2, "art": "Art" }
// The badge sits on the middle of its `art` sprite and shows while that sprite does (a taken coin,
// a burst shell or a broken crate loses its badge with its picture).
// The setting applies on the next frame drawn; the badge is drawing only and changes nothing in
// the run.
//
// LookBackView: the level's part of "What hit me": while the runtime plays a look back
// (ReplayRequest::looking), the entities it names are outlined, pulsing on real time, and the
// banner says what the look shows.
//   { "type": "LookBackView", "banner": "/LookBackCanvas/Banner", "caption": "/LookBackCanvas/Banner/Caption" }

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/InputRecording.h"
#include "platform/core/Ref.h"
#include "platform/render/Drawable.h"

namespace ts {

class Text;
class SpriteRenderer;

enum class BadgeShape : uint8_t { Shot, Shell, Hazard, Pickup };

// Outline drawing: `thickness` world units wide, inside the shape's box of half size `half`.
void DrawBadgeShape(SpriteBatch& batch, BadgeShape shape, Vec2 center, float half, float thickness, Color color);
void DrawOutlineBox(SpriteBatch& batch, Vec2 min, Vec2 max, float thickness, Color color);

// Whether the player has shape cues on (read again when a setting changes or a store is put in).
bool ShapeCuesOn();

class ShapeBadge : public Component, public Drawable {
    TS_COMPONENT(ShapeBadge)
public:
    BadgeShape shape = BadgeShape::Shot;
    float size = 1.0f;  // world units across
    Ref<SpriteRenderer> art;

    void OnEnable() override;
    void OnDisable() override;
    Entity* drawableEntity() const override { return &const_cast<ShapeBadge*>(this)->entity(); }
    // Just over its picture: what covers the picture (the boss over a coin) covers the badge too.
    int sortingLayerIndex() const override;
    int sortingOrder() const override;
    Rect drawBounds() const override;
    void Draw(SpriteBatch& batch) override;

    static void Describe(Describer<ShapeBadge>& d);
};

class LookBackView : public Component, public Drawable {
    TS_COMPONENT(LookBackView)
public:
    Ref<Entity> banner;
    Ref<Text> caption;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    int sortingLayerIndex() const override;
    int sortingOrder() const override { return 1000; }
    void Draw(SpriteBatch& batch) override;

    // The entity outlined for the look's i-th target (null when it is not in the scene now).
    Entity* outlined(int i) const;
    int outlinedCount() const { return count_; }
    bool showing() const { return showing_; }

    static void Describe(Describer<LookBackView>& d);

private:
    // What an outline goes round: the boss as a whole for any of its parts, else the entity.
    static Entity* OutlineRoot(Entity* e);
    bool Bounds(Entity* e, Rect* out);
    bool showing_ = false;
    int count_ = 0;
    Ref<Entity> targets_[LookBack::kMaxTargets];
    std::vector<SpriteRenderer*> renderers_;  // reserved once
    std::chrono::steady_clock::time_point shownAt_{};
};

}  // namespace ts
