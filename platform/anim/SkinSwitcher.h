#pragma once
// Named sets of sprite assignments for the renderers of a rig (the driver's faces, a body's
// paint): SetSkin("head 2") gives each listed part its sprite of that skin.
//
//   { "type": "SkinSwitcher", "defaultSkin": "head",
//     "skins": [ { "name": "head",   "parts": [ { "path": "Face", "sprite": "driver/face" } ] },
//                { "name": "head 2", "parts": [ { "path": "Face", "sprite": "driver/face_hit" } ] } ] }
//
// Part paths are relative to the switcher's entity ("" or "." for itself). A part not listed by
// a skin keeps its sprite.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class SpriteSwappable;

struct SkinPart {
    static constexpr const char* kStructName = "SkinPart";
    std::string path;
    std::string sprite;
    static void Describe(StructDescriber<SkinPart>& d);
};

struct Skin {
    static constexpr const char* kStructName = "Skin";
    std::string name;
    std::vector<SkinPart> parts;
    static void Describe(StructDescriber<Skin>& d);
};

class SkinSwitcher : public Component {
    TS_COMPONENT(SkinSwitcher)
public:
    std::vector<Skin> skins;
    std::string defaultSkin;  // applied when created ("" = none)

    // False (and nothing changes) for an unknown name.
    bool SetSkin(std::string_view name);
    void SetSkinByName(const std::string& name) { SetSkin(name); }
    const std::string& currentSkin() const;

    void OnCreate() override;
    static void Describe(Describer<SkinSwitcher>& d);

private:
    void Resolve();
    std::vector<std::vector<SpriteSwappable*>> targets_;  // per skin, per part
    int current_ = -1;
    bool resolved_ = false;
};

}  // namespace ts
