#pragma once
// The decoded form of an image file (internal to the renderer).

#include <SDL.h>

#include <filesystem>
#include <string>

namespace ts {

struct ImageAsset {
    std::string name;              // as content first named it
    std::filesystem::path file;
    bool vector = false;
    int width = 0, height = 0;     // natural size in pixels
    std::string svgText;           // vector: the document, rasterised per size
    SDL_Surface* surface = nullptr;  // raster: RGBA32 pixels
    uint32_t id = 0;               // small, stable id for texture keys

    ImageAsset() = default;
    ImageAsset(const ImageAsset&) = delete;
    ImageAsset& operator=(const ImageAsset&) = delete;
    ~ImageAsset() {
        if (surface) SDL_FreeSurface(surface);
    }

    // Rasterises at (about) this pixel height (vector) or returns a copy of the pixels
    // (raster); RGBA32, owned by the caller. nullptr with SDL_GetError() on failure.
    SDL_Surface* Rasterise(int pixelHeight) const;
};

}  // namespace ts
