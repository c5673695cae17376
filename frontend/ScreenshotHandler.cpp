/*
 * Shares a picture of the result panel. TakeScreenshot fills and shows the panel, asks
 * ShareService for a capture and starts a sequence that hides the panel a frame later. The
 * service's answer comes back through a callback to Shared, which stores the path or logs the
 * error, and raises the notice in both cases.
 */
#include "frontend/ScreenshotHandler.h"

#include "level/GameManager.h"
#include "platform/capture/Capture.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Sequence.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"

namespace ts {

namespace {
// The Ref is taken by value and looked up again after the wait, as the panel may be gone by then.
Sequence HideNextFrame(Ref<Entity> panel) {
    co_await NextFrame();
    if (Entity* p = panel.get()) p->SetActive(false);
}
}  // namespace

void ScreenshotHandler::TakeScreenshot() {
    // Without a current GameManager the panel shows level 0.
    const long long level = GameManager::current ? GameManager::current->currentLevel : 0;
    if (Text* t = levelTextHeader.get()) t->SetNumber(level);
    if (Text* t = levelTextBody.get()) t->SetNumber(level);
    if (Entity* p = screenshotPanel.get()) p->SetActive(true);
    // The callback holds a Ref rather than this, so a result arriving after the component is gone
    // is dropped.
    Ref<ScreenshotHandler> self(this);
    ShareService::ShareScreen(imagePath, Input::pointerPosition(), [self](const CaptureResult& r) {
        if (ScreenshotHandler* h = self.get()) {
            h->Shared(r);
            h->FinishedSharing(r);
        }
    });
    StartSequence(HideNextFrame(screenshotPanel));
}

void ScreenshotHandler::Shared(const CaptureResult& r) {
    if (!r.ok) {
        Log::Error("share: the picture could not be saved: " + r.error);
        if (Text* t = sharedNoticeText.get()) t->SetText("The picture could not be saved.");
    } else {
        // A failed capture leaves the path of the last good one in place.
        lastPath_ = r.path;
        if (Text* t = sharedNoticeText.get()) t->SetText("Picture saved to " + r.path);
    }
    if (Entity* n = sharedNotice.get()) n->SetActive(true);
}

void ScreenshotHandler::Describe(Describer<ScreenshotHandler>& d) {
    d.Field("screenshotPanel", &ScreenshotHandler::screenshotPanel);
    d.Field("levelTextHeader", &ScreenshotHandler::levelTextHeader);
    d.Field("levelTextBody", &ScreenshotHandler::levelTextBody);
    d.Field("imagePath", &ScreenshotHandler::imagePath);
    d.Field("sharedNotice", &ScreenshotHandler::sharedNotice);
    d.Field("sharedNoticeText", &ScreenshotHandler::sharedNoticeText);
    d.Method("TakeScreenshot", &ScreenshotHandler::TakeScreenshot);
}

}  // namespace ts
