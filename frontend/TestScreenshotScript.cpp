/*
 * Takes two kinds of picture: one camera's view through an offscreen texture, and the whole screen
 * through ScreenCapture. For the first, TakeScreenshot starts a sequence that points the camera at
 * a new texture and raises a flag; the camera's post-render callback then reads the texture,
 * writes the files and gives the camera back. The second is asked for directly, with the overlay
 * panel shown for the occasion and hidden a frame later.
 */
#include "frontend/TestScreenshotScript.h"

#include "platform/capture/Capture.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Sequence.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace ts {

namespace {
Sequence CaptureAfter(Ref<TestScreenshotScript> self) {
    // Real time: the result panels stop the game clock, and the capture is asked for there.
    co_await WaitReal(0.1f);
    // The component may be gone after the wait, so it is looked up again through the Ref.
    TestScreenshotScript* s = self.get();
    if (!s) co_return;
    Camera* cam = s->screenshotCamera.get();
    if (!cam) co_return;
    s->renderTexture = std::make_unique<RenderTexture>(Screen::width(), Screen::height());
    cam->targetTexture = s->renderTexture.get();
    // Raised once the camera has its texture; AfterRender checks both before it reads anything.
    s->takeScreenshotOnNextFrame = true;
}

Sequence HidePanelNextFrame(Ref<Entity> panel) {
    // The panel stays up for the frame in which the capture was requested.
    co_await NextFrame();
    if (Entity* p = panel.get()) p->SetActive(false);
}
}  // namespace

void TestScreenshotScript::Start() {
    if (!screenshotCamera) screenshotCamera = GetComponent<Camera>();
    if (Camera* cam = screenshotCamera.get()) {
        Ref<TestScreenshotScript> self(this);
        // Holds a Ref and not a bare pointer, since the camera can outlive this component.
        cam->onPostRender = [self](Camera& c) {
            if (TestScreenshotScript* s = self.get()) s->AfterRender(c);
        };
    }
}

void TestScreenshotScript::Update() {
    if (!keyboardTrigger) return;
    // Looks the name up again after triggerKey changes, so it can be altered while the scene runs.
    // An empty name matches the initial state and leaves the code at -1.
    if (keyNameLookedUp_ != triggerKey) {
        keyNameLookedUp_ = triggerKey;
        keyCode_ = Input::KeyCode(triggerKey);
    }
    if (Input::GetKeyDown(keyCode_)) TakeScreenshotUpdated();
}

void TestScreenshotScript::OnDestroy() { GiveCameraBack(); }

void TestScreenshotScript::TakeScreenshot() {
    if (takeScreenshotOnNextFrame || renderTexture) return;  // one capture at a time
    StartSequence(CaptureAfter(Ref<TestScreenshotScript>(this)));
}

void TestScreenshotScript::AfterRender(Camera& cam) {
    // Runs after every render of the camera; renders that were not requested, or that went to
    // another target, are ignored.
    if (!takeScreenshotOnNextFrame || cam.targetTexture != renderTexture.get()) return;
    takeScreenshotOnNextFrame = false;
    written_.clear();
    std::string error;
    CapturedImage img = ScreenCapture::ReadRenderTexture(*renderTexture, &error);
    // A failed read or encode skips both files, while a failed write of one file does not stop the
    // other.
    if (img.empty() || !img.EncodePNG(byteArray, &error)) {
        Log::Error("camera capture failed: " + error);
    } else {
        for (const char* name : {"LevelPassed.png", "ShareHighScore.png"}) {
            std::filesystem::path path;
            if (ScreenCapture::WriteToDataDir(img, name, &error, &path)) {
                written_.push_back(path.string());
                Log::Info("Screen shot taken: " + path.string());
            } else {
                Log::Error(std::string("camera capture: ") + name + ": " + error);
            }
        }
    }
    // Reached after success and failure alike, so an error does not leave the camera drawing
    // offscreen.
    GiveCameraBack();
}

void TestScreenshotScript::GiveCameraBack() {
    // Detach first, then free: the camera holds a plain pointer to the texture. A target set by
    // someone else is left alone.
    if (Camera* cam = screenshotCamera.get(); cam && cam->targetTexture == renderTexture.get()) cam->targetTexture = nullptr;
    renderTexture.reset();
    takeScreenshotOnNextFrame = false;
}

void TestScreenshotScript::TakeScreenshotUpdated() {
    if (Entity* p = screenshotPanel.get()) p->SetActive(true);
    // The callback captures nothing, so it does not depend on this component still existing.
    ScreenCapture::CaptureScreenshot(imagePath, [](const CaptureResult& r) {
        if (r.ok) Log::Info("Screen shot taken: " + r.path);
        else Log::Error("screen capture failed: " + r.error);
    });
    StartSequence(HidePanelNextFrame(screenshotPanel));
}

void TestScreenshotScript::Describe(Describer<TestScreenshotScript>& d) {
    d.Field("screenshotCamera", &TestScreenshotScript::screenshotCamera);
    d.Field("screenshotPanel", &TestScreenshotScript::screenshotPanel);
    d.Field("imagePath", &TestScreenshotScript::imagePath);
    d.Field("keyboardTrigger", &TestScreenshotScript::keyboardTrigger);
    d.Field("triggerKey", &TestScreenshotScript::triggerKey);
    d.Method("TakeScreenshot", &TestScreenshotScript::TakeScreenshot);
    d.Method("TakeScreenshotUpdated", &TestScreenshotScript::TakeScreenshotUpdated);
}

}  // namespace ts
