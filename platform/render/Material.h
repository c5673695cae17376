#pragma once
// Materials: a look (shader) plus named parameters. The renderer interprets these names:
//   "_Color"                          colour: tint multiplied with the renderer's own colour
//   "OffsetUV_Y_1"                    float: fill offset; the sprite shows the fraction
//                                     clamp(-value, 0, 1) of its height, from the bottom
//                                     (-1 full, 0 empty)
//   "_BlurHQ_Intensity_1"             float: blur radius = value x 2% of the sprite's smaller
//                                     side (1: soft, 4: a far-away haze)
//   "_InnerGlowHQ_Size_1"             float: width of a glow inside the silhouette's edge,
//                                     value x 2% of the smaller side; colour
//                                     "_InnerGlowHQ_Color_1" (white), strength
//                                     "_InnerGlowHQ_Intensity_1" (1)
//   "_WorldGrassUV_WindDirection_1"   float: sway; the top edge is sheared sideways by value x
//                                     height, the bottom stays put
// Shaders: "Sprites/Default" (texture x colour) and "Sprites/FlatColor" (the silhouette filled
// with the colour). Blend: "alpha" (default), "additive", "multiply".
//
// Content names a shared material (content/materials/NAME.json, the same object as below) by a
// string, or writes one inline for this renderer alone:
//   "material": "TreeSway"
//   "material": { "shader": "Sprites/Default", "floats": { "OffsetUV_Y_1": -1 },
//                 "colors": { "_Color": "#ffcc00" }, "vectors": { "_Wind": [1, 0, 0] } }

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"

namespace ts {

enum class ShaderKind { Default, FlatColor };
enum class BlendMode { Alpha, Additive, Multiply };

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind s) { shader_ = s; ++version_; }
    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode b) { blend_ = b; ++version_; }

    // Setting a parameter that exists does not allocate.
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;  // 0 when absent
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;  // white when absent
    void SetVector(std::string_view name, Vec3 v);
    Vec3 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    // "_Color", the main tint.
    Color color() const { return fx_.tint; }
    void SetColor(Color c) { SetColor("_Color", c); }

    // What the renderer reads, kept in step with the named parameters.
    struct Effects {
        Color tint{1, 1, 1, 1};
        bool hasFill = false;
        float fillOffset = 0;      // OffsetUV_Y_1
        float blur = 0;            // _BlurHQ_Intensity_1
        float glowSize = 0;        // _InnerGlowHQ_Size_1
        Color glowColor{1, 1, 1, 1};
        float glowIntensity = 1;
        float sway = 0;            // _WorldGrassUV_WindDirection_1
        float FillFraction() const { return hasFill ? mathf::Clamp01(-fillOffset) : 1.0f; }
    };
    const Effects& effects() const { return fx_; }
    // Grows on every change.
    uint32_t version() const { return version_; }

    // Reads the object form above; throws ContentError through ctx.
    static void ReadJson(const nlohmann::json& j, Material& out, LoadContext& ctx);
    // The shared material content/materials/NAME.json, loaded once; nullptr with *error.
    static Material* Shared(World& world, std::string_view name, std::string* error = nullptr);

private:
    struct Param {
        std::string name;
        enum class Kind { Float, Color, Vector } kind = Kind::Float;
        float v[4] = {0, 0, 0, 0};
        // Which of the effect values the name sets, looked up once: a swaying tree sets its wind
        // every frame tick.
        enum class Effect : uint8_t { None, Tint, Fill, Blur, GlowSize, GlowColor, GlowIntensity, Sway };
        Effect effect = Effect::None;
    };
    Param* Find(std::string_view name);
    const Param* Find(std::string_view name) const;
    Param& Upsert(std::string_view name, Param::Kind kind);
    void Sync(const Param& p);

    std::string name_;
    ShaderKind shader_ = ShaderKind::Default;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<Param> params_;
    Effects fx_;
    uint32_t version_ = 1;
};

// A renderer's material: a shared one, or its own instance.
class MaterialRef {
public:
    MaterialRef() = default;
    MaterialRef(MaterialRef&&) = default;
    MaterialRef& operator=(MaterialRef&&) = default;

    // The material drawn with: its own instance, else the shared one, else nullptr (default look).
    Material* get() const { return own_ ? own_.get() : shared_; }
    Material* shared() const { return shared_; }
    bool ownsInstance() const { return own_ != nullptr; }
    // This renderer's own instance, copied from the shared material on first use (like editing
    // one sprite's material without touching the others).
    Material& Instance();
    void SetShared(Material* m) { shared_ = m; own_.reset(); }
    void SetOwn(std::unique_ptr<Material> m) { own_ = std::move(m); }

private:
    Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
};

template <>
struct FieldCodec<MaterialRef> {
    static const char* TypeName() { return "material"; }
    static void Read(const nlohmann::json& v, MaterialRef& out, LoadContext& ctx);
};

}  // namespace ts
