/*
 * Turns JSON content files into entity trees in a World and refuses a bad file with a ContentError
 * that says where the trouble is. The public builders load the project settings first, then
 * descend through BuildEntity, which applies entity properties, then components, then children,
 * and turns aside into BuildTemplateInstance for template copies. A LoadContext travels along the
 * whole way, holding the current position for messages and a queue of references that can only be
 * bound once the tree exists. The queue runs after the tree is complete, and activation comes
 * after that, so no entity goes live with unbound references. If anything throws, the entities
 * made since the build began are removed. Parsed files stay in a cache that later builds share.
 */
#include "platform/core/ContentLoader.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/World.h"

namespace ts {

namespace codec {
// Both integer kinds are reported as "int", because the parser stores 5 as unsigned and -5 as
// signed, a difference that means nothing to someone editing content.
const char* JsonTypeName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "int";
        case nlohmann::json::value_t::number_float: return "float";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::object: return "object";
        default: return "value";
    }
}
}  // namespace codec

// ---- LoadContext ---------------------------------------------------------------------------

std::string LoadContext::Where() const {
    // Goes from the widest position to the narrowest and leaves out empty parts. With file s.json,
    // an entity at /A, class Button and field onClick it gives "s.json: /A: Button.onClick". The
    // JSON path is used only while there is no entity to name, such as when an entity object is
    // itself malformed.
    std::string w = file_;
    if (entity) w += ": " + entity->Path();
    else if (!jsonPath.empty()) w += ": " + jsonPath;
    if (!className.empty()) {
        w += ": " + className;
        if (!fieldName.empty()) w += "." + fieldName;
    } else if (!fieldName.empty()) {
        w += ": " + fieldName;
    }
    return w;
}

// Callers lean on this not returning: the code after a failed check goes on as if the check had
// passed, with no return of its own.
void LoadContext::Fail(std::string_view what) const { throw ContentError(Where() + ": " + std::string(what)); }

// The meaning of a leading "/" depends on the scope. For "/Hud/Score" in a scene, the root named
// Hud is looked up and Score is searched for below it; in a template, the whole of "Hud/Score" is
// searched for below the template's root. Other paths start at the entity holding the field. Null
// means not found, and the caller decides whether that is an error.
Entity* LoadContext::ResolvePath(std::string_view path, Entity* from) const {
    if (path.empty()) return nullptr;
    if (path[0] == '/') {
        std::string_view rest = path.substr(1);
        // A lone root without a parent answers to a bare "/" in a scene too, not just in a
        // template.
        if (scopeRoots.size() == 1 && scopeRoots[0]->parent() == nullptr && rest.empty()) return scopeRoots[0];
        if (scopeRoots.size() == 1 && isTemplateScope) return rest.empty() ? scopeRoots[0] : scopeRoots[0]->Find(rest);
        size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        // Root names are compared in file order, so with two roots of the same name the first one
        // is taken.
        for (Entity* r : scopeRoots)
            if (r->name() == first)
                return slash == std::string_view::npos ? r : r->Find(rest.substr(slash + 1));
        return nullptr;
    }
    return from ? from->Find(path) : nullptr;
}

// The position is copied into the entry because the context's own fields keep changing as the
// build moves on; without the copy, a failed reference would be blamed on whichever entity was
// read last.
void LoadContext::Defer(std::function<void(LoadContext&)> fn) {
    deferred_.push_back({std::move(fn), entity, className, fieldName, jsonPath});
}

void LoadContext::RunDeferred() {
    // Each entry puts its saved position back before it runs, so Fail inside the callback names
    // the field that wrote the reference. The scope roots must be set before this is called, since
    // ResolvePath reads them.
    for (auto& d : deferred_) {
        entity = d.entity;
        className = d.className;
        fieldName = d.fieldName;
        jsonPath = d.jsonPath;
        d.fn(*this);
    }
    deferred_.clear();
    entity = nullptr;
    className.clear();
    fieldName.clear();
}

// ---- codecs --------------------------------------------------------------------------------

static std::string Expected(const char* type, const nlohmann::json& v) {
    return std::string("expected ") + type + ", got " + codec::JsonTypeName(v);
}

void FieldCodec<int>::Read(const nlohmann::json& v, int& out, LoadContext& ctx) {
    if (v.is_number_integer()) {
        long long x = v.get<long long>();
        if (x < INT32_MIN || x > INT32_MAX) ctx.Fail("integer out of range");
        out = static_cast<int>(x);
        return;
    }
    // A float is accepted when it has no fractional part: 3.0 and 1e3 are stored as floats by the
    // parser and read here as 3 and 1000, while 3.5 falls through to the "expected int, got float"
    // failure.
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (d == static_cast<double>(static_cast<long long>(d)) && d >= INT32_MIN && d <= INT32_MAX) {
            out = static_cast<int>(d);
            return;
        }
    }
    ctx.Fail(Expected("int", v));
}

// Finiteness is tested on the float as well as the double, since 1e39 is a finite double but
// becomes infinite as a float. The limit is inclusive and applies to both signs, so with a limit
// of 1e6 both 1000000 and -1000000 pass.
float Number(const nlohmann::json& v, LoadContext& ctx, double limit, const char* type) {
    if (!v.is_number()) ctx.Fail(Expected(type, v));
    const double d = v.get<double>();
    const float f = static_cast<float>(d);
    if (!std::isfinite(d) || !std::isfinite(f)) ctx.Fail("number " + v.dump() + " is too big for a float");
    if (std::fabs(d) > limit) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", limit);
        ctx.Fail("number " + v.dump() + " is out of range (at most " + buf + " either way)");
    }
    return f;
}

void FieldCodec<float>::Read(const nlohmann::json& v, float& out, LoadContext& ctx) {
    out = Number(v, ctx, kMaxContentNumber, "float");
}

void FieldCodec<bool>::Read(const nlohmann::json& v, bool& out, LoadContext& ctx) {
    if (!v.is_boolean()) ctx.Fail(Expected("bool", v));
    out = v.get<bool>();
}

void FieldCodec<std::string>::Read(const nlohmann::json& v, std::string& out, LoadContext& ctx) {
    if (!v.is_string()) ctx.Fail(Expected("string", v));
    out = v.get<std::string>();
}

// Used for the elements of vectors, colours and scales. It does the type check itself so the
// message names the whole value being read, as in "expected vec2 (numbers)", and it defaults to
// the coordinate limit, which is tighter than the one for plain float fields.
static float Num(const nlohmann::json& v, LoadContext& ctx, const char* type, double limit = kMaxContentCoordinate) {
    if (!v.is_number()) ctx.Fail(std::string("expected ") + type + " (numbers), got " + codec::JsonTypeName(v));
    return Number(v, ctx, limit, type);
}

void FieldCodec<Vec2>::Read(const nlohmann::json& v, Vec2& out, LoadContext& ctx) {
    if (!v.is_array() || v.size() != 2) ctx.Fail(Expected("vec2 [x, y]", v));
    out = {Num(v[0], ctx, "vec2"), Num(v[1], ctx, "vec2")};
}

// The third number may be left out and then counts as 0. This holds for a template copy as well:
// "position": [3, 4] on the copy sets z to 0, whatever z the template gave.
void FieldCodec<Vec3>::Read(const nlohmann::json& v, Vec3& out, LoadContext& ctx) {
    if (!v.is_array() || (v.size() != 2 && v.size() != 3)) ctx.Fail(Expected("vec3 [x, y, z]", v));
    out = {Num(v[0], ctx, "vec3"), Num(v[1], ctx, "vec3"), v.size() == 3 ? Num(v[2], ctx, "vec3") : 0.0f};
}

// Returns -1 for a character that is not a hex digit, which lets the caller tell a bad digit from
// a real 0.
static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 and is overwritten only by the eight-digit form. For "#ff8000" the
            // loop runs (7 - 1) / 2 = 3 times; its second round reads "80", which is 8 * 16 + 0 =
            // 128, and stores 128 / 255, about 0.502.
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
                if (hi < 0 || lo < 0) { ok = false; break; }
                ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) { out = {ch[0], ch[1], ch[2], ch[3]}; return; }
        }
        ctx.Fail("expected color \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) ctx.Fail(Expected("color [r, g, b, a]", v));
    // Unlike the hex form, the list form can hold channels above 1, up to kMaxColorChannel. A
    // missing fourth number means an alpha of 1.
    out = {Num(v[0], ctx, "color", kMaxColorChannel), Num(v[1], ctx, "color", kMaxColorChannel),
           Num(v[2], ctx, "color", kMaxColorChannel), v.size() == 4 ? Num(v[3], ctx, "color", kMaxColorChannel) : 1.0f};
}

// Null and an empty string both mean no template. For any other name only the presence of the file
// is checked here; its content is parsed when a copy is built, so a malformed template is not
// noticed at this point.
void FieldCodec<TemplateRef>::Read(const nlohmann::json& v, TemplateRef& out, LoadContext& ctx) {
    if (v.is_null()) { out.name.clear(); return; }
    if (!v.is_string()) ctx.Fail(Expected("template name", v));
    out.name = v.get<std::string>();
    if (!out.name.empty() && !ctx.world().content().HasTemplate(out.name))
        ctx.Fail("no template \"" + out.name + "\" (" + ctx.world().content().TemplatePath(out.name).string() + ")");
}

namespace detail {
// Shared by the entity and component reference codecs. They handle null before calling it, so an
// empty string is treated as a mistake and not as a second way to write "no reference".
void ReadPathString(const nlohmann::json& v, std::string& out, LoadContext& ctx) {
    if (!v.is_string()) ctx.Fail(Expected("entity path", v));
    out = v.get<std::string>();
    if (out.empty()) ctx.Fail("empty entity path (write null for no reference)");
}
}  // namespace detail

void FieldCodec<Ref<Entity>>::Read(const nlohmann::json& v, Ref<Entity>& out, LoadContext& ctx) {
    if (v.is_null()) { out = nullptr; return; }
    std::string path;
    detail::ReadPathString(v, path, ctx);
    Entity* from = ctx.entity;
    Ref<Entity>* slot = &out;
    // The target may stand later in the file and not exist yet, so the lookup waits for
    // RunDeferred. Until then the callback keeps the address of the field, which must not move:
    // the list codec, for one, sizes its vector once before it reads any element.
    ctx.Defer([slot, path, from](LoadContext& c) {
        Entity* e = c.ResolvePath(path, from);
        if (!e) c.Fail("no entity at \"" + path + "\"");
        *slot = e;
    });
}

// ---- the loader ----------------------------------------------------------------------------

ContentLoader::ContentLoader(World& world, std::filesystem::path root) : world_(world), root_(std::move(root)) {
    // The scenes there are now, listed once: a panel asking whether its button's scene exists
    // (at a game over, say) then gets its answer without touching the disk or the heap.
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing; the list then
    // stays empty or short, and HasScene falls back to asking the disk for each name.
    for (std::filesystem::directory_iterator it(root_ / "scenes", ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() == ".json" && it->is_regular_file(ec)) scenesFound_.push_back(p.stem().string());
    }
}

std::filesystem::path ContentLoader::ScenePath(std::string_view name) const {
    // The ending is appended to the name as text, so a dot in a name survives: "level.1" becomes
    // level.1.json, and the stem taken from that file in the constructor is "level.1" again.
    return root_ / "scenes" / (std::string(name) + ".json");
}
std::filesystem::path ContentLoader::TemplatePath(std::string_view name) const {
    return root_ / "templates" / (std::string(name) + ".json");
}

// Names become parts of file paths. A slash inside is allowed, for subfolders, but a leading one
// is not, because joining an absolute path would discard the content root, and ".." is refused
// because it climbs out of the folder. The cast to unsigned char is needed since isalnum is
// undefined for negative values.
static bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/')) return false;
    return name.find("..") == std::string_view::npos && name[0] != '/';
}

bool ContentLoader::HasScene(std::string_view name) const {
    // A scene once found is taken to stay; one not found yet is looked for again each time, so a
    // scene added to the folder later is found.
    for (const std::string& known : scenesFound_)
        if (known == name) return true;
    std::error_code ec;
    if (!SafeName(name) || !std::filesystem::is_regular_file(ScenePath(name), ec)) return false;
    scenesFound_.emplace_back(name);
    return true;
}
bool ContentLoader::HasTemplate(std::string_view name) const {
    std::error_code ec;
    return SafeName(name) && std::filesystem::is_regular_file(TemplatePath(name), ec);
}

// Each file is read and parsed once per path string; later edits on disk are not seen by this
// loader. A file that fails to open or parse is not cached, so the next call tries it again. The
// returned reference stays valid while other files are added, because unordered_map does not move
// its elements, and BuildTemplateInstance depends on that while nested templates load.
const nlohmann::json& ContentLoader::Json(const std::filesystem::path& file) {
    std::string key = file.string();
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(key + ": cannot open file");
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j;
    // Nesting is bounded: copying or walking a value is recursive, and a file nested thousands
    // deep would overflow the stack long before it could mean anything.
    auto depthGuard = [&key](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth)
            throw ContentError(key + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return true;
    };
    try {
        j = nlohmann::json::parse(ss.str(), depthGuard, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(key + ": not valid JSON: " + e.what());
    }
    return cache_.emplace(key, std::move(j)).first->second;
}

// Fills layers_ as a side effect, so it has to run before LayerIndex can find a name; the scene,
// template and JSON builders call it first for that reason. Without a project.json, or without
// layers in it, there is the single layer "Default" at index 0.
const nlohmann::json& ContentLoader::Project() {
    if (!projectLoaded_) {
        projectLoaded_ = true;
        auto p = root_ / "project.json";
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) {
            project_ = Json(p);
            if (project_.contains("layers")) {
                const auto& l = project_["layers"];
                if (!l.is_array()) throw ContentError(p.string() + ": layers: expected a list of names");
                for (auto& n : l) {
                    if (!n.is_string()) throw ContentError(p.string() + ": layers: expected a list of names");
                    layers_.push_back(n.get<std::string>());
                }
                // The count matches the range 0..31 that ApplyEntityProps accepts for a layer
                // written as a number.
                if (layers_.size() > 32) throw ContentError(p.string() + ": layers: at most 32 layers");
            }
        } else {
            project_ = nlohmann::json::object();
        }
        if (layers_.empty()) layers_.push_back("Default");
    }
    return project_;
}

int ContentLoader::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& ContentLoader::LayerName(int index) const {
    // The result is a reference, so an index out of range needs a string that outlives the call;
    // this static one serves for that.
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < layers_.size() ? layers_[static_cast<size_t>(index)] : none;
}

// Removes what a failed build made (entities not yet live), so a refused file leaves nothing behind.
void ContentLoader::RollBack(size_t mark) {
    // The mark is the length of the world's entity list before the build, so everything from there
    // on was added since. Only the tops of unfinished trees are picked: an entity whose parent is
    // not live either is left to that parent's removal. They are gathered first so the list is not
    // walked while entities are being destroyed.
    std::vector<Entity*> doomed;
    auto& all = world_.allEntities_;
    for (size_t i = mark; i < all.size(); ++i) {
        Entity* e = all[i];
        if (e && !e->inWorld_ && (!e->parent_ || e->parent_->inWorld_)) doomed.push_back(e);
    }
    for (Entity* e : doomed) world_.DestroyImmediate(e);
}

// The whole scene is built and its references bound before any entity is activated, so a scene
// that fails halfway never has part of it running. The frame rate is optional in the file, and the
// caller may pass null when it has no use for it.
void ContentLoader::LoadScene(std::string_view name, int* frameRate) {
    Project();
    auto path = ScenePath(name);
    if (!HasScene(name)) throw ContentError(path.string() + ": no such scene \"" + std::string(name) + "\"");
    const nlohmann::json& j = Json(path);
    LoadContext ctx(world_, path.string());
    if (!j.is_object()) ctx.Fail("a scene file holds an object with \"entities\"");
    // Unknown keys are refused and not skipped, so a misspelt "frameRate" is reported instead of
    // quietly having no effect.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "entities" && it.key() != "frameRate" && it.key() != "comment")
            ctx.Fail("unknown scene key \"" + it.key() + "\"");
    if (j.contains("frameRate")) {
        const auto& fr = j["frameRate"];
        if (!fr.is_number_integer() || fr.get<long long>() <= 0 || fr.get<long long>() > 1000)
            ctx.Fail("frameRate: expected a whole number of frames per second, 1 to 1000");
        if (frameRate) *frameRate = fr.get<int>();
    }
    if (!j.contains("entities") || !j["entities"].is_array()) ctx.Fail("\"entities\" must be a list");
    // A counter and not a flag, because one build may begin inside another and building() has to
    // stay true until the outermost ends. Every way out lowers it, the catch block included.
    ++buildDepth_;
    size_t mark = world_.allEntities_.size();
    std::vector<Entity*> roots;
    try {
        const auto& list = j["entities"];
        for (size_t i = 0; i < list.size(); ++i)
            roots.push_back(BuildEntity(list[i], nullptr, ctx, "entities[" + std::to_string(i) + "]", 0));
        // The roots are known only after the loop, and references starting with "/" need the full
        // set, so this has to come between building and RunDeferred.
        ctx.scopeRoots = roots;
        ctx.isTemplateScope = false;
        ctx.RunDeferred();
    } catch (...) {
        --buildDepth_;
        RollBack(mark);
        throw;
    }
    --buildDepth_;
    world_.ActivateTrees(roots.data(), roots.size());
}

// Returns the copy with its references bound but not activated, so the caller can still place it.
// It must activate the copy itself, which BuildFromJson does on its own.
Entity* ContentLoader::BuildTemplate(std::string_view name, Entity* parent) {
    Project();
    auto path = TemplatePath(name);
    if (!HasTemplate(name)) throw ContentError(path.string() + ": no such template \"" + std::string(name) + "\"");
    const nlohmann::json& j = Json(path);
    LoadContext ctx(world_, path.string());
    ++buildDepth_;
    size_t mark = world_.allEntities_.size();
    Entity* e = nullptr;
    try {
        e = BuildEntity(j, parent, ctx, "", 0);
        ctx.scopeRoots = {e};
        ctx.isTemplateScope = true;
        ctx.RunDeferred();
    } catch (...) {
        --buildDepth_;
        RollBack(mark);
        throw;
    }
    --buildDepth_;
    return e;
}

// Follows the rules of a template, so "/" in a path means the root of this tree. The label stands
// in messages where a file name would.
Entity* ContentLoader::BuildFromJson(const nlohmann::json& j, const std::string& fileLabel, Entity* parent) {
    Project();
    LoadContext ctx(world_, fileLabel);
    ++buildDepth_;
    size_t mark = world_.allEntities_.size();
    Entity* e = nullptr;
    try {
        e = BuildEntity(j, parent, ctx, "", 0);
        ctx.scopeRoots = {e};
        ctx.isTemplateScope = true;
        ctx.RunDeferred();
    } catch (...) {
        --buildDepth_;
        RollBack(mark);
        throw;
    }
    --buildDepth_;
    world_.ActivateTree(e);
    return e;
}

void ContentLoader::Validate(std::string_view sceneName) {
    int fr = 0;
    LoadScene(sceneName, &fr);
}

static const char* kEntityKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                    "components", "children", "template", "override", "comment"};

// Runs once for a plain entity, and for a template copy a second time on top of what the template
// set. Only keys present in the object change anything, so a copy that gives just a position keeps
// the template's tag, layer and scale.
void ContentLoader::ApplyEntityProps(const nlohmann::json& j, Entity* e, LoadContext& ctx, const std::string& jpath,
                                     bool isTemplateCopy) {
    ctx.entity = e;
    ctx.className.clear();
    // All keys are checked before any property is set. "components", "children" and "template"
    // pass here because the callers deal with them, and "comment" passes without being read.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : kEntityKeys)
            if (it.key() == k) known = true;
        if (!known) {
            ctx.fieldName.clear();
            ctx.Fail("unknown entity key \"" + it.key() + "\"");
        }
        if (!isTemplateCopy && it.key() == "override") {
            ctx.Fail("\"override\" only goes with \"template\"");
        }
    }
    auto field = [&](const char* key) -> const nlohmann::json* {
        if (!j.contains(key)) return nullptr;
        ctx.fieldName = key;
        return &j[key];
    };
    if (auto* v = field("name")) {
        std::string n;
        FieldCodec<std::string>::Read(*v, n, ctx);
        // A slash separates the steps of an entity path, so a name containing one could not be
        // reached by ResolvePath or by an override.
        if (n.empty() || n.find('/') != std::string::npos) ctx.Fail("an entity name is not empty and has no '/'");
        e->SetName(n);
    }
    if (auto* v = field("tag")) {
        std::string t;
        FieldCodec<std::string>::Read(*v, t, ctx);
        e->SetTag(t);
    }
    if (auto* v = field("layer")) {
        // A layer given by name must be listed in the project, while a number needs only to lie in
        // 0..31. With "Default" as the sole layer, 5 is accepted, and LayerName(5) then gives an
        // empty string.
        if (v->is_string()) {
            int idx = LayerIndex(v->get<std::string>());
            if (idx < 0) ctx.Fail("unknown layer \"" + v->get<std::string>() + "\" (see project.json)");
            e->SetLayer(idx);
        } else {
            int idx = 0;
            FieldCodec<int>::Read(*v, idx, ctx);
            if (idx < 0 || idx > 31) ctx.Fail("layer out of range 0..31");
            e->SetLayer(idx);
        }
    }
    if (auto* v = field("active")) {
        bool a = true;
        FieldCodec<bool>::Read(*v, a, ctx);
        e->activeSelf_ = a;
    }
    if (auto* v = field("position")) {
        Vec3 p;
        FieldCodec<Vec3>::Read(*v, p, ctx);
        e->SetLocalPosition(p);
    }
    if (auto* v = field("rotation")) {
        e->SetLocalRotation(Number(*v, ctx, kMaxContentCoordinate, "float"));
    }
    if (auto* v = field("scale")) {
        Vec2 s;
        // A single number scales both axes alike: 2 is read as [2, 2].
        if (v->is_number()) {
            float k = Number(*v, ctx, kMaxContentScale, "float");
            s = {k, k};
        } else {
            if (!v->is_array() || v->size() != 2) ctx.Fail(Expected("scale [x, y] or a number", *v));
            s = {Num((*v)[0], ctx, "scale", kMaxContentScale), Num((*v)[1], ctx, "scale", kMaxContentScale)};
        }
        e->SetLocalScale(s);
    }
    ctx.fieldName.clear();
    (void)jpath;
}

void ContentLoader::BuildComponent(const nlohmann::json& j, Entity* e, LoadContext& ctx, const std::string& jpath) {
    ctx.entity = e;
    ctx.className.clear();
    ctx.fieldName.clear();
    ctx.jsonPath = jpath;
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) ctx.Fail("a component needs a \"type\"");
    std::string type = j["type"].get<std::string>();
    const ClassDesc* desc = Registry::Get().Find(type);
    if (!desc) ctx.Fail("unknown component \"" + type + "\"");
    ctx.className = type;
    // The component is attached before its fields are read. The entity then owns it, so a field
    // that fails needs no cleanup here, and the raw pointer is taken beforehand because the move
    // empties the owner.
    auto owned = desc->create();
    Component* c = owned.get();
    e->AttachComponent(std::move(owned));
    // nlohmann::json keeps object keys sorted, so fields are bound in alphabetical order and not
    // in the order written in the file. No field should count on another having been read before
    // it.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        ctx.fieldName = key;
        if (key == "enabled") {
            bool en = true;
            FieldCodec<bool>::Read(it.value(), en, ctx);
            c->enabled_ = en;
            continue;
        }
        const FieldDesc* f = desc->FindField(key);
        if (!f) ctx.Fail("unknown field");
        ctx.jsonPath = jpath + "." + key;
        f->bind(c, it.value(), ctx);
    }
    ctx.fieldName.clear();
}

Entity* ContentLoader::BuildEntity(const nlohmann::json& j, Entity* parent, LoadContext& ctx, const std::string& jpath,
                                   int depth) {
    // The depth grows by one for each child level and again on entering a template, and it is
    // carried into nested templates. A template that contains itself therefore ends in this error
    // instead of exhausting the stack.
    if (depth > 64) ctx.Fail("entities nested too deep (a template that copies itself?)");
    // The context still holds the position of the entity built before this one. Clearing it makes
    // an error about a malformed object point to its JSON path, such as entities[2].children[0].
    ctx.entity = nullptr;
    ctx.className.clear();
    ctx.fieldName.clear();
    ctx.jsonPath = jpath;
    if (!j.is_object()) ctx.Fail("an entity is an object");
    if (j.contains("template")) return BuildTemplateInstance(j, parent, ctx, jpath, depth);
    std::string name = "Entity";
    // A name that is not a string is passed over here and reported by ApplyEntityProps, which by
    // then has an entity to name in the message.
    if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
    Entity* e = world_.CreateEntity(name, parent);
    ApplyEntityProps(j, e, ctx, jpath, false);
    if (j.contains("components")) {
        const auto& comps = j["components"];
        if (!comps.is_array()) ctx.Fail("\"components\" must be a list");
        for (size_t i = 0; i < comps.size(); ++i)
            BuildComponent(comps[i], e, ctx, jpath + ".components[" + std::to_string(i) + "]");
    }
    if (j.contains("children")) {
        const auto& ch = j["children"];
        ctx.entity = e;
        ctx.className.clear();
        ctx.fieldName = "children";
        if (!ch.is_array()) ctx.Fail("\"children\" must be a list");
        for (size_t i = 0; i < ch.size(); ++i)
            BuildEntity(ch[i], e, ctx, jpath + ".children[" + std::to_string(i) + "]", depth + 1);
    }
    return e;
}

// The template is built with a context of its own, so "/" inside it means the root of this copy.
// That goes for override values too, as they are merged into the template's JSON first: an
// overridden reference "/Knob" is looked up in the copy, not in the scene.
Entity* ContentLoader::BuildTemplateInstance(const nlohmann::json& j, Entity* parent, LoadContext& ctx,
                                             const std::string& jpath, int depth) {
    ctx.fieldName = "template";
    std::string tname;
    FieldCodec<std::string>::Read(j["template"], tname, ctx);
    if (!HasTemplate(tname)) ctx.Fail("no template \"" + tname + "\" (" + TemplatePath(tname).string() + ")");
    const nlohmann::json& original = Json(TemplatePath(tname));
    // Overrides patch a copy: "Class.field" on the root, "Child/Path:Class.field" deeper.
    nlohmann::json patched;
    if (j.contains("override")) {
        // The cached JSON is shared by every copy of the template, so overrides go into a
        // duplicate. A copy without overrides reads the cached value directly and skips that cost.
        patched = original;
        nlohmann::json& tj = patched;
        const auto& ov = j["override"];
        ctx.fieldName = "override";
        if (!ov.is_object()) ctx.Fail("\"override\" is an object of \"[Path:]Class.field\": value");
        for (auto it = ov.begin(); it != ov.end(); ++it) {
            std::string key = it.key();
            std::string path, cls, fld;
            // For "Arm/Hand:Grip.force" the path is "Arm/Hand", the class "Grip" and the field
            // "force". Without a colon the path is empty, the walk below does nothing, and the
            // override lands on the template's root.
            size_t colon = key.find(':');
            std::string rest = key;
            if (colon != std::string::npos) {
                path = key.substr(0, colon);
                rest = key.substr(colon + 1);
            }
            size_t dot = rest.find('.');
            if (dot == std::string::npos) ctx.Fail("override \"" + key + "\": write [Path:]Class.field");
            cls = rest.substr(0, dot);
            fld = rest.substr(dot + 1);
            nlohmann::json* node = &tj;
            std::string_view p = path;
            // The walk follows the children written in this template's own JSON. A child that is
            // itself a template copy has no "children" there, so an override cannot reach inside
            // it.
            while (!p.empty()) {
                size_t slash = p.find('/');
                std::string part(p.substr(0, slash));
                p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
                nlohmann::json* next = nullptr;
                if (node->contains("children"))
                    for (auto& c : (*node)["children"])
                        if (c.is_object() && c.value("name", "") == part) next = &c;
                if (!next) ctx.Fail("override \"" + key + "\": template \"" + tname + "\" has no child \"" + path + "\"");
                node = next;
            }
            // The first component of the class is patched, and its field is replaced, or added if
            // the template leaves it out. A misspelt field name is not noticed here but by
            // BuildComponent, as an unknown field.
            nlohmann::json* comp = nullptr;
            if (node->contains("components"))
                for (auto& c : (*node)["components"])
                    if (c.is_object() && c.value("type", "") == cls) { comp = &c; break; }
            if (!comp) ctx.Fail("override \"" + key + "\": no " + cls + " component there in template \"" + tname + "\"");
            (*comp)[fld] = it.value();
        }
    }
    const nlohmann::json& tj = j.contains("override") ? patched : original;
    LoadContext inner(world_, TemplatePath(tname).string());
    Entity* e = nullptr;
    try {
        e = BuildEntity(tj, parent, inner, "", depth + 1);
        inner.scopeRoots = {e};
        inner.isTemplateScope = true;
        inner.RunDeferred();
    } catch (const ContentError& err) {
        // Name the copy as the scene knows it, then what went wrong inside the template.
        std::string copyName = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : tname;
        // Each level of nesting puts its own file and copy name in front, so the message reads
        // from the outermost file inwards. Removing the entities is left to the builder that began
        // the whole load, whose mark covers these as well.
        std::string where = (parent ? parent->Path() : std::string()) + "/" + copyName;
        throw ContentError(ctx.file() + ": " + where + " (a copy of template \"" + tname + "\"): " + err.what());
    }
    // Comes after the template's references are bound, so the copy's new name cannot upset paths
    // inside the template. It uses the outer context, so a bad value is reported against the file
    // that wrote the copy.
    ApplyEntityProps(j, e, ctx, jpath, true);
    if (j.contains("components") || j.contains("children")) {
        ctx.fieldName.clear();
        ctx.Fail("a template copy takes \"override\", not new components or children");
    }
    return e;
}

}  // namespace ts
