/*
 * Animates a few sample sprites, images and labels from world time, and answers UI events with a
 * click count, a volume reading and a camera shake. Describe publishes the references and handlers
 * by name; Update runs the motion, and the handlers act only when called. Each reference is tested
 * before use, so a scene may leave out any sample.
 */
#include "platform/media/MediaSandbox.h"

#include <cmath>
#include <cstdio>

#include "platform/core/World.h"

namespace ts {

void MediaSandboxDriver::Describe(Describer<MediaSandboxDriver>& d) {
    d.Field("gauge", &MediaSandboxDriver::gauge);
    d.Field("tree", &MediaSandboxDriver::tree);
    d.Field("clickLabel", &MediaSandboxDriver::clickLabel);
    d.Field("volumeLabel", &MediaSandboxDriver::volumeLabel);
    d.Field("healthBar", &MediaSandboxDriver::healthBar);
    d.Field("cooldown", &MediaSandboxDriver::cooldown);
    d.Field("coinLabel", &MediaSandboxDriver::coinLabel);
    d.Field("impulse", &MediaSandboxDriver::impulse);
    d.Method("OnPlay", &MediaSandboxDriver::OnPlay);
    d.Method("OnVolume", &MediaSandboxDriver::OnVolume);
    d.Method("Shake", &MediaSandboxDriver::Shake);
}

void MediaSandboxDriver::Update() {
    const float t = static_cast<float>(world().time().time);
    // The sine keeps the offset between -0.95 and -0.15.
    if (SpriteRenderer* g = gauge.get()) g->material().SetFloat("OffsetUV_Y_1", -(0.55f + 0.4f * std::sin(t * 0.8f)));
    if (SpriteRenderer* tr = tree.get())
        if (Material* m = tr->sharedMaterial()) m->SetFloat("_WorldGrassUV_WindDirection_1", -std::sin(t * 5) * 0.06f);
    // One sweep takes three seconds: at t = 7.5, 2.5 leaves a fill of 0.5.
    if (Image* c = cooldown.get()) c->SetFillAmount(std::fmod(t / 3.0f, 1.0f));
    coinTimer_ += world().time().deltaTime;
    if (coinTimer_ >= 0.25f) {
        coinTimer_ = 0;
        coins_ += 5;
        if (Text* l = coinLabel.get()) l->SetNumber(1250 + coins_);
    }
}

void MediaSandboxDriver::OnPlay() {
    ++clicks;
    char buf[32];
    std::snprintf(buf, sizeof(buf), "CLICKS %d", clicks);
    if (Text* l = clickLabel.get()) l->SetText(buf);
}

void MediaSandboxDriver::OnVolume(float v) {
    char buf[16];
    // Rounded rather than cut, so 0.29 shows as 29% even if the product falls just under 29.
    std::snprintf(buf, sizeof(buf), "%d%%", static_cast<int>(std::lround(v * 100)));
    if (Text* l = volumeLabel.get()) l->SetText(buf);
    if (Image* h = healthBar.get()) h->SetFillAmount(v);
}

void MediaSandboxDriver::Shake() {
    if (CameraImpulseSource* s = impulse.get()) s->GenerateImpulse(1.5f);
}

}  // namespace ts
