#pragma once
// UI elements that draw: Image and Text. A graphic fills its RectTransform's rect.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/anim/Targets.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace ts {

class RectTransform;

class Graphic : public Component, public Tintable {
public:
    static constexpr const char* kClassName = "Graphic";

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;      // takes pointer presses (and blocks them from the world)
    MaterialRef materialRef;        // content field "material"

    Material* sharedMaterial() const { return materialRef.get(); }
    Material& material() { return materialRef.Instance(); }
    void SetColor(Color c) { color = c; }
    RectTransform* rectTransform() const;
    Color GetTint() const override { return color; }
    // Tweens colour through here. A graphic faded out this way no longer takes the pointer,
    // while one authored clear (an invisible hit area) still does.
    void SetTint(Color c) override {
        color = c;
        tweened_ = true;
    }
    bool fadedOut() const { return tweened_ && color.a < 0.5f / 255.0f; }

    // A colour multiplier driven by a Button's transition (separate from `color`).
    Color transitionTint{1, 1, 1, 1};
    float transitionScale = 1;       // press feedback, drawn about the pivot

private:
    bool tweened_ = false;

public:

    template <class T>
    static void Describe(Describer<T>& d) {
        d.Field("color", &T::color);
        d.Field("raycastTarget", &T::raycastTarget);
        d.Field("material", &T::materialRef);
    }
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

//   { "type": "Image", "sprite": "ui/panel.svg", "imageType": "Sliced", "border": [40, 40, 40, 40],
//     "color": "#ffffff" }
//   { "type": "Image", "sprite": "ui/bar_fill.svg", "imageType": "Filled",
//     "fillMethod": "Horizontal", "fillAmount": 0.6 }
// No sprite draws a solid rectangle in `color`.
class Image : public Graphic, public SpriteSwappable {
    TS_COMPONENT(Image)
public:
    SpriteRef sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Sliced: borders in sprite pixels (left, bottom, right, top), drawn at `borderScale`
    // canvas pixels per sprite pixel.
    std::array<float, 4> border{0, 0, 0, 0};
    float borderScale = 1;

    void SetFillAmount(float f) { fillAmount = mathf::Clamp01(f); }
    std::string_view GetSpriteName() const override;
    void SetSpriteName(std::string_view name) override;
    void PreloadSprite(std::string_view name) override;
    static void Describe(Describer<Image>& d);
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

//   { "type": "Text", "text": "GARAGE", "font": "DejaVuSans-Bold", "fontSize": 64,
//     "alignment": "MiddleCenter", "color": "#ffffff", "outlineWidth": 3, "outlineColor": "#1d2b3a" }
// The text is rasterised only when its string, font, size or outline change; colour changes are
// free. SetText with the same string costs a comparison and nothing else.
class Text : public Graphic {
    TS_COMPONENT(Text)
public:
    Text();
    ~Text() override;

    std::string font = "DejaVuSans-Bold";   // a file of /usr/share/fonts/truetype/dejavu, no ".ttf"
    int fontSize = 36;                      // canvas pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;                      // wrap at the rect's width
    int outlineWidth = 0;                   // canvas pixels
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{0, 0};                // canvas pixels; (0, 0) for none
    Color shadowColor{0, 0, 0, 0.5f};

    const std::string& text() const { return text_; }
    void SetText(std::string_view s);
    void SetNumber(long long n);            // decimal, without building a string
    void SetNumber(double v, int decimals); // fixed decimals
    void SetFontSize(int px);
    void SetOutline(int width, Color c);

    // Counts every rasterisation of any Text since start (tests and benchmarks look at it).
    static uint64_t RasterCount();
    // The pixel size the current string is drawn at (0 x 0 until first drawn).
    Vec2 renderedSize() const;

    static void Describe(Describer<Text>& d);

    // Renderer-side cache (opaque to game code).
    struct Cache;
    Cache* cache() const { return cache_; }
    Cache& EnsureCache();
    bool dirty() const { return dirty_; }
    void MarkRasterised();
    void MarkClean() { dirty_ = false; }

private:
    friend struct TextField;
    std::string text_;
    Cache* cache_ = nullptr;
    bool dirty_ = true;
    // The number last shown through SetNumber, so a HUD setting the same value every tick skips
    // the formatting too (None once the text is set any other way).
    enum class Shown : uint8_t { None, Int, Fixed } shown_ = Shown::None;
    long long shownKey_ = 0;  // the integer, or the whole number a value without decimals rounds to
};

}  // namespace ts
