#pragma once
// Sharing a result: the branded panel (frame, logo, the level's number) goes up, the share
// service gets a capture of this very frame with the panel in it, and the panel comes down on
// the next frame. On a desktop the share service only writes the picture into the data folder;
// `sharedNotice` then tells the player where it went (nothing is sent anywhere).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Text;
struct CaptureResult;

class ScreenshotHandler : public Component {
    TS_COMPONENT(ScreenshotHandler)
public:
    Ref<Entity> screenshotPanel;
    Ref<Text> levelTextHeader, levelTextBody;
    std::string imagePath = "LevelPassed.png";
    Ref<Entity> sharedNotice;    // shown once the picture is saved; may be empty
    Ref<Text> sharedNoticeText;  // "Saved to …"

    void TakeScreenshot();
    void FinishedSharing(const CaptureResult&) {}
    // The path of the last picture shared from here ("" before the first).
    const std::string& lastSharedPath() const { return lastPath_; }

    static void Describe(Describer<ScreenshotHandler>& d);

private:
    void Shared(const CaptureResult& r);
    std::string lastPath_;
};

}  // namespace ts
