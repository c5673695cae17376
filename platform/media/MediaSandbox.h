#pragma once
// Drives the media sandbox scene (content/scenes/MediaSandbox.json): animates the material
// samples (fill, sway) and the UI samples (radial fill, counters), and answers its buttons and
// slider. A showcase of the runtime, not part of the game.

#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace ts {

class MediaSandboxDriver : public Component {
    TS_COMPONENT(MediaSandboxDriver)
public:
    Ref<SpriteRenderer> gauge;      // its own material's "OffsetUV_Y_1" runs empty and full
    Ref<SpriteRenderer> tree;       // its shared material's sway follows the wind
    Ref<Text> clickLabel;
    Ref<Text> volumeLabel;
    Ref<Image> healthBar;
    Ref<Image> cooldown;
    Ref<Text> coinLabel;
    Ref<CameraImpulseSource> impulse;

    int clicks = 0;

    void Update() override;
    void OnPlay();
    void OnVolume(float v);
    void Shake();
    static void Describe(Describer<MediaSandboxDriver>& d);

private:
    int coins_ = 0;
    float coinTimer_ = 0;
};

}  // namespace ts
