#pragma once
// Captures for testers and the desktop: `TakeScreenshot` draws this entity's camera into an
// offscreen image of the screen's size and writes it as "LevelPassed.png" and
// "ShareHighScore.png" into the data folder; `TakeScreenshotUpdated` (also the Space key, on a
// desktop build) captures the whole screen, the overlay panel included, as `imagePath`. A failed
// write is logged and the camera goes back to the screen all the same.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace ts {


class TestScreenshotScript : public Component {
    TS_COMPONENT(TestScreenshotScript)
public:
    Ref<Camera> screenshotCamera;  // found on the first tick when not authored
    Ref<Entity> screenshotPanel;
    std::string imagePath = "LevelPassed.png";
    bool takeScreenshotOnNextFrame = false;
    bool keyboardTrigger = true;   // `triggerKey` captures the screen
    std::string triggerKey = "Space";  // a level, where Space jumps, authors another key
    std::unique_ptr<RenderTexture> renderTexture;
    std::vector<uint8_t> byteArray;

    // Paths written by the last camera capture (empty before it finished).
    const std::vector<std::string>& lastWritten() const { return written_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void TakeScreenshot();
    void TakeScreenshotUpdated();

    static void Describe(Describer<TestScreenshotScript>& d);

private:
    void AfterRender(Camera& cam);
    void GiveCameraBack();
    std::vector<std::string> written_;
    // `triggerKey` as a key code, looked up again only when the name changes.
    std::string keyNameLookedUp_;
    int keyCode_ = -1;
};

}  // namespace ts
