#pragma once
// Screen capture, image encoding and the desktop share service.
//
// The game names capture files; they are always written into the data folder (--data-dir).
// A name with a path separator, "..", or an extension other than .png / .jpg / .jpeg is
// refused. A failed write returns (or reports) an error message, releases everything it held
// and never stops the game.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace ts {

class Camera;
class RenderTexture;
class World;

enum class ImageFormat { PNG, JPG };

// Pixels read back from a frame or a render texture (RGBA, 8 bits per channel).
class CapturedImage {
public:
    CapturedImage() = default;
    explicit CapturedImage(SDL_Surface* adopt) : surface_(adopt) {}
    ~CapturedImage();
    CapturedImage(CapturedImage&& o) noexcept : surface_(o.surface_) { o.surface_ = nullptr; }
    CapturedImage& operator=(CapturedImage&& o) noexcept;
    CapturedImage(const CapturedImage&) = delete;
    CapturedImage& operator=(const CapturedImage&) = delete;

    bool empty() const { return surface_ == nullptr; }
    int width() const;
    int height() const;
    Color Pixel(int x, int y) const;   // y from the top
    SDL_Surface* surface() const { return surface_; }

    // Writes to a full path (the caller chose it); false with *error.
    bool Save(const std::filesystem::path& file, ImageFormat format, std::string* error, int jpgQuality = 90) const;
    bool EncodePNG(std::vector<uint8_t>& out, std::string* error) const;

private:
    SDL_Surface* surface_ = nullptr;
};

struct CaptureResult {
    bool ok = false;
    std::string path;    // the file written
    std::string error;
};

class ScreenCapture {
public:
    static bool IsSafeFileName(std::string_view name);
    static ImageFormat FormatOf(std::string_view name);   // by extension
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();

    // Captures the frame at the end of this tick (the UI included) into DATA/fileName; `done`
    // gets the outcome once written (right away for a refused name).
    static void CaptureScreenshot(std::string_view fileName, std::function<void(const CaptureResult&)> done = {});
    static bool pending();

    // Draws the current frame now and returns its pixels (empty with *error when no renderer).
    static CapturedImage CaptureFrame(World& world, std::string* error);
    // Draws `camera` into `target` now, or reads `target` as the camera last drew it.
    static CapturedImage RenderCamera(World& world, Camera& camera, RenderTexture& target, std::string* error);
    static CapturedImage ReadRenderTexture(RenderTexture& target, std::string* error);
    // The part (x, y, w, h in pixels, y from the top) of `image` scaled to outW x outH (a card
    // of a fixed size cut from a frame of any size); empty with *error when it is outside.
    static CapturedImage CropScaled(const CapturedImage& image, int x, int y, int w, int h, int outW, int outH,
                                    std::string* error);

    // Writes into the data folder under a game-chosen name; the written path in *written.
    static bool WriteToDataDir(const CapturedImage& image, std::string_view fileName, std::string* error,
                               std::filesystem::path* written = nullptr);

    // The media system runs the captures asked for during a tick after its late work.
    static void RunPending(World& world);
};

// The desktop share sheet: writes the capture into the data folder, logs and returns its path.
// Nothing is sent anywhere.
class ShareService {
public:
    // Captures the frame at the end of this tick and "shares" it; `anchor` (the last touch, for
    // a popover) is accepted and unused on desktop.
    static void ShareScreen(std::string_view fileName, Vec2 anchor, std::function<void(const CaptureResult&)> onComplete);
    static const std::string& lastSharedPath();
};

}  // namespace ts
