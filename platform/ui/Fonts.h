#pragma once
// TrueType fonts by name and pixel size (internal to the media layer).

#include <SDL_ttf.h>

#include <string_view>

namespace ts {

class Fonts {
public:
    // DejaVu fonts by file name without ".ttf" ("DejaVuSans", "DejaVuSans-Bold"); an unknown
    // name falls back to DejaVuSans. nullptr when no font can be opened.
    static TTF_Font* Get(std::string_view name, int pixelSize, int outline = 0);
    static void CloseAll();
};

}  // namespace ts
