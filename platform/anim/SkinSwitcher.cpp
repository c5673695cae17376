/*
 * Swaps the sprites of a rig's parts as one named set. Resolve looks up the sprite target of each
 * part once and keeps the pointers in a table indexed like the skins and their parts, so SetSkin
 * only walks one row of it. OnCreate fills the table and applies the default skin; a SetSkin that
 * comes earlier fills it itself.
 */
#include "platform/anim/SkinSwitcher.h"

#include "platform/anim/Targets.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace ts {

void SkinPart::Describe(StructDescriber<SkinPart>& d) {
    d.Field("path", &SkinPart::path);
    d.Field("sprite", &SkinPart::sprite);
}
void Skin::Describe(StructDescriber<Skin>& d) {
    d.Field("name", &Skin::name);
    d.Field("parts", &Skin::parts);
}

// Runs its body once, so skins or entities changed afterwards do not alter the table.
void SkinSwitcher::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    targets_.resize(skins.size());
    for (size_t s = 0; s < skins.size(); ++s) {
        for (const auto& part : skins[s].parts) {
            Entity* e = part.path.empty() || part.path == "." ? &entity() : entity().Find(part.path);
            SpriteSwappable* t = FindSpriteSwappable(e);
            if (!t)
                Log::Warning(entity().Path() + ": SkinSwitcher: skin \"" + skins[s].name + "\": no sprite renderer at \"" +
                             part.path + "\"");
            // A null is stored too, keeping index p here in step with parts[p]; SetSkin skips it.
            targets_[s].push_back(t);
            // A face switched in the middle of a run (a hit) is read now, not then.
            if (t) t->PreloadSprite(part.sprite);
        }
    }
}

void SkinSwitcher::OnCreate() {
    Resolve();
    if (!defaultSkin.empty() && !SetSkin(defaultSkin))
        Log::Warning(entity().Path() + ": SkinSwitcher: no skin \"" + defaultSkin + "\"");
}

bool SkinSwitcher::SetSkin(std::string_view name) {
    Resolve();
    for (size_t s = 0; s < skins.size(); ++s) {
        // Of two skins with the same name, the first wins.
        if (skins[s].name != name) continue;
        for (size_t p = 0; p < skins[s].parts.size(); ++p)
            if (SpriteSwappable* t = targets_[s][p]) t->SetSpriteName(skins[s].parts[p].sprite);
        current_ = static_cast<int>(s);
        return true;
    }
    return false;
}

const std::string& SkinSwitcher::currentSkin() const {
    static const std::string none;
    return current_ >= 0 ? skins[current_].name : none;
}

void SkinSwitcher::Describe(Describer<SkinSwitcher>& d) {
    d.Field("skins", &SkinSwitcher::skins);
    d.Field("defaultSkin", &SkinSwitcher::defaultSkin);
    d.Method("SetSkin", &SkinSwitcher::SetSkinByName);
}

}  // namespace ts
