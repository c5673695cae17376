/*
 * Pulses a glow image and moves a highlight between the buttons of a group by swapping shared
 * materials. Start puts the plain material on the button's own image, Update drives the glow, and
 * OnTap does the swap. No flag records which button is lit; only the materials show it.
 */
#include "frontend/HightLightButton.h"

#include <cmath>

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace ts {

void HightLightButton::Start() {
    image = GetComponent<Image>();
    if (Image* i = image.get(); i && uIMaterial.get()) i->materialRef.SetShared(uIMaterial.get());
}

void HightLightButton::Update() {
    Image* fx = HightLightFX.get();
    if (!fx) return;
    // sin(2t) completes a cycle about every 3.14 s, so with the default value the parameter swings
    // between -80 and 80.
    const float t = static_cast<float>(world().time().time);
    // Setting a parameter the material already has does not allocate.
    fx->material().SetFloat("_InnerGlowHQ_Size_1", std::sin(2.0f * t) * GlowInnerValue);
}

void HightLightButton::OnTap() {
    if (Image* i = image.get(); i && glowMaterial.get()) i->materialRef.SetShared(glowMaterial.get());
    // Skipping the own image lets the list contain this button too without undoing its glow.
    for (const Ref<Image>& other : otherButtonImages)
        if (Image* o = other.get(); o && o != image.get()) o->materialRef.SetShared(uIMaterial.get());
}

void HightLightButton::Describe(Describer<HightLightButton>& d) {
    d.Field("GlowInnerValue", &HightLightButton::GlowInnerValue);
    d.Field("HightLightFX", &HightLightButton::HightLightFX);
    d.Field("glowMaterial", &HightLightButton::glowMaterial);
    d.Field("uIMaterial", &HightLightButton::uIMaterial);
    d.Field("otherButtonImages", &HightLightButton::otherButtonImages);
    d.Method("OnTap", &HightLightButton::OnTap);
}

}  // namespace ts
