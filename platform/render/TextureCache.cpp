/*
 * Turns art images into GPU textures on request and keeps them by asset, height step, variant and
 * blur. Get picks the height step and looks the entry up; on a miss it rasterises the image, pads,
 * blurs or masks the pixels on the CPU, then uploads them into a shared atlas page through Place
 * or into a texture of their own. The surface helpers expect four bytes per pixel with alpha last
 * and work in place, apart from Pad, which makes a copy. A failed image is stored too, with a null
 * texture, so the same request is not rasterised again.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ImageAsset.h"

namespace ts {

namespace {
constexpr int kMinBucket = 16;
constexpr int kMaxSide = 4096;

// Height sits in bits 24 to 39, the variant in 16 to 23 and param in 0 to 15, which leaves the top
// 24 bits for the asset id.
uint64_t Key(uint32_t asset, int height, TexVariant v, int param) {
    return (static_cast<uint64_t>(asset) << 40) | (static_cast<uint64_t>(height & 0xffff) << 24) |
           (static_cast<uint64_t>(v) << 16) | static_cast<uint64_t>(param & 0xffff);
}

// Rounds up to the next half power of two: 100 px gives ceil(5.29) = 6, a height of 128. The 1e-4
// slack keeps an exact step such as 128 from rounding up to 7. Zero and negative heights take step
// 0 and never reach the logarithm.
int BucketIndexFor(float px) {
    if (px <= kMinBucket) return 0;
    return static_cast<int>(std::ceil(2.0 * std::log2(px / kMinBucket) - 1e-4));
}

int BucketToHeight(int k) { return static_cast<int>(std::lround(kMinBucket * std::pow(2.0, k / 2.0))); }

uint8_t* Row(SDL_Surface* s, int y) { return static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch; }

// One running-sum box pass over `n` samples spaced by `stride` (floats, 4 channels).
void BoxLine(float* data, int n, int stride, int r, std::vector<float>& tmp) {
    // Results go to tmp first, because the sliding sum still subtracts original samples up to r
    // places behind the one being written.
    tmp.resize(static_cast<size_t>(n) * 4);
    float acc[4] = {0, 0, 0, 0};
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    auto at = [&](int i) -> const float* {
        static const float zero[4] = {0, 0, 0, 0};
        // Samples past either end count as transparent, so the blur fades out at the border
        // instead of repeating edge pixels.
        return (i < 0 || i >= n) ? zero : data + static_cast<ptrdiff_t>(i) * stride;
    };
    for (int i = -r; i <= r; ++i)
        for (int c = 0; c < 4; ++c) acc[c] += at(i)[c];
    // Moving the window one step adds one sample and drops one, so the cost does not grow with r.
    // With r = 1, the samples 0, 3, 0 become 1, 1, 1.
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

constexpr int kPage = 2048;
constexpr int kAtlasMax = 512;
constexpr int kGutter = 2;  // transparent pixels around each image, so filtering never bleeds

// Many entries can point at one atlas page, so pages are left out of the first loop and destroyed
// once in the second. The renderer must still exist here, since SDL frees a renderer's textures
// along with it.
TextureCache::~TextureCache() {
    for (auto& [k, e] : entries_) {
        bool shared = false;
        for (auto& p : pages_) shared = shared || p.texture == e.texture;
        if (e.texture && !shared) SDL_DestroyTexture(e.texture);
    }
    for (auto& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

bool TextureCache::Place(SDL_Surface* s, TexInfo& out) {
    const int w = s->w + 2 * kGutter, h = s->h + 2 * kGutter;
    if (s->w > kAtlasMax || s->h > kAtlasMax) return false;
    Page* page = nullptr;
    for (auto& p : pages_) {
        // Images fill a shelf from left to right; one that would pass the right edge closes it and
        // starts a new shelf below.
        if (p.x + w > kPage) {  // next shelf
            p.shelfY += p.shelfH;
            p.shelfH = 0;
            p.x = 0;
        }
        // The open shelf is the lowest on its page, so a taller image may still stretch it
        // downwards.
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
        // Taken after push_back, which may move the pages in memory.
        page = &pages_.back();
    }
    SDL_Surface* framed = Pad(s, kGutter);
    if (!framed) return false;
    SDL_Rect r{page->x, page->shelfY, w, h};
    SDL_UpdateTexture(page->texture, &r, framed->pixels, framed->pitch);
    SDL_FreeSurface(framed);
    out.texture = page->texture;
    // The coordinates leave the gutter out. A 100 px wide image placed first on a page spans 2 /
    // 2048 to 102 / 2048, and the cursor moves on by 104.
    out.u0 = static_cast<float>(r.x + kGutter) / kPage;
    out.v0 = static_cast<float>(r.y + kGutter) / kPage;
    out.u1 = static_cast<float>(r.x + kGutter + s->w) / kPage;
    out.v1 = static_cast<float>(r.y + kGutter + s->h) / kPage;
    page->x += w;
    page->shelfH = std::max(page->shelfH, h);
    return true;
}

int TextureCache::BucketHeight(const ImageAsset& a, float pixelHeight) {
    // Bitmaps have one raster size, so every requested height shares one entry per variant and
    // blur.
    if (!a.vector) return a.height;
    int h = BucketToHeight(BucketIndexFor(pixelHeight));
    // Keep the longer side within what every renderer takes.
    float aspect = static_cast<float>(a.width) / static_cast<float>(a.height);
    // A 4:1 image asked for at 2000 px gets step 2048, which would be 8192 wide, so its height
    // drops to 1024.
    if (h * aspect > kMaxSide) h = static_cast<int>(kMaxSide / aspect);
    return std::clamp(h, 1, kMaxSide);
}

void TextureCache::BoxBlur(SDL_Surface* s, int radius) {
    if (radius <= 0 || !s) return;
    const int w = s->w, h = s->h;
    // Colours are multiplied by alpha before blurring, so the hidden colour of transparent pixels
    // does not tint the edges.
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = Row(s, y);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            float a = p[3] / 255.0f;
            float* q = &px[(static_cast<size_t>(y) * w + x) * 4];
            q[0] = p[0] / 255.0f * a; q[1] = p[1] / 255.0f * a; q[2] = p[2] / 255.0f * a; q[3] = a;
        }
    }
    // Three box passes approximate a Gaussian of sigma ~ radius.
    int r = std::max(1, static_cast<int>(std::lround(radius / 1.73)));
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        // Blurring the rows and then the columns gives the same result as a square box at far less
        // cost. Radius 10 gives r = 6, so three passes reach 18 pixels, within the 20 that Get
        // pads for it.
        for (int y = 0; y < h; ++y) BoxLine(&px[static_cast<size_t>(y) * w * 4], w, 4, r, tmp);
        for (int x = 0; x < w; ++x) BoxLine(&px[static_cast<size_t>(x) * 4], h, w * 4, r, tmp);
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* row = Row(s, y);
        for (int x = 0; x < w; ++x) {
            const float* q = &px[(static_cast<size_t>(y) * w + x) * 4];
            uint8_t* p = row + x * 4;
            float a = q[3];
            // Divides the alpha back out; nearly empty pixels are set to black, which avoids
            // dividing by zero.
            if (a > 1e-5f) {
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(q[c] / a, 0.0f, 1.0f) * 255.0f + 0.5f);
            } else {
                p[0] = p[1] = p[2] = 0;
            }
            p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

SDL_Surface* TextureCache::Pad(SDL_Surface* s, int m) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w + 2 * m, s->h + 2 * m, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    // Copied row by row because the two surfaces have different pitches. The caller still owns the
    // source and must free both.
    for (int y = 0; y < s->h; ++y) std::copy_n(Row(s, y), s->w * 4, Row(out, y + m) + m * 4);
    return out;
}

void TextureCache::ToSilhouette(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        uint8_t* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
}

void TextureCache::ToGlowMask(SDL_Surface* s, int radius) {
    const int w = s->w, h = s->h;
    // The blur overwrites alpha in place, and the mask needs the original value next to the
    // blurred one.
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = Row(s, y)[x * 4 + 3];
    // Blur a white copy: how much of the neighbourhood is inside the shape.
    ToSilhouette(s);
    BoxBlur(s, radius);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = Row(s, y);
        for (int x = 0; x < w; ++x) {
            float inside = alpha[static_cast<size_t>(y) * w + x] / 255.0f;
            float around = row[x * 4 + 3] / 255.0f;
            // Strongest at the edge (around ~ 0.5), fading to nothing deeper than the radius.
            float g = std::clamp(inside * (1.0f - around) * 2.2f, 0.0f, 1.0f);
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            // Solid pixels with half their surroundings filled give 1 * 0.5 * 2.2, clamped to 255.
            // Outside the shape the product is 0, which is why Get adds no margin for a glow.
            row[x * 4 + 3] = static_cast<uint8_t>(g * 255.0f + 0.5f);
        }
    }
}

const TexInfo* TextureCache::Get(const ImageAsset& a, float pixelHeight, TexVariant v, int param) {
    int height = BucketHeight(a, pixelHeight);
    // Only unblurred copies can stand in for one another: a blur radius counts pixels of its own
    // height step. A 100 px request needs step 128 but accepts an existing 181.
    if (v == TexVariant::Plain && param == 0 && a.vector) {
        // A slightly larger raster that already exists does as well as a new one.
        int up = BucketToHeight(BucketIndexFor(pixelHeight) + 1);
        auto it = entries_.find(Key(a.id, up, v, param));
        if (it != entries_.end() && entries_.find(Key(a.id, height, v, param)) == entries_.end()) return &it->second;
    }
    // The key is built before param is shrunk below, so a repeated request finds the same entry.
    uint64_t key = Key(a.id, height, v, param);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.texture ? &it->second : nullptr;

    TexInfo info;
    // A big blurred or glowing copy loses nothing when made smaller: rasterise and blur at up to
    // an eighth of the size (the blur radius shrinks with it) and let the texture stretch.
    // Blurring a big backdrop at full size stalled the game for seconds.
    int shrink = 1;
    if (param > 0 && a.vector && height >= 1024)
        while (shrink < 8 && param / (shrink * 2) >= 3 && height / (shrink * 2) >= 16) shrink *= 2;
    // At height 1024 with a blur of 12, shrink stops at 4, because 12 / 8 falls below 3. The
    // raster is then 256 high with a radius of 3.
    const int rasterHeight = std::max(1, height / shrink);
    if (shrink > 1) param = std::max(1, static_cast<int>(std::lround(static_cast<float>(param) / shrink)));
    SDL_Surface* s = a.Rasterise(rasterHeight);
    ++rasterisations_;
    if (s) {
        int margin = 0;
        if (param > 0 && v != TexVariant::Glow) margin = param * 2;  // room for the blur to spread
        if (margin > 0) {
            SDL_Surface* p = Pad(s, margin);
            SDL_FreeSurface(s);
            s = p;
        }
        if (s) {
            if (v == TexVariant::Silhouette) ToSilhouette(s);
            if (v == TexVariant::Glow) ToGlowMask(s, std::max(1, param));
            else if (param > 0) BoxBlur(s, param);
            // Made-smaller copies keep textures of their own, drawn over their whole area.
            if (shrink > 1 || !Place(s, info)) info.texture = SDL_CreateTextureFromSurface(renderer_, s);
            // Sizes in the pixels of the size asked for, as if it had not been made smaller.
            info.width = s->w * shrink;
            info.height = s->h * shrink;
            int contentW = s->w - 2 * margin, contentH = s->h - 2 * margin;
            // Measured against the image without its margin: 10 px around a 256 px raster is
            // 0.039, whatever the shrink.
            info.padX = contentW > 0 ? static_cast<float>(margin) / contentW : 0;
            info.padY = contentH > 0 ? static_cast<float>(margin) / contentH : 0;
            SDL_FreeSurface(s);
        }
    }
    if (!info.texture) {
        Log::Warning("cannot make a texture of " + a.file.string() + ": " + SDL_GetError());
    } else if (info.u0 == 0 && info.u1 == 1) {
        // Only a texture of its own still spans 0 to 1. An atlas image starts at 2 / 2048 or
        // later, and its page got these modes when it was created.
        SDL_SetTextureBlendMode(info.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(info.texture, SDL_ScaleModeLinear);
    }
    // Map nodes stay put when the table grows and nothing erases them, so returned pointers hold
    // for the cache's lifetime.
    auto [pos, _] = entries_.emplace(key, info);
    return pos->second.texture ? &pos->second : nullptr;
}

}  // namespace ts
