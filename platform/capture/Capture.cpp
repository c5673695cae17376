/*
 * Turns drawn frames and render textures into pictures in memory, and those into PNG or JPG files
 * or PNG bytes. Screenshot requests wait in a queue until RunPending draws one frame for the whole
 * batch, writes it under each requested name and reports to the callbacks. Sharing a screen is a
 * screenshot request that also remembers the path. The queues, the data folder and the last shared
 * path are process-wide and have no lock. The data folder must be set before a picture can be
 * written into it.
 */
#include "platform/capture/Capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"

namespace fs = std::filesystem;

namespace ts {

// ---- CapturedImage -------------------------------------------------------------------------

CapturedImage::~CapturedImage() {
    if (surface_) SDL_FreeSurface(surface_);
}

CapturedImage& CapturedImage::operator=(CapturedImage&& o) noexcept {
    // Without this test, assigning an image to itself would free its own pixels. The source is
    // left empty so that its destructor does not free the surface a second time.
    if (this != &o) {
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = o.surface_;
        o.surface_ = nullptr;
    }
    return *this;
}

int CapturedImage::width() const { return surface_ ? surface_->w : 0; }
int CapturedImage::height() const { return surface_ ? surface_->h : 0; }

Color CapturedImage::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Expects four bytes per pixel in the order R, G, B, A. Rows are stepped by pitch because they
    // may be padded: with a pitch of 400, pixel (3, 2) starts at byte 2 * 400 + 3 * 4 = 812.
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool CapturedImage::Save(const fs::path& file, ImageFormat format, std::string* error, int jpgQuality) const {
    if (!surface_) {
        if (error) *error = "no image to write";
        return false;
    }
    // Written beside the target, then renamed: a failed write never leaves half a picture.
    fs::path part = file;
    part += ".part";
    // The temporary name ends in .part, so the encoder is chosen by the format argument and not by
    // the extension. JPG quality is forced into 1..100 (0 becomes 1); PNG ignores it.
    int rc = format == ImageFormat::PNG ? IMG_SavePNG(surface_, part.c_str())
                                        : IMG_SaveJPG(surface_, part.c_str(), std::clamp(jpgQuality, 1, 100));
    std::error_code ec;
    if (rc != 0) {
        if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
        fs::remove(part, ec);
        return false;
    }
    fs::rename(part, file, ec);
    if (ec) {
        if (error) *error = "cannot write " + file.string() + ": " + ec.message();
        // Overwrites ec, so the message above has to be built first.
        fs::remove(part, ec);
        return false;
    }
    return true;
}

namespace {
// An SDL_RWops that appends what is written to a byte vector.
size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t num) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * num);
    // SDL expects the number of items written here, not the number of bytes.
    return num;
}
Sint64 VectorSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size()); }
// The stream can only grow, so a seek moves nothing and reports the end. Asking SDL for the
// position therefore gives the bytes written so far.
Sint64 VectorSeek(SDL_RWops* rw, Sint64, int) { return VectorSize(rw); }
size_t VectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int VectorClose(SDL_RWops* rw) {
    // Frees the stream object alone; the vector belongs to EncodePNG's caller.
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

bool CapturedImage::EncodePNG(std::vector<uint8_t>& out, std::string* error) const {
    out.clear();
    if (!surface_) {
        if (error) *error = "no image to encode";
        return false;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        if (error) *error = "out of memory";
        return false;
    }
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = VectorRead;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    // The 1 hands rw over to the encoder, which closes it through VectorClose, so it must not be
    // freed again here.
    if (IMG_SavePNG_RW(surface_, rw, 1) != 0) {
        if (error) *error = std::string("cannot encode PNG: ") + IMG_GetError();
        // Drops whatever was encoded before the failure, so the caller never sees part of a
        // picture.
        out.clear();
        return false;
    }
    return true;
}

// ---- ScreenCapture -------------------------------------------------------------------------

namespace {
struct Pending {
    std::string file;
    std::function<void(const CaptureResult&)> done;
};
struct CaptureState {
    fs::path dataDir;
    std::vector<Pending> pending;
    // The batch being served. It is apart from pending because a callback may add a request, and
    // growing the list under RunPending's loop would invalidate it.
    std::vector<Pending> running;
    std::string lastShared;
};
CaptureState& C() {
    static CaptureState c;
    return c;
}

std::string Lower(std::string_view s) {
    std::string o(s);
    for (auto& ch : o) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return o;
}
}  // namespace

// Accepts a bare name of 1 to 128 bytes with a known picture extension in either case: "a.PNG"
// passes, while "shots/a.png" fails on the slash and "a..png" on the double dot.
bool ScreenCapture::IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char ch : name) {
        // As a signed char, the bytes of a UTF-8 letter would be negative and fail the control
        // character test below.
        auto u = static_cast<unsigned char>(ch);
        if (ch == '/' || ch == '\\' || ch == ':' || u < 32 || u == 127) return false;
    }
    if (name.find("..") != std::string_view::npos) return false;
    std::string l = Lower(name);
    auto ends = [&](const char* ext) {
        size_t n = std::char_traits<char>::length(ext);
        return l.size() > n && l.compare(l.size() - n, n, ext) == 0;
    };
    return ends(".png") || ends(".jpg") || ends(".jpeg");
}

ImageFormat ScreenCapture::FormatOf(std::string_view name) {
    std::string l = Lower(name);
    // Whatever does not end in .png counts as JPG, so the name should have passed IsSafeFileName
    // first.
    return (l.size() >= 4 && l.compare(l.size() - 4, 4, ".png") == 0) ? ImageFormat::PNG : ImageFormat::JPG;
}

void ScreenCapture::SetDataDir(fs::path dir) { C().dataDir = std::move(dir); }
const fs::path& ScreenCapture::DataDir() { return C().dataDir; }

void ScreenCapture::CaptureScreenshot(std::string_view fileName, std::function<void(const CaptureResult&)> done) {
    if (!IsSafeFileName(fileName)) {
        CaptureResult r;
        r.error = "refused capture file name \"" + std::string(fileName) +
                  "\" (a plain name ending in .png, .jpg or .jpeg, written into the data folder)";
        Log::Warning(r.error);
        // A refused name is reported at once, inside this call; an accepted one is reported later
        // from RunPending.
        if (done) done(r);
        return;
    }
    C().pending.push_back({std::string(fileName), std::move(done)});
}

bool ScreenCapture::pending() { return !C().pending.empty(); }

CapturedImage ScreenCapture::CaptureFrame(World& world, std::string* error) {
    FrameRenderer* fr = FrameRenderer::Live();
    if (!fr) {
        if (error) *error = "no renderer to capture from";
        return {};
    }
    // Draws the world anew before reading, so the picture shows its state at this moment.
    fr->DrawFrame(world);
    return fr->ReadFrame(error);
}

CapturedImage ScreenCapture::CropScaled(const CapturedImage& image, int x, int y, int w, int h, int outW, int outH,
                                        std::string* error) {
    SDL_Surface* src = image.surface();
    // The part may touch the edge but not cross it: in a picture 100 wide, x = 60 allows w = 40
    // and refuses 41.
    if (!src || w <= 0 || h <= 0 || outW <= 0 || outH <= 0 || x < 0 || y < 0 || x + w > src->w || y + h > src->h) {
        if (error) *error = "the part to cut is outside the picture";
        return {};
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        if (error) *error = SDL_GetError();
        return {};
    }
    SDL_Rect from{x, y, w, h};
    SDL_Rect to{0, 0, outW, outH};
    // Copies alpha as it is; blending would mix translucent pixels with the empty target.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(src, &from, out, &to) != 0) {
        if (error) *error = SDL_GetError();
        SDL_FreeSurface(out);
        return {};
    }
    // The returned image now owns the surface and frees it.
    return CapturedImage(out);
}

CapturedImage ScreenCapture::RenderCamera(World& world, Camera& camera, RenderTexture& target, std::string* error) {
    FrameRenderer* fr = FrameRenderer::Live();
    if (!fr) {
        if (error) *error = "no renderer to capture from";
        return {};
    }
    if (!fr->DrawCameraToTexture(world, camera, target, error)) return {};
    return fr->ReadTexture(target, error);
}

// Reads what the texture already holds, without drawing; RenderCamera draws into it first.
CapturedImage ScreenCapture::ReadRenderTexture(RenderTexture& target, std::string* error) {
    FrameRenderer* fr = FrameRenderer::Live();
    if (!fr) {
        if (error) *error = "no renderer to capture from";
        return {};
    }
    return fr->ReadTexture(target, error);
}

bool ScreenCapture::WriteToDataDir(const CapturedImage& image, std::string_view fileName, std::string* error,
                                   fs::path* written) {
    if (!IsSafeFileName(fileName)) {
        if (error) *error = "refused capture file name \"" + std::string(fileName) + "\"";
        return false;
    }
    const fs::path& dir = DataDir();
    if (dir.empty()) {
        if (error) *error = "no data folder to write captures into";
        return false;
    }
    std::error_code ec;
    // The result is not checked here: if the folder cannot be made, Save fails and gives the
    // error.
    fs::create_directories(dir, ec);
    fs::path file = dir / std::string(fileName);
    if (!image.Save(file, FormatOf(fileName), error)) return false;
    if (written) *written = file;
    return true;
}

void ScreenCapture::RunPending(World& world) {
    CaptureState& c = C();
    if (c.pending.empty()) return;
    // Callbacks may ask for more captures; those run at the end of the next tick.
    c.running.swap(c.pending);
    CapturedImage frame;
    std::string frameError;
    bool drawn = false;
    for (auto& p : c.running) {
        if (!drawn) {
            frame = CaptureFrame(world, &frameError);
            // Set even when the capture failed, so the rest of the batch gets the same error and
            // no second draw.
            drawn = true;
        }
        CaptureResult r;
        fs::path written;
        if (frame.empty()) r.error = frameError;
        else if (WriteToDataDir(frame, p.file, &r.error, &written)) {
            r.ok = true;
            r.path = written.string();
        }
        if (!r.ok) Log::Warning("screen capture " + p.file + ": " + r.error);
        // Runs on success and on failure; on success the file already has its final name.
        if (p.done) p.done(r);
    }
    // Must be empty before the next swap, or served requests would go back into pending.
    c.running.clear();
}

// ---- ShareService --------------------------------------------------------------------------

void ShareService::ShareScreen(std::string_view fileName, Vec2 anchor, std::function<void(const CaptureResult&)> onComplete) {
    (void)anchor;  // a phone anchors its share popover here; the desktop sheet has none
    ScreenCapture::CaptureScreenshot(fileName, [cb = std::move(onComplete)](const CaptureResult& r) {
        if (r.ok) {
            // Stored before the callback runs, so the callback can already read lastSharedPath. A
            // failed share keeps the earlier path.
            C().lastShared = r.path;
            Log::Info("shared image saved to " + r.path);
        }
        if (cb) cb(r);
    });
}

const std::string& ShareService::lastSharedPath() { return C().lastShared; }

}  // namespace ts
