/*
 * Turns images into textures at stepped heights and keeps them by image, height, variant and blur
 * radius. Get looks a key up and on a miss calls Request, which makes the texture at once or
 * queues a job for the workers. Workers run Make, which handles pixels but not the renderer;
 * Upload then passes finished jobs to Install, which fills the entry. mutex_ guards the queue, the
 * done list, the in-flight count and the stop and hold flags. Entries, pages and the half-uploaded
 * texture are used without it, so they belong to the calling thread.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ImageAsset.h"

namespace ts {

namespace {
// Raster height of bucket 0; smaller requests are rounded up to it.
constexpr int kMinBucket = 16;
// The canvas is 1920 x 1080: art drawn bigger than the screen is backdrop (sky, haze, skylines)
// whose detail is coarse, and a raster twice the screen's width holds all of it.
constexpr int kMaxSide = 2048;
constexpr int kStepsPerOctave = 2;  // raster heights go up in steps of 2^(1/2), about 1.41x
constexpr double kSyncBudgetMs = 3.0;  // small rasters made at once per frame in a window
// Pixel count, not bytes: up to this area an image may be rastered inside Get while a window is
// running.
constexpr int kSmallArea = 192 * 192;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Bits 0-15 hold the radius, 16 and up the variant, 24-39 the height and 40 and up the asset.
// Masking height and radius keeps them from spilling into their neighbours.
uint64_t Key(uint32_t asset, int height, TexVariant v, int param) {
    return (static_cast<uint64_t>(asset) << 40) | (static_cast<uint64_t>(height & 0xffff) << 24) |
           (static_cast<uint64_t>(v) << 16) | static_cast<uint64_t>(param & 0xffff);
}

// Rounds up, so a raster is not stretched to reach its bucket: 100 px gives 2 x log2(6.25) = 5.29,
// so bucket 6, which is 128 px. The small subtraction keeps an exact power such as 32 in its own
// bucket despite float error. The negated test also sends NaN to bucket 0.
int BucketIndexFor(float px) {
    if (!(px > kMinBucket)) return 0;
    return static_cast<int>(std::ceil(kStepsPerOctave * std::log2(std::min(px, 65536.0f) / kMinBucket) - 1e-4));
}

int BucketToHeight(int k) {
    return static_cast<int>(std::lround(kMinBucket * std::pow(2.0, static_cast<double>(k) / kStepsPerOctave)));
}

// Steps by pitch rather than width x 4, because SDL may pad its rows.
uint8_t* Row(SDL_Surface* s, int y) { return static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch; }

// One running-sum box pass over `n` samples spaced by `stride` (floats, 4 channels).
void BoxLine(float* data, int n, int stride, int r, std::vector<float>& tmp) {
    // Results go to a side buffer because the running sum still has to subtract original samples
    // that lie behind the current one. The caller passes the same buffer for line after line to
    // save allocations.
    tmp.resize(static_cast<size_t>(n) * 4);
    float acc[4] = {0, 0, 0, 0};
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    // Samples beyond the line count as transparent, so a shape that touches the border fades
    // there.
    auto at = [&](int i) -> const float* {
        static const float zero[4] = {0, 0, 0, 0};
        return (i < 0 || i >= n) ? zero : data + static_cast<ptrdiff_t>(i) * stride;
    };
    // Fills the window for sample 0, from -r to r. After that a step costs one addition and one
    // subtraction, whatever the radius.
    for (int i = -r; i <= r; ++i)
        for (int c = 0; c < 4; ++c) acc[c] += at(i)[c];
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 4; ++c) tmp[static_cast<size_t>(i) * 4 + c] = acc[c] * inv;
        const float* add = at(i + r + 1);
        const float* sub = at(i - r);
        for (int c = 0; c < 4; ++c) acc[c] += add[c] - sub[c];
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) data[static_cast<ptrdiff_t>(i) * stride + c] = tmp[static_cast<size_t>(i) * 4 + c];
}
}  // namespace

// Side of a square atlas page in pixels; Place divides by it to get texture coordinates.
constexpr int kPage = 2048;
// A texture of its own over 1 MiB (a backdrop) is uploaded in bands of rows of about 256 KiB,
// so that one frame's upload budget is not blown by a single picture.
constexpr long kBandBytes = 256 << 10;
constexpr long kBandedBytes = 4 * kBandBytes;
// An image with a longer side than this gets a texture of its own instead of a place on a page.
constexpr int kAtlasMax = 512;
constexpr int kGutter = 2;  // transparent pixels around each image, so filtering never bleeds

// The workers are joined before anything is freed, since one may still be inside Make with a job
// of its own. That job lands in done_ and is dropped from there.
TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
    auto drop = [](Job* j) {
        for (auto& o : j->outputs)
            if (o.surface) SDL_FreeSurface(o.surface);
        delete j;
    };
    for (Job* j : queue_) drop(j);
    for (Job* j : done_) drop(j);
    if (installing_) drop(installing_);
    if (partial_) SDL_DestroyTexture(partial_);
    for (auto& [k, e] : entries_) {
        // An atlas page is shared by many entries and is destroyed once, with pages_ below; here
        // only textures owned by a single entry go.
        bool shared = false;
        for (auto& p : pages_) shared = shared || p.texture == e.info.texture;
        if (e.info.texture && !shared) SDL_DestroyTexture(e.info.texture);
    }
    for (auto& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

// Packs images left to right on shelves, and a shelf is as high as its tallest image. Returns
// false when the image is too big or a page or padded copy cannot be made; the caller then gives
// it its own texture. The surface s stays the caller's.
bool TextureCache::Place(SDL_Surface* s, TexInfo& out) {
    const int w = s->w + 2 * kGutter, h = s->h + 2 * kGutter;
    if (s->w > kAtlasMax || s->h > kAtlasMax) return false;
    Page* page = nullptr;
    for (auto& p : pages_) {
        if (p.x + w > kPage) {  // next shelf
            p.shelfY += p.shelfH;
            p.shelfH = 0;
            p.x = 0;
        }
        // A taller image may still raise the current shelf, as long as the shelf then ends within
        // the page.
        if (p.shelfY + std::max(p.shelfH, h) <= kPage) {
            page = &p;
            break;
        }
    }
    if (!page) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPage, kPage);
        if (!t) return false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        pages_.push_back({t, 0, 0, 0});
        page = &pages_.back();
    }
    SDL_Surface* framed = Pad(s, kGutter);
    if (!framed) return false;
    SDL_Rect r{page->x, page->shelfY, w, h};
    SDL_UpdateTexture(page->texture, &r, framed->pixels, framed->pitch);
    SDL_FreeSurface(framed);
    out.texture = page->texture;
    // The coordinates leave the gutter out: a 100 px wide image at the left of a page runs from
    // 2/2048 to 102/2048.
    out.u0 = static_cast<float>(r.x + kGutter) / kPage;
    out.v0 = static_cast<float>(r.y + kGutter) / kPage;
    out.u1 = static_cast<float>(r.x + kGutter + s->w) / kPage;
    out.v1 = static_cast<float>(r.y + kGutter + s->h) / kPage;
    page->x += w;
    page->shelfH = std::max(page->shelfH, h);
    // Release counts this down. Room on a page is not reused image by image; it comes back when
    // the count reaches 0 and the whole page is destroyed.
    ++page->live;
    return true;
}

// Frees the texture but leaves the entry in place, with a pointer that is no longer valid, so the
// caller must erase the entry right after.
void TextureCache::Release(const Entry& e) {
    SDL_Texture* t = e.info.texture;
    if (!t) return;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].texture != t) continue;
        if (--pages_[i].live <= 0) {
            SDL_DestroyTexture(t);
            pages_.erase(pages_.begin() + static_cast<ptrdiff_t>(i));
        }
        return;
    }
    SDL_DestroyTexture(t);
}

// Moving the frame on first gives earlier uses a strictly smaller number than sceneStart_, which
// is what DropOtherScenes compares.
void TextureCache::BeginScene() { sceneStart_ = ++frame_; }

void TextureCache::DropOtherScenes() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        // Pending entries stay, because a job still on its way looks its entry up in Install.
        // Failed ones may go, which lets a later Get try the image again.
        if (e.state != State::Pending && e.lastUsed < sceneStart_) {
            Release(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
// A raster height kept within the cap on its longer side.
int Capped(const ImageAsset& a, int h, int maxSide) {
    // A 4:1 image asked for at height 1024 with a cap of 2048 would be 4096 wide, so its height
    // becomes 512. For tall images the clamp below does the capping.
    float aspect = static_cast<float>(a.width) / static_cast<float>(a.height);
    if (h * aspect > maxSide) h = static_cast<int>(maxSide / aspect);
    return std::clamp(h, 1, maxSide);
}
}  // namespace

// A bitmap has one size, its own, whatever is asked for. For vector art a maxSide of 0 or less
// means kMaxSide.
int TextureCache::BucketHeight(const ImageAsset& a, float pixelHeight, int maxSide) {
    if (!a.vector) return a.height;
    if (maxSide <= 0) maxSide = kMaxSide;
    return Capped(a, BucketToHeight(BucketIndexFor(pixelHeight)), maxSide);
}

// Affects later calls of Get; textures already made stay under the heights they were made for. A
// scale that is not finite counts as 1.
void TextureCache::SetRasterScale(float scale) {
    scale_ = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
}

int TextureCache::MaxSide() const {
    return std::max(256, static_cast<int>(std::lround(kMaxSide * scale_)));
}

// Merges nearly equal radii so that they share a texture: 12 becomes 11 and 30 becomes 32. Up to 4
// px the radius is kept exact, and negative values become 0.
int TextureCache::QuantiseRadius(int px) {
    if (px <= 4) return std::max(px, 0);
    constexpr double kRadiusSteps = 4;  // per octave: neighbours differ by about 19%
    double steps = std::round(std::log2(static_cast<double>(px)) * kRadiusSteps);
    return static_cast<int>(std::lround(std::pow(2.0, steps / kRadiusSteps)));
}

// Radius 12 at height 256 gives 4, so Request rasters 64 px high and blurs by 3. At height 100 the
// same radius gives 2, because 100 / 4 would fall below 32.
int TextureCache::ShrinkFor(int radiusPx, int height) {
    // A blur of r pixels leaves no detail finer than about r: the copy is as good made that many
    // times smaller (keeping 3 px of radius), whatever its size, and far quicker to filter.
    // Small copies keep 32 px of height so that their outline holds against the sky.
    int shrink = 1;
    while (shrink < 8 && radiusPx / (shrink * 2) >= 3 && height / (shrink * 2) >= 32) shrink *= 2;
    return shrink;
}

void TextureCache::BoxBlur(SDL_Surface* s, int radius) {
    if (radius <= 0 || !s) return;
    const int w = s->w, h = s->h;
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = Row(s, y);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            float a = p[3] / 255.0f;
            float* q = &px[(static_cast<size_t>(y) * w + x) * 4];
            // Colours are multiplied by alpha before averaging; otherwise the hidden colour of
            // transparent pixels would bleed into the edges.
            q[0] = p[0] / 255.0f * a; q[1] = p[1] / 255.0f * a; q[2] = p[2] / 255.0f * a; q[3] = a;
        }
    }
    // Three box passes approximate a Gaussian of sigma ~ radius.
    int r = std::max(1, static_cast<int>(std::lround(radius / 1.73)));
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        // Rows and then columns make a square box. For a column, the stride from one sample to the
        // next is a whole row of w x 4 floats.
        for (int y = 0; y < h; ++y) BoxLine(&px[static_cast<size_t>(y) * w * 4], w, 4, r, tmp);
        for (int x = 0; x < w; ++x) BoxLine(&px[static_cast<size_t>(x) * 4], h, w * 4, r, tmp);
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* row = Row(s, y);
        for (int x = 0; x < w; ++x) {
            const float* q = &px[(static_cast<size_t>(y) * w + x) * 4];
            uint8_t* p = row + x * 4;
            float a = q[3];
            // Turns the colour back to straight alpha. Where almost nothing is left the division
            // would blow up, so the colour is set to black.
            if (a > 1e-5f) {
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(q[c] / a, 0.0f, 1.0f) * 255.0f + 0.5f);
            } else {
                p[0] = p[1] = p[2] = 0;
            }
            p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

// The crop is a fraction of this surface, blur margin included and atlas position left out. It
// starts as the whole image, which is what an empty surface keeps.
void TextureCache::MeasureContent(const SDL_Surface* s, TexInfo& info) {
    info.cropX0 = info.cropY0 = 0;
    info.cropX1 = info.cropY1 = 1;
    info.opaque = false;
    if (!s || s->w <= 0 || s->h <= 0) return;
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    bool opaque = true;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x) {
            const uint8_t a = row[x * 4 + 3];
            if (a != 255) opaque = false;
            if (a == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        if (y0 > y) y0 = y;
        y1 = y;
    }
    info.opaque = opaque;
    if (x1 < 0) {  // nothing but transparent pixels
        info.cropX0 = info.cropX1 = info.cropY0 = info.cropY1 = 0;
        return;
    }
    // One transparent pixel kept on each side: a filtered sample at the crop's edge reads the
    // same pixels it did before.
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    info.cropX0 = static_cast<float>(std::max(0, x0 - 1)) / w;
    // x1 is the last used column, so +1 makes it an exclusive end and +1 more adds the spare
    // pixel. With columns 10 to 89 used out of 100, the crop runs from 0.09 to 0.91.
    info.cropX1 = static_cast<float>(std::min(s->w, x1 + 2)) / w;
    info.cropY0 = static_cast<float>(std::max(0, y0 - 1)) / h;
    info.cropY1 = static_cast<float>(std::min(s->h, y1 + 2)) / h;
}

// Returns a new surface with m transparent pixels on each side, or null on failure. It does not
// free s. Rows are copied singly because the two pitches differ.
SDL_Surface* TextureCache::Pad(SDL_Surface* s, int m) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w + 2 * m, s->h + 2 * m, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    for (int y = 0; y < s->h; ++y) std::copy_n(Row(s, y), s->w * 4, Row(out, y + m) + m * 4);
    return out;
}

// Alpha is left alone, so soft edges survive.
void TextureCache::ToSilhouette(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        uint8_t* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
}

void TextureCache::ToGlowMask(SDL_Surface* s, int radius) {
    const int w = s->w, h = s->h;
    // The original alpha is saved first, because the blur overwrites it in place and both values
    // are needed below.
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = Row(s, y)[x * 4 + 3];
    // Blur a white copy: how much of the neighbourhood is inside the shape.
    ToSilhouette(s);
    BoxBlur(s, radius);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = Row(s, y);
        for (int x = 0; x < w; ++x) {
            // Outside the shape inside is 0, so the glow stays within it and needs no margin. A
            // solid pixel with around 0.5 gives 1.1, clamped to 1; deeper in, with around 0.9, it
            // gives 0.22.
            float inside = alpha[static_cast<size_t>(y) * w + x] / 255.0f;
            float around = row[x * 4 + 3] / 255.0f;
            // Strongest at the edge (around ~ 0.5), fading to nothing deeper than the radius.
            float g = std::clamp(inside * (1.0f - around) * 2.2f, 0.0f, 1.0f);
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<uint8_t>(g * 255.0f + 0.5f);
        }
    }
}


namespace {
uint64_t KeyOf(uint32_t asset, int height, TexVariant v, int radius) { return Key(asset, height, v, radius); }
}  // namespace

// Runs on a worker without the lock, or on the calling thread for a job made at once, so it must
// touch nothing but the job. If the raster fails, the outputs keep a null surface and Install
// marks their entries as failed.
void TextureCache::Make(Job& job) {
    const auto t0 = Clock::now();
    SDL_Surface* base = job.asset->Rasterise(job.rasterHeight);
    for (size_t i = 0; i < job.outputs.size(); ++i) {
        Output& o = job.outputs[i];
        if (!base) break;
        // The last texture takes the raster itself; the others a copy of it.
        SDL_Surface* s = i + 1 == job.outputs.size() ? base : SDL_DuplicateSurface(base);
        // The output now owns the raster; clearing base prevents a second free at the end.
        if (s == base) base = nullptr;
        if (!s) continue;
        // Room for the blur on each side: radius 10 becomes three passes of 6, which reach 18 px,
        // within the 20 added here. Install repeats this formula and the two must agree.
        const int margin = o.radius > 0 && o.variant != TexVariant::Glow ? o.radius * 2 : 0;  // room to spread
        if (margin > 0) {
            SDL_Surface* p = Pad(s, margin);
            SDL_FreeSurface(s);
            s = p;
            if (!s) continue;
        }
        if (o.variant == TexVariant::Silhouette) ToSilhouette(s);
        if (o.variant == TexVariant::Glow) ToGlowMask(s, std::max(1, o.radius));
        else if (o.radius > 0) BoxBlur(s, o.radius);
        // Measured last, since padding and blur both change which pixels are used.
        MeasureContent(s, o.content);
        o.surface = s;
    }
    if (base) SDL_FreeSurface(base);
    job.ms = MsSince(t0);
}

// Takes over the surface and made, and frees them if the entry is gone. It creates textures, so it
// must run on the renderer's thread. The caller has to clear o.surface afterwards.
void TextureCache::Install(const Job& job, const Output& o, SDL_Texture* made) {
    auto it = entries_.find(o.key);
    if (it == entries_.end()) {
        if (o.surface) SDL_FreeSurface(o.surface);
        if (made) SDL_DestroyTexture(made);
        return;
    }
    Entry& e = it->second;
    TexInfo info = o.content;
    if (SDL_Surface* s = o.surface) {
        const int margin = o.radius > 0 && o.variant != TexVariant::Glow ? o.radius * 2 : 0;
        // Made-smaller copies keep textures of their own, drawn over their whole area.
        if (made) info.texture = made;
        else if (o.shrink > 1 || !Place(s, info)) info.texture = SDL_CreateTextureFromSurface(renderer_, s);
        // Sizes in the pixels of the size asked for, as if it had not been made smaller.
        info.width = s->w * o.shrink;
        info.height = s->h * o.shrink;
        int contentW = s->w - 2 * margin, contentH = s->h - 2 * margin;
        // The margin as a share of the image without it: a margin of 10 around 100 px of content
        // gives 0.1.
        info.padX = contentW > 0 ? static_cast<float>(margin) / contentW : 0;
        info.padY = contentH > 0 ? static_cast<float>(margin) / contentH : 0;
        Log::Info("raster " + e.asset->name + " " + std::to_string(s->w) + "x" + std::to_string(s->h) +
                  (o.radius > 0 ? " radius " + std::to_string(o.radius) : std::string()) + " (1/" +
                  std::to_string(o.shrink) + "): " + std::to_string(static_cast<int>(job.ms + 0.5)) + " ms");
        SDL_FreeSurface(s);
    }
    // A failed raster ends here too, as it has no surface. The entry stays as Failed, so Get
    // returns null rather than trying again on each call.
    if (!info.texture) {
        Log::Warning("cannot make a texture of " + e.asset->file.string() + ": " + SDL_GetError());
        e.state = State::Failed;
        return;
    }
    // These coordinates mark a texture of its own, because an atlas image starts after its gutter
    // and so has u0 above 0. Pages got their modes when they were created.
    if (info.u0 == 0 && info.u1 == 1) {
        SDL_SetTextureBlendMode(info.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(info.texture, SDL_ScaleModeLinear);
    }
    e.info = info;
    e.state = State::Ready;
}

void TextureCache::StartWorkers() {
    if (!workers_.empty()) return;
    unsigned hw = std::thread::hardware_concurrency();
    // Leaves one core to the calling thread: 4 cores give 3 workers, 8 or more are limited to 6.
    // An unknown count, reported as 0, gives 1.
    unsigned n = std::clamp(hw > 1 ? hw - 1 : 1u, 1u, 6u);
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void TextureCache::SetCollecting(bool on) {
    collecting_ = on;
    {
        // While gathering, jobs wait in the queue, so that every variant of an image at one size
        // joins the same job before a worker takes it.
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock because the workers read it in their wait condition.
        holdQueue_ = on;
    }
    if (!on) wake_.notify_all();
}

void TextureCache::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Stopping wins over queued work; the destructor frees what is left in the queue.
        wake_.wait(lock, [this] { return stop_ || (!queue_.empty() && !holdQueue_); });
        if (stop_) return;
        Job* job = queue_.front();
        queue_.pop_front();
        job->started = true;
        // The job has left queue_, so Request can no longer add outputs to it, and Make can read
        // them without the lock.
        lock.unlock();
        Make(*job);
        lock.lock();
        done_.push_back(job);
        // Done in the same locked section as the push, so Finish cannot see the job missing from
        // both counts and return too early.
        --inFlight_;
        doneCv_.notify_all();
    }
}

// Puts a Pending entry under the key before any work starts, so that further calls of Get find it
// and do not ask twice.
void TextureCache::Request(const ImageAsset& a, uint64_t key, int height, TexVariant v, int radius, bool now) {
    Entry& e = entries_[key];
    e.lastUsed = frame_;
    e.asset = &a;
    e.height = height;
    e.variant = v;
    e.radius = radius;
    e.state = State::Pending;
    Output o;
    o.key = key;
    o.variant = v;
    // Blurred copies are made smaller by their radius; glow masks keep their edge and are made
    // smaller only when big.
    o.shrink = radius > 0 && a.vector && (v != TexVariant::Glow || height >= 1024) ? ShrinkFor(radius, height) : 1;
    // The radius shrinks with the raster, so the blur looks the same once drawn at full size: 12
    // at a shrink of 4 becomes 3.
    o.radius = radius > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(radius) / o.shrink))) : 0;
    const int rasterHeight = a.vector ? std::max(1, height / o.shrink) : height;
    ++rasterisations_;
    if (now) {
        const auto t0 = Clock::now();
        Job job;
        job.asset = &a;
        job.rasterHeight = rasterHeight;
        job.outputs.push_back(o);
        Make(job);
        Install(job, job.outputs.front());
        // Only with async_ on does the time count towards the frame's budget, which Get checks
        // before it makes another small raster at once.
        if (async_) {
            syncSpentMs_ += MsSince(t0);
            ++nowThisFrame_;
        }
        return;
    }
    StartWorkers();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Variants of one image at one raster size share the rasterisation.
        for (Job* j : queue_)
            if (j->asset == &a && j->rasterHeight == rasterHeight) {
                j->outputs.push_back(o);
                // The job it joined has already been counted.
                --rasterisations_;
                return;
            }
        Job* job = new Job;
        job->asset = &a;
        job->rasterHeight = rasterHeight;
        job->outputs.push_back(o);
        queue_.push_back(job);
        ++inFlight_;
    }
    wake_.notify_one();
}

const TexInfo* TextureCache::Fallback(const ImageAsset& a, TexVariant v, int radius, int height) const {
    const Entry* best = nullptr;
    int bestScore = 0;
    for (const auto& [k, e] : entries_) {
        if (e.asset != &a || e.variant != v || e.state != State::Ready || (e.radius > 0) != (radius > 0)) continue;
        // The nearest size, a larger one before a smaller one.
        int score = e.height >= height ? e.height - height : 2 * (height - e.height);
        if (!best || score < bestScore) {
            best = &e;
            bestScore = score;
        }
    }
    return best ? &best->info : nullptr;
}

// Installs finished outputs until the budget is spent; a negative budget means no limit.
// installing_, nextOutput_ and partial_ remember where it stopped, so the next call goes on from
// there.
void TextureCache::InstallDone(double budgetMs) {
    const auto t0 = Clock::now();
    bool first = true;
    auto spent = [&] { return budgetMs >= 0 && MsSince(t0) >= budgetMs; };
    for (;;) {
        if (!installing_) {
            // The lock is held just to take a job, so workers are not blocked during uploads.
            std::lock_guard<std::mutex> lock(mutex_);
            if (done_.empty()) return;
            installing_ = done_.front();
            done_.erase(done_.begin());
            nextOutput_ = 0;
        }
        while (nextOutput_ < installing_->outputs.size()) {
            // The first output goes through even with no budget left, so each call makes progress.
            if (!first && spent()) return;  // the rest in the next frame
            first = false;
            Output& o = installing_->outputs[nextOutput_];
            // A texture begun in bands must be finished that way, even when the call has no time
            // limit.
            if (partial_ || (budgetMs >= 0 && Banded(o))) {
                if (!UploadBands(o, t0, budgetMs)) return;  // more rows in the next frame
            } else {
                Install(*installing_, o);
            }
            o.surface = nullptr;  // freed by Install
            ++nextOutput_;
            ++uploadsThisFrame_;
        }
        delete installing_;
        installing_ = nullptr;
        if (spent()) return;
    }
}

// Uses the same size limits as Place, because an atlas image goes up in one piece.
bool TextureCache::Banded(const Output& o) const {
    const SDL_Surface* s = o.surface;
    if (!s || !entries_.count(o.key)) return false;
    const bool own = o.shrink > 1 || s->w > kAtlasMax || s->h > kAtlasMax;
    return own && static_cast<long>(s->pitch) * s->h > kBandedBytes;
}

// Returns false when time runs out, with the texture and the next row kept for the following call.
// The surface must live until the last band is copied.
bool TextureCache::UploadBands(Output& o, Clock::time_point t0, double budgetMs) {
    SDL_Surface* s = o.surface;
    if (!partial_) {
        partial_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        partialRow_ = 0;
        if (!partial_) {  // made whole instead (and a failure said there)
            Install(*installing_, o);
            return true;
        }
    }
    // A raster 2048 px wide has at least 8192 bytes a row, so a band is at most 32 rows.
    const int rows = std::max(1, static_cast<int>(kBandBytes / std::max(1, s->pitch)));
    bool first = true;
    while (partialRow_ < s->h) {
        if (!first && budgetMs >= 0 && MsSince(t0) >= budgetMs) return false;
        first = false;
        const int n = std::min(rows, s->h - partialRow_);
        SDL_Rect band{0, partialRow_, s->w, n};
        SDL_UpdateTexture(partial_, &band, static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(partialRow_) * s->pitch,
                          s->pitch);
        partialRow_ += n;
    }
    SDL_Texture* made = partial_;
    // Cleared before Install takes the texture over; otherwise the next output would continue in
    // it.
    partial_ = nullptr;
    Install(*installing_, o, made);
    return true;
}

// Meant to be called once per frame: it resets the per-frame counters and moves frame_ on, the
// clock by which entries age.
void TextureCache::Upload(double budgetMs) {
    syncSpentMs_ = 0;
    uploadsThisFrame_ = 0;
    nowThisFrame_ = 0;
    ++frame_;
    InstallDone(budgetMs);
    if (frame_ % 120 == 0) EvictStale();
}

void TextureCache::EvictStale() {
    constexpr uint32_t kStaleFrames = 300;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        const bool own = e.info.texture && e.info.u0 == 0 && e.info.u1 == 1;
        bool drop = false;
        if (own && e.state == State::Ready && frame_ - e.lastUsed > kStaleFrames) {
            for (const auto& [k, o] : entries_)
                if (&o != &e && o.asset == e.asset && o.variant == e.variant && o.state == State::Ready &&
                    (o.radius > 0) == (e.radius > 0) && frame_ - o.lastUsed <= kStaleFrames) {
                    drop = true;
                    break;
                }
        }
        if (drop) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Blocks until nothing is queued, being made or waiting for upload. It must not run while
// SetCollecting holds the queue, because held jobs would never finish.
void TextureCache::Finish() {
    for (;;) {
        InstallDone(-1);
        std::unique_lock<std::mutex> lock(mutex_);
        // Checked again under the lock, because a job may have finished since InstallDone
        // returned.
        if (inFlight_ == 0 && done_.empty()) return;
        doneCv_.wait(lock, [this] { return !done_.empty() || inFlight_ == 0; });
    }
}

// The limit applies to the waiting; installing what is ready has none and may run over. On false
// the remaining jobs go on, and later calls of Upload install them.
bool TextureCache::FinishWithin(double budgetMs) {
    const auto t0 = Clock::now();
    for (;;) {
        InstallDone(-1);
        std::unique_lock<std::mutex> lock(mutex_);
        if (inFlight_ == 0 && done_.empty()) return true;
        const double left = budgetMs - MsSince(t0);
        if (left <= 0) return false;
        doneCv_.wait_for(lock, std::chrono::duration<double, std::milli>(left),
                         [this] { return !done_.empty() || inFlight_ == 0; });
    }
}

int TextureCache::waitingForUpload() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(done_.size()) + (installing_ ? 1 : 0);
}

// A pending raster counts as a size too, so repeated calls do not queue more work.
void TextureCache::EnsureSomeSize(const ImageAsset& a) {
    for (const auto& [k, e] : entries_)
        if (e.asset == &a && e.variant == TexVariant::Plain && e.radius == 0 && e.state != State::Failed) return;
    Get(a, static_cast<float>(a.height));
}

int TextureCache::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // inFlight_ covers both queued jobs and those being made. The job being installed counts as
    // one until its last output is up.
    return inFlight_ + static_cast<int>(done_.size()) + (installing_ ? 1 : 0);
}

const TexInfo* TextureCache::Get(const ImageAsset& a, float pixelHeight, TexVariant v, int param) {
    const float px = pixelHeight * scale_;
    const int maxSide = MaxSide();
    const int height = BucketHeight(a, px, maxSide);
    // At scale 0.5, a radius of 20 meant for 256 px becomes 10 on the 128 px raster.
    if (param > 0 && scale_ < 1 && a.vector) {
        // The radius was given for the raster at full scale: the same share of a smaller one.
        const int full = BucketHeight(a, pixelHeight);
        param = std::max(1, static_cast<int>(std::lround(static_cast<double>(param) * height / std::max(1, full))));
    }
    const int radius = param > 0 ? QuantiseRadius(param) : 0;
    const uint64_t key = KeyOf(a.id, height, v, radius);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.state == State::Ready) return Use(it->second);
    if (v == TexVariant::Plain && radius == 0 && a.vector) {
        // A raster up to two steps larger that already exists does as well as a new one (steps
        // that the cap makes the same height are the same raster).
        const int k = BucketIndexFor(px);
        // A request for 100 px wants the 128 raster, but a ready one of 181 or 256 will do.
        for (int up = 1; up <= 2; ++up) {
            const int h = Capped(a, BucketToHeight(k + up), maxSide);
            if (h == height) continue;
            auto u = entries_.find(KeyOf(a.id, h, v, 0));
            if (u != entries_.end() && u->second.state == State::Ready && u->second.info.height >= height) return Use(u->second);
        }
    }
    // Collecting rules out waiting, since the held queue would block Finish.
    const bool sync = !async_ && !collecting_;
    if (it == entries_.end()) {
        const int rasterW = static_cast<int>(static_cast<double>(height) * a.width / std::max(1, a.height));
        const bool small = static_cast<long>(rasterW) * height <= kSmallArea;
        // In a window a small image is made at once only when no size of it is ready to stand
        // in: a frame never waits for a new size of something it can already draw.
        const bool now = sync || (!collecting_ && small && syncSpentMs_ < kSyncBudgetMs && !Fallback(a, v, radius, height));
        Request(a, key, height, v, radius, now);
        it = entries_.find(key);
    }
    // Reached when the entry was queued earlier, for example while collecting, and is now needed
    // at once.
    if (it->second.state == State::Pending && sync) Finish();
    if (it->second.state == State::Ready) return Use(it->second);
    if (it->second.state == State::Failed || collecting_) return nullptr;
    return Fallback(a, v, radius, height);
}

}  // namespace ts
