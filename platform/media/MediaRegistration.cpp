/*
 * Adds the rendering, UI and sandbox component types to the Registry under fixed text names, then
 * hands over to RegisterAnimAudioComponents for the rest.
 */
#include "platform/Registration.h"

#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/media/MediaSandbox.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ts {

void RegisterMediaComponents() {
    // Makes repeat calls return at once, so each type is added a single time. The flag is set
    // before the work starts, so a nested call would return as well.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = Registry::Get();
    r.Add<SpriteRenderer>("SpriteRenderer");
    r.Add<Camera>("Camera");
    r.Add<FollowCamera>("FollowCamera");
    r.Add<CameraImpulseSource>("CameraImpulseSource");
    r.Add<Canvas>("Canvas");
    r.Add<CanvasGroup>("CanvasGroup");
    r.Add<RectTransform>("RectTransform");
    r.Add<Image>("Image");
    r.Add<Text>("Text");
    r.Add<Button>("Button");
    r.Add<Slider>("Slider");
    r.Add<Scrollbar>("Scrollbar");
    r.Add<ScrollView>("ScrollView");
    r.Add<ActionButton>("ActionButton");
    r.Add<MediaSandboxDriver>("MediaSandboxDriver");
    RegisterAnimAudioComponents();
}

}  // namespace ts
