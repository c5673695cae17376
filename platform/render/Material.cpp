/*
 * Holds named material parameters and mirrors the ones the renderer understands into a plain
 * struct of effect values. Each setter goes through the same path: find or add the parameter,
 * write its four floats, then sync, which copies them to the matching effect and raises the
 * version. JSON loading feeds those same setters, so parameters from content and from code behave
 * alike. Loaded files are cached in one process-wide map, and a renderer's reference points into
 * that map or owns a private copy.
 */
#include "platform/render/Material.h"

#include <map>
#include <memory>

#include "platform/core/World.h"

namespace ts {

Material::Param* Material::Find(std::string_view name) {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const Material::Param* Material::Find(std::string_view name) const {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// Appending can move the vector's storage, so the returned reference holds only until the next new
// name is added; the setters use it at once.
Material::Param& Material::Upsert(std::string_view name, Param::Kind kind) {
    if (Param* p = Find(name)) {
        // A name can change kind, but its effect stays, since that depends on the name alone.
        p->kind = kind;
        return *p;
    }
    params_.push_back({});
    Param& p = params_.back();
    p.name = std::string(name);
    p.kind = kind;
    using E = Param::Effect;
    // The match is exact and made once, on insertion. A new effect needs an enum value, a line
    // here and a case in Sync; other names are stored and readable but set no effect.
    p.effect = name == "_Color"                        ? E::Tint
               : name == "OffsetUV_Y_1"                ? E::Fill
               : name == "_BlurHQ_Intensity_1"         ? E::Blur
               : name == "_InnerGlowHQ_Size_1"         ? E::GlowSize
               : name == "_InnerGlowHQ_Color_1"        ? E::GlowColor
               : name == "_InnerGlowHQ_Intensity_1"    ? E::GlowIntensity
               : name == "_WorldGrassUV_WindDirection_1" ? E::Sway
                                                       : E::None;
    return p;
}

// Keeps the effect values the renderer reads in step with the named parameters.
void Material::Sync(const Param& p) {
    using E = Param::Effect;
    switch (p.effect) {
        case E::Tint: fx_.tint = {p.v[0], p.v[1], p.v[2], p.v[3]}; break;
        // hasFill tells "never set" (drawn whole) from an offset of 0 (drawn empty). An offset of
        // -0.25 shows the bottom quarter.
        case E::Fill: fx_.hasFill = true; fx_.fillOffset = p.v[0]; break;
        case E::Blur: fx_.blur = p.v[0]; break;
        case E::GlowSize: fx_.glowSize = p.v[0]; break;
        case E::GlowColor: fx_.glowColor = {p.v[0], p.v[1], p.v[2], p.v[3]}; break;
        case E::GlowIntensity: fx_.glowIntensity = p.v[0]; break;
        case E::Sway: fx_.sway = p.v[0]; break;
        case E::None: break;
    }
    // Raised even when the value is the same or drives no effect.
    ++version_;
}

void Material::SetFloat(std::string_view name, float v) {
    Param& p = Upsert(name, Param::Kind::Float);
    p.v[0] = v;
    // Clears what an earlier colour or vector left under this name. All four floats count for
    // colour effects: SetFloat("_Color", 0.5) gives the tint (0.5, 0, 0, 0), with zero alpha.
    p.v[1] = p.v[2] = p.v[3] = 0;
    Sync(p);
}

float Material::GetFloat(std::string_view name) const {
    const Param* p = Find(name);
    return p ? p->v[0] : 0.0f;
}

void Material::SetColor(std::string_view name, Color c) {
    Param& p = Upsert(name, Param::Kind::Color);
    p.v[0] = c.r; p.v[1] = c.g; p.v[2] = c.b; p.v[3] = c.a;
    Sync(p);
}

Color Material::GetColor(std::string_view name) const {
    const Param* p = Find(name);
    // White leaves a colour unchanged when multiplied, so an absent tint has no effect.
    if (!p) return {1, 1, 1, 1};
    return {p->v[0], p->v[1], p->v[2], p->v[3]};
}

void Material::SetVector(std::string_view name, Vec3 v) {
    Param& p = Upsert(name, Param::Kind::Vector);
    p.v[0] = v.x; p.v[1] = v.y; p.v[2] = v.z; p.v[3] = 0;
    Sync(p);
}

Vec3 Material::GetVector(std::string_view name) const {
    const Param* p = Find(name);
    return p ? Vec3{p->v[0], p->v[1], p->v[2]} : Vec3{};
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

static const char* kMaterialKeys[] = {"shader", "blend", "floats", "colors", "vectors", "comment"};

void Material::ReadJson(const nlohmann::json& j, Material& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail(std::string("expected a material object, got ") + codec::JsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        // "comment" passes this check and is then ignored, which leaves room for notes in the
        // JSON.
        for (const char* k : kMaterialKeys) known = known || it.key() == k;
        if (!known) ctx.Fail("unknown material key \"" + it.key() + "\" (shader, blend, floats, colors, vectors)");
    }
    if (j.contains("shader")) {
        std::string s;
        FieldCodec<std::string>::Read(j["shader"], s, ctx);
        if (s == "Sprites/Default" || s == "UI/Default") out.shader_ = ShaderKind::Default;
        else if (s == "Sprites/FlatColor" || s == "UI/FlatColor") out.shader_ = ShaderKind::FlatColor;
        else ctx.Fail("unknown shader \"" + s + "\" (Sprites/Default, Sprites/FlatColor)");
    }
    if (j.contains("blend")) {
        std::string s;
        FieldCodec<std::string>::Read(j["blend"], s, ctx);
        if (s == "alpha") out.blend_ = BlendMode::Alpha;
        else if (s == "additive") out.blend_ = BlendMode::Additive;
        else if (s == "multiply") out.blend_ = BlendMode::Multiply;
        else ctx.Fail("unknown blend \"" + s + "\" (alpha, additive, multiply)");
    }
    // Sections run as floats, colors, vectors, so a name given in two of them keeps the later
    // value. A missing section changes nothing.
    auto section = [&](const char* key, auto&& read) {
        if (!j.contains(key)) return;
        const auto& o = j[key];
        if (!o.is_object()) ctx.Fail(std::string(key) + ": expected an object of name: value");
        for (auto it = o.begin(); it != o.end(); ++it) read(it.key(), it.value());
    };
    section("floats", [&](const std::string& k, const nlohmann::json& v) {
        float f = 0;
        FieldCodec<float>::Read(v, f, ctx);
        out.SetFloat(k, f);
    });
    section("colors", [&](const std::string& k, const nlohmann::json& v) {
        Color c;
        FieldCodec<Color>::Read(v, c, ctx);
        out.SetColor(k, c);
    });
    section("vectors", [&](const std::string& k, const nlohmann::json& v) {
        Vec3 x;
        FieldCodec<Vec3>::Read(v, x, ctx);
        out.SetVector(k, x);
    });
}

namespace {
// Shared materials live as long as the process: like art, they are loaded once and every
// renderer naming one draws with the same object.
std::map<std::string, std::unique_ptr<Material>, std::less<>>& SharedMaterials() {
    static std::map<std::string, std::unique_ptr<Material>, std::less<>> m;
    return m;
}
}  // namespace

Material* Material::Shared(World& world, std::string_view name, std::string* error) {
    auto file = world.contentDir() / "materials" / (std::string(name) + ".json");
    // The key is the full path, so the same name under another content directory is a separate
    // material.
    std::string key = file.string();
    auto& all = SharedMaterials();
    auto it = all.find(key);
    if (it != all.end()) return it->second.get();
    bool safe = !name.empty() && name.find("..") == std::string_view::npos && name[0] != '/';
    std::error_code ec;
    // An empty name, one containing ".." or one starting with "/" gets the same error as a missing
    // file. The error_code overload reports file system trouble as false instead of throwing.
    if (!safe || !std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "no material \"" + std::string(name) + "\" (" + file.string() + ")";
        return nullptr;
    }
    auto m = std::make_unique<Material>(std::string(name));
    try {
        const nlohmann::json& j = world.content().Json(file);
        LoadContext ctx(world, file.string());
        ReadJson(j, *m, ctx);
    } catch (const ContentError& e) {
        // Nothing has been cached yet, so a file that failed to load is read again on the next
        // request.
        if (error) *error = e.what();
        return nullptr;
    }
    Material* raw = m.get();
    // The map holds pointers, so the returned address stays valid as more materials are added.
    all.emplace(key, std::move(m));
    return raw;
}

Material& MaterialRef::Instance() {
    // The copy is taken once: later changes to the shared material don't reach it. Without a
    // shared one, it starts from the defaults.
    if (!own_) own_ = shared_ ? std::make_unique<Material>(*shared_) : std::make_unique<Material>();
    return *own_;
}

void FieldCodec<MaterialRef>::Read(const nlohmann::json& v, MaterialRef& out, LoadContext& ctx) {
    if (v.is_null()) { out.SetShared(nullptr); return; }
    if (v.is_string()) {
        std::string err;
        Material* m = Material::Shared(ctx.world(), v.get<std::string>(), &err);
        if (!m) ctx.Fail(err);
        out.SetShared(m);
        return;
    }
    // Numbers, arrays and other types also land here and are rejected by ReadJson. Reading into a
    // local first leaves the old reference intact if that throws.
    auto own = std::make_unique<Material>();
    Material::ReadJson(v, *own, ctx);
    // Must come before SetOwn, because SetShared also drops the owned instance.
    out.SetShared(nullptr);
    out.SetOwn(std::move(own));
}

}  // namespace ts
