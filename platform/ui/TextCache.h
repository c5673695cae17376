#pragma once
// The rasterised form of a Text (internal to the media layer).

#include <SDL.h>

#include <string>

namespace ts {

struct Text::Cache {
    SDL_Texture* fill = nullptr;      // white glyphs; tinted by the colour when drawn
    SDL_Texture* outline = nullptr;   // white outline glyphs, 2 x outline pixels larger
    int w = 0, h = 0;                 // fill texture pixels
    int ow = 0, oh = 0;
    int outlinePx = 0;
    int pixelSize = 0;                // the font pixel size it was rasterised at
    int wantedSize = 0;               // the size it is drawn at (another while it animates)
    uint32_t resizedFrame = 0;        // when the size it is drawn at last changed (0: never)
    bool animating = false;           // the size changed again soon after the last change
    int wrapWidth = 0;
    uint32_t rendererGeneration = 0;  // textures belong to this renderer
    std::string rendered;             // the string the textures show
    // The pixel size chosen for a larger text scale, and what it was chosen for.
    int fitPx = 0, fitBase = 0, fitWrap = 0, fitBoxW = 0, fitBoxH = 0;
    float fitScale = 1;
    std::string fitText;
    void Release();
};

// The generation of the live renderer (textures of older ones are gone with them).
uint32_t LiveRendererGeneration();

}  // namespace ts
