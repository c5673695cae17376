/*
 * Finds images by name, decodes each file once and hands out light references to the shared
 * result. SpriteRef::Load looks in the name map of its content folder first, and only on a miss
 * checks the path, searches the disk and calls Decode. Decoded assets live in one process-wide
 * list that is only ever added to, so the raw pointers in the maps and in each SpriteRef stay
 * valid. Every successful load also notes the image in a second list, which TakeNamedArt empties.
 * SVG files keep their text, and Rasterise turns it into pixels at a requested height.
 */
#include "platform/render/Sprite.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/ImageAsset.h"

namespace ts {

namespace {

// One content folder's names. Several names may point to the same asset, which Assets() owns;
// std::less<> lets a string_view be looked up without building a string.
struct Library {
    std::filesystem::path contentDir;
    std::map<std::string, const ImageAsset*, std::less<>> byName;
};

// Held through unique_ptr so that an asset keeps its address when the vector grows.
std::vector<std::unique_ptr<ImageAsset>>& Assets() {
    static std::vector<std::unique_ptr<ImageAsset>> a;
    return a;
}

std::vector<std::unique_ptr<Library>>& Libraries() {
    static std::vector<std::unique_ptr<Library>> l;
    return l;
}

Library& LibraryFor(const std::filesystem::path& contentDir) {
    // Remembers the folder used last, as loads tend to repeat it. The pointer survives growth of
    // the list because each Library is allocated on its own.
    static Library* last = nullptr;
    if (last && last->contentDir == contentDir) return *last;
    for (auto& l : Libraries())
        if (l->contentDir == contentDir) return *(last = l.get());
    Libraries().push_back(std::make_unique<Library>());
    Libraries().back()->contentDir = contentDir;
    return *(last = Libraries().back().get());
}

// Images named since TakeNamedArt last ran (sized once: an image joins at most once between
// two takes, so naming images again mid-run allocates nothing).
struct NamedArt {
    std::vector<const ImageAsset*> list;
    std::vector<uint8_t> listed;  // by asset id
    NamedArt() {
        list.reserve(1024);
        listed.reserve(1024);
    }
};

NamedArt& Named() {
    static NamedArt n;
    return n;
}

// The flag array is indexed by asset id and grows on demand, which makes the duplicate test a
// single lookup instead of a search through the list.
void NoteNamed(const ImageAsset* a) {
    NamedArt& n = Named();
    if (n.listed.size() <= a->id) n.listed.resize(a->id + 1, 0);
    if (n.listed[a->id]) return;
    n.listed[a->id] = 1;
    n.list.push_back(a);
}

// The dot must come after the last slash: "ui/coin.png" has an extension, "set.2/coin" has none.
bool HasExtension(std::string_view name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// Runs before the name is joined to the art folder, because joining an absolute path would replace
// that folder. Two dots in a row are refused anywhere, even inside a file name such as "a..b.png".
bool SafeArtPath(std::string_view p) {
    if (p.empty() || p[0] == '/' || p.find("..") != std::string_view::npos || p.find('\\') != std::string_view::npos)
        return false;
    return true;
}

bool ReadFile(const std::filesystem::path& f, std::string& out) {
    std::ifstream in(f, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// The width and height an SVG declares (its width/height attributes in px or plain numbers, else
// its viewBox), as the rasteriser would take them; false when the tag does not say.
bool SvgNaturalSize(const std::string& text, int* w, int* h) {
    size_t tag = text.find("<svg");
    if (tag == std::string::npos) return false;
    size_t end = text.find('>', tag);
    if (end == std::string::npos) return false;
    std::string_view head(text.data() + tag, end - tag);
    auto attr = [&](std::string_view name, std::string* out) {
        for (size_t pos = head.find(name); pos != std::string_view::npos; pos = head.find(name, pos + 1)) {
            char before = pos > 0 ? head[pos - 1] : ' ';
            // Whitespace must come before the name, otherwise the search for "width" would stop at
            // "stroke-width".
            if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
            size_t eq = pos + name.size();
            while (eq < head.size() && head[eq] == ' ') ++eq;
            if (eq >= head.size() || head[eq] != '=') continue;
            size_t q = head.find_first_of("\"'", eq);
            if (q == std::string_view::npos) return false;
            size_t q2 = head.find(head[q], q + 1);
            if (q2 == std::string_view::npos) return false;
            *out = std::string(head.substr(q + 1, q2 - q - 1));
            return true;
        }
        return false;
    };
    // Takes "24" and "24px", but refuses "100%", "10mm" and anything not above zero; the caller
    // then falls back to the viewBox.
    auto number = [](const std::string& v, float* out) {
        char* e = nullptr;
        float f = std::strtof(v.c_str(), &e);
        std::string unit = e ? std::string(e) : std::string();
        if (e == v.c_str() || f <= 0 || !(unit.empty() || unit == "px")) return false;
        *out = f;
        return true;
    };
    std::string ws, hs, vb;
    float fw = 0, fh = 0;
    if (attr("width", &ws) && attr("height", &hs) && number(ws, &fw) && number(hs, &fh)) {
    } else if (attr("viewBox", &vb)) {
        float x, y;
        // Only the last two numbers matter: "0 0 64 32" gives 64 by 32. Spaces and commas both
        // separate.
        if (std::sscanf(vb.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &fw, &fh) != 4 || fw <= 0 || fh <= 0)
            return false;
    } else {
        return false;
    }
    *w = static_cast<int>(fw);
    *h = static_cast<int>(fh);
    // The casts drop fractions, so a size below one pixel becomes 0 and is refused.
    return *w > 0 && *h > 0;
}

// Returns null on failure, with the reason in *error if the caller gave one. The caller fills in
// name and id, which Decode leaves alone.
std::unique_ptr<ImageAsset> Decode(const std::filesystem::path& file, std::string* error) {
    auto a = std::make_unique<ImageAsset>();
    a->file = file;
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        if (error) *error = "cannot open image " + file.string();
        return nullptr;
    }
    std::string ext = file.extension().string();
    // Lower case, so that "HULL.SVG" also takes the vector path.
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // SDL takes the buffer length as an int, so a larger file could not be passed on.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        if (error) *error = "broken image " + file.string() + " (" + (bytes.empty() ? "empty file" : "too large") + ")";
        return nullptr;
    }
    if (ext == ".svg") {
        a->vector = true;
        // The size comes from the <svg> tag: the document is then parsed only when rasterised
        // (the rasteriser takes any document with a size). One that declares no size is refused
        // here rather than parsed to learn it: the decoder leaks what it parsed when a picture
        // comes out without a size.
        int naturalW = 0, naturalH = 0;
        if (!SvgNaturalSize(bytes, &naturalW, &naturalH) || naturalW > 16384 || naturalH > 16384) {
            if (error) *error = "broken SVG image " + file.string() + " (no <svg> tag with a width and height or a viewBox of 1 to 16384 px)";
            return nullptr;
        }
        a->width = naturalW;
        a->height = naturalH;
        // Moved only after the size has been read from it. Rasterise parses this text again for
        // each raster.
        a->svgText = std::move(bytes);
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_image close the stream, also when decoding fails.
        SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!s) {
            if (error) *error = "broken image " + file.string() + " (" + IMG_GetError() + ")";
            return nullptr;
        }
        // Bitmaps are brought to one pixel format here, whatever the file held. The converted
        // surface is a separate copy, so the first one can be freed at once.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) {
            if (error) *error = "cannot convert image " + file.string();
            return nullptr;
        }
        a->surface = rgba;
        a->width = rgba->w;
        a->height = rgba->h;
    }
    return a;
}

}  // namespace

// The caller owns the returned surface and must free it; null means failure. A bitmap comes back
// as a full-size copy, whatever height was asked for.
SDL_Surface* ImageAsset::Rasterise(int pixelHeight) const {
    if (!vector) {
        if (!surface) return nullptr;
        return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    if (pixelHeight < 1) pixelHeight = 1;
    // Keeps the aspect ratio, rounded to the nearest pixel: a 100 by 30 image at height 20 gives
    // 66.67, so 67. Very narrow images still get one column.
    int pixelWidth = std::max(1, static_cast<int>(static_cast<double>(width) * pixelHeight / height + 0.5));
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pixelWidth, pixelHeight);
    // Unlike the load call in Decode, the sized SVG loader leaves the stream open.
    SDL_RWclose(rw);
    if (!s) return nullptr;
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        s = c;
    }
    return s;
}

// Appends to `out` without clearing it. Resetting the flags lets an image be listed again when it
// is next named.
void TakeNamedArt(std::vector<const ImageAsset*>& out) {
    NamedArt& n = Named();
    for (const ImageAsset* a : n.list) {
        out.push_back(a);
        n.listed[a->id] = 0;
    }
    n.list.clear();
}

const std::string& SpriteRef::path() const {
    // A static empty string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return asset_ ? asset_->name : none;
}

Vec2 SpriteRef::pixelSize() const {
    return asset_ ? Vec2{static_cast<float>(asset_->width), static_cast<float>(asset_->height)} : Vec2{};
}

bool SpriteRef::isVector() const { return asset_ && asset_->vector; }

SpriteRef SpriteRef::Load(const std::filesystem::path& contentDir, std::string_view name, std::string* error) {
    Library& lib = LibraryFor(contentDir);
    auto it = lib.byName.find(name);
    if (it != lib.byName.end()) {
        // Noted on a cache hit too, since the list may have been taken since the image was first
        // loaded.
        NoteNamed(it->second);
        return SpriteRef(it->second);
    }
    if (!SafeArtPath(name)) {
        if (error) *error = "bad image path \"" + std::string(name) + "\" (a path under content/art)";
        return {};
    }
    std::filesystem::path art = contentDir / "art";
    std::vector<std::filesystem::path> candidates;
    if (HasExtension(name)) {
        candidates.push_back(art / std::string(name));
    } else {
        // Order decides: when both files exist, the SVG is used.
        candidates.push_back(art / (std::string(name) + ".svg"));
        candidates.push_back(art / (std::string(name) + ".png"));
    }
    std::error_code ec;
    for (auto& file : candidates) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // The same file under another name shares the decoded asset.
        auto canon = std::filesystem::weakly_canonical(file, ec);
        // Compares canonical paths, so "hull" and "hull.svg" end up on one asset. The scan runs
        // only for names not yet in the map, and the asset keeps its first name.
        for (auto& a : Assets())
            if (a->file == canon) {
                lib.byName.emplace(std::string(name), a.get());
                NoteNamed(a.get());
                return SpriteRef(a.get());
            }
        auto a = Decode(canon, error);
        // A file that exists but does not decode ends the search; a broken SVG does not fall back
        // to the PNG. Failures are not remembered, so the next load tries again.
        if (!a) return {};
        a->name = std::string(name);
        // Ids start at 1 and follow the order of loading, which keeps the flag array in NamedArt
        // compact.
        a->id = static_cast<uint32_t>(Assets().size() + 1);
        Assets().push_back(std::move(a));
        lib.byName.emplace(std::string(name), Assets().back().get());
        NoteNamed(Assets().back().get());
        return SpriteRef(Assets().back().get());
    }
    if (error) *error = "no image " + candidates.front().string() + (HasExtension(name) ? "" : " (nor .png)");
    return {};
}

SpriteRef SpriteRef::Load(World& world, std::string_view name, std::string* error) {
    return Load(world.contentDir(), name, error);
}

void FieldCodec<SpriteRef>::Read(const nlohmann::json& v, SpriteRef& out, LoadContext& ctx) {
    if (v.is_null()) { out = {}; return; }
    if (!v.is_string()) ctx.Fail(std::string("expected a sprite path under content/art, got ") + codec::JsonTypeName(v));
    std::string name = v.get<std::string>();
    // An empty string means no sprite and must be caught here, because Load would report it as a
    // bad path.
    if (name.empty()) { out = {}; return; }
    std::string err;
    out = SpriteRef::Load(ctx.world(), name, &err);
    if (!out) ctx.Fail(err);
}

}  // namespace ts
