#include "platform/ui/Graphic.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/EnumCodecs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextCache.h"

namespace ts {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// ---- Image ---------------------------------------------------------------------------------

void Image::Describe(Describer<Image>& d) {
    Graphic::Describe(d);
    d.Field("sprite", &Image::sprite);
    d.Field("imageType", &Image::imageType);
    d.Field("fillMethod", &Image::fillMethod);
    d.Field("fillOrigin", &Image::fillOrigin);
    d.Field("fillClockwise", &Image::fillClockwise);
    d.Field("fillAmount", &Image::fillAmount);
    d.Field("preserveAspect", &Image::preserveAspect);
    d.Field("border", &Image::border);
    d.Field("borderScale", &Image::borderScale);
    d.Method("SetFillAmount", &Image::SetFillAmount);
}

std::string_view Image::GetSpriteName() const { return sprite.path(); }

void Image::PreloadSprite(std::string_view name) {
    if (!name.empty()) SpriteRef::Load(world(), name, nullptr);
}

// An empty name clears the sprite. A name that fails to load logs a warning with the entity's path
// and leaves the current sprite showing.
void Image::SetSpriteName(std::string_view name) {
    if (name == sprite.path()) return;
    if (name.empty()) { sprite = {}; return; }
    std::string err;
    SpriteRef s = SpriteRef::Load(world(), name, &err);
    if (!s) {
        Log::Warning(entity().Path() + ": Image: " + err);
        return;
    }
    sprite = s;
}

// ---- Text ----------------------------------------------------------------------------------

namespace {
uint64_t g_rasterCount = 0;

// A whole number in decimal, as printf's "%lld" writes it. Returns the length.
int FormatWhole(unsigned long long magnitude, bool negative, char* buf) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    int len = 0;
    if (negative) buf[len++] = '-';
    while (n > 0) buf[len++] = digits[--n];
    return len;
}
}

struct TextField {
    // "text" is authored through SetText so the dirty flag and the cache stay right.
    static void Describe(Describer<Text>& d);
};

// Textures die with the renderer that made them, so they are destroyed here only if that renderer
// is still the live one; otherwise the pointers are just dropped. Safe to call again, since the
// pointers end up null.
void Text::Cache::Release() {
    if (rendererGeneration == LiveRendererGeneration()) {
        if (fill) SDL_DestroyTexture(fill);
        if (outline) SDL_DestroyTexture(outline);
    }
    fill = outline = nullptr;
    w = h = ow = oh = 0;
}

Text::Text() { text_.reserve(16); }

// Cache has no destructor of its own, so the textures must be released before the delete.
Text::~Text() {
    if (cache_) {
        cache_->Release();
        delete cache_;
    }
}

void Text::Describe(Describer<Text>& d) {
    Graphic::Describe(d);
    TextField::Describe(d);
    d.Field("font", &Text::font);
    d.Field("fontSize", &Text::fontSize);
    d.Field("alignment", &Text::alignment);
    d.Field("wrap", &Text::wrap);
    d.Field("outlineWidth", &Text::outlineWidth);
    d.Field("outlineColor", &Text::outlineColor);
    d.Field("shadowOffset", &Text::shadowOffset);
    d.Field("shadowColor", &Text::shadowColor);
    d.Method("SetText", &Text::SetText);
}

void TextField::Describe(Describer<Text>& d) { d.Field("text", &Text::text_); }

// The remembered number is forgotten even when the string is equal, because shown_ may only
// describe text set through SetNumber.
void Text::SetText(std::string_view s) {
    shown_ = Shown::None;
    if (s == text_) return;
    text_.assign(s.data(), s.size());
    dirty_ = true;
}

void Text::SetNumber(long long n) {
    if (shown_ == Shown::Int && shownKey_ == n) return;
    // Labels that tick (the distance, the fuel) change many times a second: no printf.
    char buf[24];
    const unsigned long long magnitude = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const int len = FormatWhole(magnitude, n < 0, buf);
    SetText(std::string_view(buf, static_cast<size_t>(len)));
    shown_ = Shown::Int;
    shownKey_ = n;
}

void Text::SetNumber(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    static constexpr double kPow10[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scaled = v * kPow10[decimals];
    // A value that rounds to zero reads without a sign (printf would write "-0").
    const double shown = std::fabs(scaled) < 0.5 ? 0.0 : v;
    char buf[48];
    int len;
    if (decimals == 0 && std::fabs(v) < 9e15) {
        // Whole numbers (the distance, ticking) are rounded as printf rounds, to the nearest and a
        // tie to the even neighbour, and written without it; the rounded value is the key.
        const long long key = static_cast<long long>(std::nearbyint(shown));
        if (shown_ == Shown::Fixed && shownKey_ == key) return;
        const unsigned long long magnitude = key < 0 ? 0ull - static_cast<unsigned long long>(key) : static_cast<unsigned long long>(key);
        len = FormatWhole(magnitude, key < 0, buf);
        SetText(std::string_view(buf, static_cast<size_t>(len)));
        shown_ = Shown::Fixed;
        shownKey_ = key;
        return;
    }
    // With decimals the text itself is the key (SetText keeps a string it already shows).
    len = std::snprintf(buf, sizeof(buf), "%.*f", decimals, shown);
    SetText(std::string_view(buf, static_cast<size_t>(len > 0 ? len : 0)));
}

void Text::SetFontSize(int px) {
    if (px == fontSize) return;
    fontSize = px;
    dirty_ = true;
}

// The colour is stored before the early return because the outline texture is white and tinted
// when drawn; only a new width needs new glyphs.
void Text::SetOutline(int width, Color c) {
    outlineColor = c;
    if (width == outlineWidth) return;
    outlineWidth = width;
    dirty_ = true;
}

uint64_t Text::RasterCount() { return g_rasterCount; }

Vec2 Text::renderedSize() const {
    if (!cache_) return {};
    // While its size moves the glyphs are drawn from a raster a step larger, scaled down.
    const float k = cache_->pixelSize > 0 && cache_->wantedSize > 0
                        ? static_cast<float>(cache_->wantedSize) / static_cast<float>(cache_->pixelSize)
                        : 1.0f;
    return {std::round(static_cast<float>(cache_->w) * k), std::round(static_cast<float>(cache_->h) * k)};
}

// Created on first use, so a Text that is never drawn has no cache and renderedSize gives 0 x 0.
Text::Cache& Text::EnsureCache() {
    if (!cache_) cache_ = new Cache();
    return *cache_;
}

void Text::MarkRasterised() {
    ++g_rasterCount;
    dirty_ = false;
}

}  // namespace ts
