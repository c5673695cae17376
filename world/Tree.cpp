#include "world/Tree.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace ts {

namespace {
// Every tree sways with the same wind: the sine is taken once for each moment of game time.
float SwayAt(double time) {
    static double s_time = std::nan("");
    static float s_value = 0;
    if (time != s_time) {
        s_time = time;
        s_value = -static_cast<float>(std::sin(time * 5.0)) * 0.15f;
    }
    return s_value;
}
}  // namespace

void Tree::Start() {
    if (!spriteRenderer) spriteRenderer = entity().GetComponent<SpriteRenderer>();
}

void Tree::Update() {
    if (world().framesDrawn()) Sway();
}

void Tree::Sway() {
    changedValue = SwayAt(world().time().time);
    if (SpriteRenderer* r = spriteRenderer.get())
        if (Material* m = r->sharedMaterial()) m->SetFloat("_WorldGrassUV_WindDirection_1", changedValue);
}

void Tree::Describe(Describer<Tree>& d) { d.Field("spriteRenderer", &Tree::spriteRenderer); }

}  // namespace ts
