// The presenter on SDL2: a resizable window showing the fixed 1920 x 1080 canvas scaled to fit
// (letterboxed), drawn with the OpenGL renderer where there is one; headless, the software
// renderer on a surface of the same size, so captures look the same.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "platform/capture/Capture.h"
#include "platform/core/Log.h"
#include "platform/core/Presenter.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/MediaSystem.h"
#include "platform/ui/Fonts.h"

namespace ts {

namespace {

// How long ago the process started, in ms (to the kernel's clock tick); -1 when unknown.
double ProcessAgeMs() {
    std::ifstream f("/proc/self/stat");
    std::string line;
    if (!std::getline(f, line)) return -1;
    // Searching from the right also copes with a name that contains a closing bracket itself.
    size_t pos = line.rfind(')');  // the name may hold spaces; the fields after it do not
    if (pos == std::string::npos) return -1;
    // pos starts at the end of field 2 and each pass moves it to the space before the next field.
    // Twenty passes leave it before field 22, the start time in clock ticks since boot.
    for (int field = 2; field < 22 && pos != std::string::npos; ++field) pos = line.find(' ', pos + 1);
    if (pos == std::string::npos) return -1;
    const double startTicks = std::strtod(line.c_str() + pos + 1, nullptr);
    timespec now{};
    // The start time counts from boot, so it has to be compared with the boot clock, not the time
    // of day.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    // At 100 ticks per second, a start tick of 5000 is 50000 ms; if the boot clock reads 50.3 s,
    // the process is 300 ms old. One tick is 10 ms there, which bounds the precision.
    return ticks > 0 ? (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9) * 1e3 - startTicks * 1e3 / ticks
                     : -1;
}

ControllerButton MapButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return ControllerButton::A;
        case SDL_CONTROLLER_BUTTON_B: return ControllerButton::B;
        case SDL_CONTROLLER_BUTTON_X: return ControllerButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return ControllerButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return ControllerButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return ControllerButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return ControllerButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return ControllerButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return ControllerButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ControllerButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ControllerButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ControllerButton::DpadRight;
        // Count is one past the last valid button, so PumpEvents can use it to drop buttons the
        // game has no name for.
        default: return ControllerButton::Count;
    }
}

// Owns the window or the headless surface, the renderer on it, the frame renderer and the open
// controllers. Init builds them, PumpEvents turns SDL events into Input and AppEvents calls, and
// Render draws once Init has made the frame renderer.
class SdlPresenter final : public Presenter {
public:
    ~SdlPresenter() override {
        // The media system was given a bare pointer to frame_, so it has to be cleared before
        // frame_ goes.
        if (MediaSystem* m = MediaSystem::Get()) m->SetFrameRenderer(nullptr, false);
        frame_.reset();
        // Teardown runs from users to what they use: the texture belongs to the renderer, and the
        // renderer draws on the window or surface.
        if (noticeTexture_) SDL_DestroyTexture(noticeTexture_);
        for (auto* c : controllers_) SDL_GameControllerClose(c);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        // Fonts must be closed while SDL_ttf is still running.
        Fonts::CloseAll();
        if (ttf_) TTF_Quit();
        // The flag is set only after the subsystems started, so a headless run or a failed start
        // does not quit them.
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    // On failure, whatever was already made stays in the members, and the destructor frees it by
    // its null and flag tests.
    bool Init(World& world, const PresenterConfig& config, std::string* error) override {
        headless_ = config.headless;
        ScreenCapture::SetDataDir(config.dataDir);
        MediaSystem& media = InstallMediaSystem(world);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // Text is optional: without SDL_ttf the run goes on, and DrawNotice returns early.
        if (TTF_Init() == 0) ttf_ = true;
        else Log::Warning(std::string("text disabled: ") + TTF_GetError());
        // SDL reads this hint when a texture is created, so it has to be set before any texture is
        // made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

        if (headless_) {
            // Needs no display: the video and controller subsystems are not started, and the
            // software renderer draws into memory.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::kWidth, Screen::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
            if (!renderer_) return Fail(error, "cannot make the headless renderer");
            frame_ = std::make_unique<FrameRenderer>(renderer_, false);
        } else {
#ifdef M_MMAP_THRESHOLD
            // A window makes and frees rasters of several MiB as scenes load and the camera zooms.
            // The C library raises its threshold for giving big blocks their own mappings each
            // time one is freed, after which freed rasters stay in its heaps and the process
            // stays 30 MiB or more larger than what it uses; a fixed threshold hands them back.
            mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
            // Keeps a full-screen window in place when focus moves to another one, where SDL might
            // otherwise minimise it.
            SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return Fail(error, "cannot open the display");
            videoUp_ = true;
            Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
            if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_Rect usable{0, 0, 1920, 1080};
            SDL_GetDisplayUsableBounds(0, &usable);
            int w = 1280, h = 720;
            // The larger window needs a usable area of at least 1984 x 1176. A 1920 x 1080
            // display, which is also the starting value above, therefore gets 1280 x 720.
            if (usable.w >= 1920 + 64 && usable.h >= 1080 + 96) { w = 1600; h = 900; }
            window_ = SDL_CreateWindow("Treadstorm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
            if (!window_) return Fail(error, "cannot open the window");
            SDL_SetWindowMinimumSize(window_, 480, 270);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            // Renderers are tried from best to plainest: accelerated OpenGL, then whatever driver
            // SDL picks with vsync, then software. Only when all three fail does Init give up.
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            if (!renderer_) {
                // Clears the OpenGL preference, so that SDL is free to choose another driver.
                SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
                renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            }
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) return Fail(error, "cannot make a renderer");
            SDL_RendererInfo info;
            if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
            // Frames draw straight into the window, letterboxed by the logical size; the canvas
            // texture is only for captures.
            frame_ = std::make_unique<FrameRenderer>(renderer_, true);
            SDL_RenderSetLogicalSize(renderer_, Screen::kWidth, Screen::kHeight);
            // Covers controllers plugged in before the start. SDL may announce the same ones again
            // as added, and OpenController passes over those already open.
            for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
        }
        // Comes after every step that can fail, so the media system is not handed a renderer from
        // a failed Init.
        media.SetFrameRenderer(frame_.get(), headless_);
        return true;
    }

    // Returns false only on quit, leaving later events unread. Key, pointer and controller events
    // are merely queued and show up at the next Input::BeginTick, whereas focus changes and quit
    // act at once.
    bool PumpEvents(World& world) override {
        (void)world;
        if (headless_) return true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    AppEvents::RaiseQuit();
                    return false;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED: AppEvents::RaiseFocusChanged(false); break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED: AppEvents::RaiseFocusChanged(true); break;
                        default: break;
                    }
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                        // The desktop full-screen flag includes the bit of ordinary full screen,
                        // so the test is true in either mode.
                        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    }
                    // F11 reaches the game as a key as well, since the toggle above does not leave
                    // the case.
                    Input::InjectKeyCode(e.key.keysym.scancode, true);
                    break;
                case SDL_KEYUP: Input::InjectKeyCode(e.key.keysym.scancode, false); break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as fingers
                    Input::InjectPointerMove(0, LogicalToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    // SDL also makes mouse clicks out of touches; without this test one touch
                    // would press both its finger slot and pointer 0.
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    Vec2 p = LogicalToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        // Queued ahead of the press, so readers of the tick's pointer events see
                        // the pointer arrive before it goes down.
                        Input::InjectPointerMove(0, p);
                        Input::InjectPointer(0, p, down);
                    } else if (e.button.button == SDL_BUTTON_RIGHT) {
                        // SDL numbers the middle button 2 and the right one 3, while Input uses 1
                        // for right and 2 for middle, so the numbers cannot be passed straight
                        // through.
                        Input::InjectMouseButton(1, down);
                    } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                        Input::InjectMouseButton(2, down);
                    }
                    break;
                }
                case SDL_MOUSEWHEEL:
                    // With a flipped wheel SDL reports the direction reversed, so y is negated to
                    // turn it back.
                    Input::InjectWheel({e.wheel.preciseX, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                                          : e.wheel.preciseY});
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    // Finger positions are fractions of the window, letterbox bars included.
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window_, &w, &h);
                    float lx = 0, ly = 0;
                    // Takes out the letterbox bars and the scale. In a 1280 x 720 window, a touch
                    // at (0.5, 0.25) is window pixel (640, 180) and canvas point (960, 270) from
                    // the top, which LogicalToScreen turns into (960, 810).
                    SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * w), static_cast<int>(e.tfinger.y * h), &lx, &ly);
                    Vec2 p = LogicalToScreen(lx, ly);
                    // Only a finger going down may claim a slot. A move or lift of an unknown
                    // finger, or one too many fingers, gives -1 and is dropped on the next line.
                    int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                    if (slot <= 0) break;
                    if (e.type == SDL_FINGERMOTION) Input::InjectPointerMove(slot, p);
                    else Input::InjectPointer(slot, p, e.type == SDL_FINGERDOWN);
                    // Freed once the release is queued. Another finger may take the slot before
                    // the next tick, and the queue order keeps this release ahead of that press.
                    if (e.type == SDL_FINGERUP) fingers_[static_cast<size_t>(slot)] = 0;
                    break;
                }
                // For an added device, which is a joystick index; for a removed one it is an
                // instance id. That is why removal compares ids instead of using it as an index.
                case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    for (size_t i = 0; i < controllers_.size(); ++i)
                        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controllers_[i])) == e.cdevice.which) {
                            SDL_GameControllerClose(controllers_[i]);
                            controllers_.erase(controllers_.begin() + static_cast<ptrdiff_t>(i));
                            break;
                        }
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP: {
                    ControllerButton b = MapButton(e.cbutton.button);
                    if (b != ControllerButton::Count) Input::InjectController(b, e.type == SDL_CONTROLLERBUTTONDOWN);
                    break;
                }
                case SDL_CONTROLLERAXISMOTION:
                    // Triggers run from 0 to 32767, giving 0..1. A value of 16384 is just over
                    // 0.5, enough to count as held for "flip".
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) Input::InjectTrigger(e.caxis.value / 32767.0f);
                    break;
                default: break;
            }
        }
        return true;
    }

    void Render(World& world) override {
        if (!frame_) return;
        if (headless_) {
            frame_->DrawFrame(world);
            return;
        }
        frame_->DrawFrameToWindow(world);
        // Drawn after the game's frame, so the banner lies on top of it.
        DrawNotice();
        // Times the present alone; with vsync on, this can include waiting for the display.
        const auto t0 = std::chrono::steady_clock::now();
        SDL_RenderPresent(renderer_);
        presentMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!firstFramePresented_) {
            firstFramePresented_ = true;
            char buf[96];
            std::snprintf(buf, sizeof buf, "first frame on screen %.0f ms after start", ProcessAgeMs());
            Log::Info(buf);
        }
    }

    // False means the setting could not be applied: there is no window, SDL refused, or the SDL
    // built against is older than 2.0.18. vsync_ changes only after SDL has accepted, so a refused
    // call can be tried again.
    bool SetVSync(bool on) override {
        if (!window_ || !renderer_) return false;
        if (on == vsync_) return true;  // the renderer is made with vsync on
#if SDL_VERSION_ATLEAST(2, 0, 18)
        if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) return false;
        vsync_ = on;
        return true;
#else
        (void)on;
        return false;
#endif
    }

    FrameTimings lastFrameTimings() const override {
        if (!frame_ || headless_) return {};
        FrameTimings t = frame_->timings();
        // The present happens in this class, outside the frame renderer, so its time is filled
        // into the copy here.
        t.presentMs = presentMs_;
        return t;
    }

    // Only stores the text and drops the old texture. DrawNotice makes the new one and starts the
    // clock at the next drawn frame, so time before that is not counted. An empty text takes the
    // banner away.
    void ShowNotice(const std::string& text) override {
        notice_ = text;
        noticeShown_ = 0;
        if (noticeTexture_) SDL_DestroyTexture(noticeTexture_);
        noticeTexture_ = nullptr;
    }

    bool Screenshot(World& world, const std::string& file, std::string* error) override {
        CapturedImage img = ScreenCapture::CaptureFrame(world, error);
        if (img.empty()) return false;
        return img.Save(file, ScreenCapture::FormatOf(file), error);
    }

private:
    // The notice: a banner across the top, on real time (it shows and fades while the game
    // is paused too), made once when first drawn.
    void DrawNotice() {
        if (notice_.empty() || !ttf_) return;
        constexpr double kVisible = 10.0, kFade = 1.0;
        const uint64_t now = SDL_GetTicks64();
        if (noticeShown_ == 0) noticeShown_ = now;
        const double age = static_cast<double>(now - noticeShown_) / 1000.0;
        if (age >= kVisible) {
            // The empty text makes later calls return at the top, and the texture is no longer
            // needed.
            notice_.clear();
            if (noticeTexture_) SDL_DestroyTexture(noticeTexture_);
            noticeTexture_ = nullptr;
            return;
        }
        if (!noticeTexture_) {
            TTF_Font* font = Fonts::Get("DejaVuSans", 30);
            // The text is kept, so each frame tries the font again until the notice's time runs
            // out.
            if (!font) return;
            // Lines wrap 160 pixels short of the canvas width, leaving at least 80 on each side of
            // the centred text.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, notice_.c_str(), SDL_Color{255, 255, 255, 255},
                                                            static_cast<Uint32>(Screen::kWidth - 160));
            if (!s) return;
            noticeTexture_ = SDL_CreateTextureFromSurface(renderer_, s);
            // The size must be taken before the surface is freed; later frames have only the
            // texture.
            noticeW_ = s->w;
            noticeH_ = s->h;
            SDL_FreeSurface(s);
            if (!noticeTexture_) return;
        }
        // The fade is the last of the ten seconds, not added to them. At age 9.25 alpha is 0.75,
        // which gives the band an opacity of 150 and the text 191.
        const double alpha = age > kVisible - kFade ? (kVisible - age) / kFade : 1.0;
        // Canvas pixels, thanks to the logical size: the text sits 20 below the top and the band
        // ends 20 below the text.
        SDL_Rect band{0, 0, Screen::kWidth, noticeH_ + 40};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 20, 20, 28, static_cast<Uint8>(200 * alpha));
        SDL_RenderFillRect(renderer_, &band);
        SDL_SetTextureAlphaMod(noticeTexture_, static_cast<Uint8>(255 * alpha));
        SDL_Rect dst{(Screen::kWidth - noticeW_) / 2, 20, noticeW_, noticeH_};
        SDL_RenderCopy(renderer_, noticeTexture_, nullptr, &dst);
    }

    // Reads SDL's last error, so call it right after the SDL call that failed. It returns false so
    // that Init can return its result directly.
    static bool Fail(std::string* error, const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    }

    // With a logical size set, SDL hands mouse positions in canvas pixels (top left origin);
    // ours have the origin at the bottom left.
    static Vec2 LogicalToScreen(float x, float y) { return {x, Screen::kHeight - y}; }

    // Maps SDL's finger ids to pointer slots 1..10, slot 0 being the mouse. Entries store id + 1,
    // so 0 can mean a free slot even when a finger's id is 0. Gives -1 when the finger is unknown
    // and create is false, or when no slot is free.
    int FingerSlot(SDL_FingerID id, bool create) {
        for (size_t i = 1; i < fingers_.size(); ++i)
            if (fingers_[i] == id + 1) return static_cast<int>(i);
        if (!create) return -1;
        for (size_t i = 1; i < fingers_.size(); ++i)
            if (fingers_[i] == 0) {
                fingers_[i] = id + 1;
                return static_cast<int>(i);
            }
        return -1;
    }

    void OpenController(int index) {
        if (!SDL_IsGameController(index)) return;
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // Instance ids stay with a device while it is connected, whereas the index can shift as
        // others come and go, so the ids tell whether it is already open.
        for (auto* c : controllers_)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
        if (SDL_GameController* c = SDL_GameControllerOpen(index)) controllers_.push_back(c);
    }

    std::string notice_;
    // SDL's millisecond count when the notice was first drawn; 0 means it has not been drawn yet.
    uint64_t noticeShown_ = 0;
    SDL_Texture* noticeTexture_ = nullptr;
    int noticeW_ = 0, noticeH_ = 0;
    bool headless_ = true;
    bool ttf_ = false;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = true;
    bool firstFramePresented_ = false;
    double presentMs_ = 0;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::vector<SDL_GameController*> controllers_;
    // Indexed by pointer slot, so the size has to match kPointers in Input.cpp; element 0 stays
    // unused.
    std::array<SDL_FingerID, 11> fingers_{};
};

}  // namespace

// Opens nothing yet: the window and renderer are made in Init, which can report a failure.
std::unique_ptr<Presenter> CreatePresenter() { return std::make_unique<SdlPresenter>(); }

}  // namespace ts
