#pragma once
// A menu button that glows: the glow image `HightLightFX` pulses with the time, and tapping the
// button gives it the glow material while the other buttons of its group get the plain one
// (one highlighted button per group).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace ts {

class Image;

class HightLightButton : public Component {
    TS_COMPONENT(HightLightButton)
public:
    float GlowInnerValue = 80;
    Ref<Image> HightLightFX;
    MaterialRef glowMaterial;
    MaterialRef uIMaterial;
    Ref<Image> image;  // found on the first tick
    std::vector<Ref<Image>> otherButtonImages;

    void Start() override;
    void Update() override;
    void OnTap();

    static void Describe(Describer<HightLightButton>& d);
};

}  // namespace ts
