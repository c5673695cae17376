#pragma once
// Reads scenes (content/scenes/NAME.json) and templates (content/templates/NAME.json) and builds
// entities from them. A file that cannot be used is refused with a ContentError whose message
// names the file, the entity path and the field.
//
// Entity object:  { "name", "tag", "layer", "active", "position": [x, y(, z)], "rotation",
//                   "scale": [x, y], "components": [ { "type": "Class", "enabled", fields... } ],
//                   "children": [ ... ] }
// or a template copy: { "template": "Name", "name", "position", ..., "override":
//                   { "Class.field": value, "Child/Path:Class.field": value } }
// References to entities and components are paths: "/A/B" from the top of the file (the scene's
// root entities, or a template's root, which is "/"), or relative to the entity that holds the
// field ("Child/Grandchild", "..", "../Sibling", ".").

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Reflect.h"

namespace ts {

class World;

// A template named by a field; checked to exist when the content is loaded.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
};

class LoadContext {
public:
    LoadContext(World& world, std::string file) : world_(world), file_(std::move(file)) {}

    World& world() const { return world_; }
    const std::string& file() const { return file_; }

    [[noreturn]] void Fail(std::string_view what) const;
    std::string Where() const;

    // Resolves a path written in the file, from `from` (the entity that holds the field).
    Entity* ResolvePath(std::string_view path, Entity* from) const;
    // Runs after the whole file is built, with the same position for error messages.
    void Defer(std::function<void(LoadContext&)> fn);
    void RunDeferred();

    // Position for messages.
    Entity* entity = nullptr;
    std::string className;
    std::string fieldName;
    std::string jsonPath;
    std::vector<Entity*> scopeRoots;  // the entities a leading "/" starts from
    bool isTemplateScope = false;     // "/" is the template's root itself

private:
    struct Deferred {
        std::function<void(LoadContext&)> fn;
        Entity* entity;
        std::string className, fieldName, jsonPath;
    };
    World& world_;
    std::string file_;
    std::vector<Deferred> deferred_;
};

class ContentLoader {
public:
    explicit ContentLoader(World& world, std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path ScenePath(std::string_view name) const;
    std::filesystem::path TemplatePath(std::string_view name) const;
    bool HasScene(std::string_view name) const;
    bool HasTemplate(std::string_view name) const;

    // Parsed JSON of a content file, cached. Throws ContentError naming the file.
    const nlohmann::json& Json(const std::filesystem::path& file);
    // The project settings (content/project.json): layers, collision matrix, sorting layers.
    const nlohmann::json& Project();
    int LayerIndex(std::string_view name) const;  // -1 when unknown
    const std::string& LayerName(int index) const;

    // Builds every root entity of a scene into the world.
    void LoadScene(std::string_view name, int* frameRate);
    // Copies a template; the copy is not yet active (the caller positions it, then activates).
    Entity* BuildTemplate(std::string_view name, Entity* parent);
    // Checks a scene without keeping it (the content validator).
    void Validate(std::string_view sceneName);

    // True while a file is being built (entities are activated only once the whole file is done).
    bool building() const { return buildDepth_ > 0; }

    // Builds an entity tree from JSON, for tests and tools.
    Entity* BuildFromJson(const nlohmann::json& entityJson, const std::string& fileLabel, Entity* parent);

private:
    friend class World;
    Entity* BuildEntity(const nlohmann::json& j, Entity* parent, LoadContext& ctx, const std::string& jpath,
                        int depth);
    Entity* BuildTemplateInstance(const nlohmann::json& j, Entity* parent, LoadContext& ctx,
                                  const std::string& jpath, int depth);
    void ApplyEntityProps(const nlohmann::json& j, Entity* e, LoadContext& ctx, const std::string& jpath,
                          bool isTemplateCopy);
    void BuildComponent(const nlohmann::json& j, Entity* e, LoadContext& ctx, const std::string& jpath);
    void RollBack(size_t mark);

    World& world_;
    std::filesystem::path root_;
    std::unordered_map<std::string, nlohmann::json> cache_;
    std::vector<std::string> layers_;
    mutable std::vector<std::string> scenesFound_;  // scene names known to exist (HasScene)
    bool projectLoaded_ = false;
    int buildDepth_ = 0;
    nlohmann::json project_;
};

// ---- field codecs -------------------------------------------------------------------------

// Numbers in content are finite and within sane bounds: a value far outside them is a typing
// slip (or a damaged file) and would only surface later as a physics failure or a blank screen.
inline constexpr double kMaxContentNumber = 1e9;      // any float field
inline constexpr double kMaxContentCoordinate = 1e6;  // positions, points, offsets, sizes, angles
inline constexpr double kMaxContentScale = 1e4;       // entity scale
inline constexpr double kMaxColorChannel = 1e3;       // colour channels (HDR tints go above 1)
inline constexpr int kMaxJsonDepth = 200;             // arrays and objects inside each other

namespace codec {
const char* JsonTypeName(const nlohmann::json& v);
}

// Reads a number as a float: refuses anything that is not a number, not finite as a float, or
// beyond `limit` either way, naming the value.
float Number(const nlohmann::json& v, LoadContext& ctx, double limit, const char* type = "float");

template <>
struct FieldCodec<int> {
    static const char* TypeName() { return "int"; }
    static void Read(const nlohmann::json& v, int& out, LoadContext& ctx);
};
template <>
struct FieldCodec<float> {
    static const char* TypeName() { return "float"; }
    static void Read(const nlohmann::json& v, float& out, LoadContext& ctx);
};
template <>
struct FieldCodec<bool> {
    static const char* TypeName() { return "bool"; }
    static void Read(const nlohmann::json& v, bool& out, LoadContext& ctx);
};
template <>
struct FieldCodec<std::string> {
    static const char* TypeName() { return "string"; }
    static void Read(const nlohmann::json& v, std::string& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
    static const char* TypeName() { return "vec2"; }
    static void Read(const nlohmann::json& v, Vec2& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
    static const char* TypeName() { return "vec3"; }
    static void Read(const nlohmann::json& v, Vec3& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static const char* TypeName() { return "color"; }
    // [r, g, b(, a)] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static void Read(const nlohmann::json& v, Color& out, LoadContext& ctx);
};
template <>
struct FieldCodec<TemplateRef> {
    static const char* TypeName() { return "template"; }
    static void Read(const nlohmann::json& v, TemplateRef& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Ref<Entity>> {
    static const char* TypeName() { return "entity"; }
    static void Read(const nlohmann::json& v, Ref<Entity>& out, LoadContext& ctx);
};

namespace detail {
void ReadPathString(const nlohmann::json& v, std::string& out, LoadContext& ctx);
}

// A reference to a component: the path of its entity; the first component of the field's class
// on that entity is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* TypeName() { return T::kClassName; }
    static void Read(const nlohmann::json& v, Ref<T>& out, LoadContext& ctx) {
        if (v.is_null()) { out = nullptr; return; }
        std::string path;
        detail::ReadPathString(v, path, ctx);
        Entity* from = ctx.entity;
        Ref<T>* slot = &out;
        ctx.Defer([slot, path, from](LoadContext& c) {
            Entity* e = c.ResolvePath(path, from);
            if (!e) c.Fail("no entity at \"" + path + "\"");
            T* comp = e->GetComponent<T>();
            if (!comp) c.Fail("entity \"" + path + "\" has no " + T::kClassName + " component");
            *slot = comp;
        });
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static const char* TypeName() {
        static const std::string n = std::string("list<") + FieldCodec<T>::TypeName() + ">";
        return n.c_str();
    }
    static void Read(const nlohmann::json& v, std::vector<T>& out, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail(std::string("expected ") + TypeName() + ", got " + codec::JsonTypeName(v));
        out.clear();
        out.resize(v.size());
        std::string base = ctx.jsonPath;
        std::string field = ctx.fieldName;
        for (size_t i = 0; i < v.size(); ++i) {
            // Messages name the element: "Button.onClick[2]".
            ctx.jsonPath = base + "[" + std::to_string(i) + "]";
            ctx.fieldName = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(v[i], out[i], ctx);
        }
        ctx.jsonPath = base;
        ctx.fieldName = field;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static const char* TypeName() {
        static const std::string n = std::string("array<") + FieldCodec<T>::TypeName() + "," + std::to_string(N) + ">";
        return n.c_str();
    }
    static void Read(const nlohmann::json& v, std::array<T, N>& out, LoadContext& ctx) {
        if (!v.is_array() || v.size() != N)
            ctx.Fail(std::string("expected ") + TypeName() + ", got " + codec::JsonTypeName(v));
        std::string base = ctx.jsonPath;
        for (size_t i = 0; i < N; ++i) {
            ctx.jsonPath = base + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(v[i], out[i], ctx);
        }
        ctx.jsonPath = base;
    }
};

// Structs with a static Describe(StructDescriber<S>&).
template <class S>
struct FieldCodec<S, std::enable_if_t<std::is_class_v<S> && requires(StructDescriber<S>& d) { S::Describe(d); }>> {
    static const StructDescriber<S>& Fields() {
        static const StructDescriber<S> d = [] { StructDescriber<S> x; S::Describe(x); return x; }();
        return d;
    }
    static const char* TypeName() { return S::kStructName; }
    static void Read(const nlohmann::json& v, S& out, LoadContext& ctx) {
        if (!v.is_object()) ctx.Fail(std::string("expected ") + TypeName() + " object, got " + codec::JsonTypeName(v));
        std::string base = ctx.jsonPath;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const typename StructDescriber<S>::Entry* entry = nullptr;
            for (auto& e : Fields().entries)
                if (e.name == it.key()) entry = &e;
            ctx.jsonPath = base + "." + it.key();
            if (!entry) ctx.Fail(std::string("unknown field \"") + it.key() + "\" of " + TypeName());
            entry->bind(out, it.value(), ctx);
        }
        ctx.jsonPath = base;
    }
};

}  // namespace ts
