#pragma once
// GPU textures of the art, per renderer: each image rasterised at the sizes the screen asks
// for (vector art in steps of about 1.41x, so a zoom re-rasterises rarely), and the variants
// materials need (a white silhouette for flat colour, pre-blurred copies, inner-glow masks).
// Entries stay until the renderer goes. Images up to 512 px share 2048 px atlas pages, so
// sprites of different images still draw in one batch.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ts {

struct ImageAsset;

struct TexInfo {
    SDL_Texture* texture = nullptr;  // its own, or an atlas page shared with other small images
    int width = 0, height = 0;   // the image's pixels (margin included)
    float padX = 0, padY = 0;    // transparent margin on each side, as a fraction of the image
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // where the image sits in the texture
    // A 0..1 position over the image (top left origin) -> texture coordinates.
    float U(float u) const { return u0 + (u1 - u0) * u; }
    float V(float v) const { return v0 + (v1 - v0) * v; }
};

enum class TexVariant : uint8_t { Plain, Silhouette, Glow };

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* r) : renderer_(r) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image for an on-screen height of `pixelHeight`. blurPx / glowPx are in the returned
    // texture's pixels at that size: BlurPixels() gives them for a blur amount.
    const TexInfo* Get(const ImageAsset& a, float pixelHeight, TexVariant v = TexVariant::Plain, int blurPx = 0);
    // The raster height Get would use for an on-screen height.
    static int BucketHeight(const ImageAsset& a, float pixelHeight);
    size_t size() const { return entries_.size(); }
    int rasterisations() const { return rasterisations_; }

    // Pure pixel work on RGBA32 surfaces (used by the variants; tests call them too).
    static void BoxBlur(SDL_Surface* s, int radius);  // premultiplied, three passes
    static SDL_Surface* Pad(SDL_Surface* s, int margin);  // a copy with a transparent margin
    static void ToSilhouette(SDL_Surface* s);
    static void ToGlowMask(SDL_Surface* s, int radius);

    size_t atlasPages() const { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfY = 0, shelfH = 0, x = 0;  // the open shelf
    };
    // Puts a surface into an atlas page; false when it does not fit one.
    bool Place(SDL_Surface* s, TexInfo& out);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, TexInfo> entries_;
    std::vector<Page> pages_;
    int rasterisations_ = 0;
};

}  // namespace ts
