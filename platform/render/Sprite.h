#pragma once
// Images in content/art, named by their path under that folder ("vehicle/hull.svg", "ui/coin.png";
// without an extension, ".svg" then ".png" is tried: "vehicle/hull").
// An image is decoded once, when content first names it, so a missing or broken file is a load
// error that names the file and the field. SVGs are rasterised later, per use, at the size the
// screen needs (see docs/art-style.md for how art is drawn and sized).

#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"

namespace ts {

class World;
struct ImageAsset;  // the decoded file; shared by every sprite that names it, never freed

class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(const ImageAsset* a) : asset_(a) {}

    bool empty() const { return asset_ == nullptr; }
    explicit operator bool() const { return asset_ != nullptr; }
    // The name under content/art as content first wrote it; empty for no sprite.
    const std::string& path() const;
    // Natural size in image pixels (an SVG's width and height).
    Vec2 pixelSize() const;
    bool isVector() const;
    const ImageAsset* asset() const { return asset_; }
    bool operator==(const SpriteRef& o) const { return asset_ == o.asset_; }

    // Finds or decodes content/art/PATH; empty with *error when the file is missing or broken.
    static SpriteRef Load(const std::filesystem::path& contentDir, std::string_view path, std::string* error);
    static SpriteRef Load(World& world, std::string_view path, std::string* error = nullptr);

private:
    const ImageAsset* asset_ = nullptr;
};

// The images named (by content or by code) since the last call, each once: a scene's first
// frames make a raster of each one that has none, so art a scene shows only later (a face
// swapped in, a particle, a pooled part) is never first made mid-run.
void TakeNamedArt(std::vector<const ImageAsset*>& out);

// Content names a sprite by its path string (null or "" for none); checked at load.
template <>
struct FieldCodec<SpriteRef> {
    static const char* TypeName() { return "sprite"; }
    static void Read(const nlohmann::json& v, SpriteRef& out, LoadContext& ctx);
};

}  // namespace ts
