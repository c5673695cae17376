#include "world/Tree.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace ts {

void Tree::Start() {
    if (!spriteRenderer) spriteRenderer = entity().GetComponent<SpriteRenderer>();
}

void Tree::Update() {
    changedValue = -static_cast<float>(std::sin(world().time().time * 5.0)) * 0.15f;
    if (SpriteRenderer* r = spriteRenderer.get())
        if (Material* m = r->sharedMaterial()) m->SetFloat("_WorldGrassUV_WindDirection_1", changedValue);
}

void Tree::Describe(Describer<Tree>& d) { d.Field("spriteRenderer", &Tree::spriteRenderer); }

}  // namespace ts
