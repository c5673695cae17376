#pragma once
// The small interfaces through which tweens, the animator, skins and effects reach what the
// renderer and the UI draw. A renderer or widget component implements the ones it supports:
//
//   class SpriteRenderer : public Component, public Tintable, public SpriteSwappable { ... };
//
// and is found on the target entity with dynamic_cast, so the animation code needs no render
// or UI header.

#include <string_view>

#include "platform/core/Math.h"

namespace ts {

class Entity;

// Something with a colour: fade and colour tweens, colour curves of animation clips.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetTint() const = 0;
    virtual void SetTint(Color c) = 0;
};

// A UI element positioned relative to its anchors; move tweens of UI elements drive it.
class AnchoredPositionable {
public:
    virtual ~AnchoredPositionable() = default;
    virtual Vec2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 p) = 0;
};

// Something that shows one sprite out of the content's art, chosen by name (the same name the
// content uses for the renderer's sprite field). Sprite animation and skins switch it.
class SpriteSwappable {
public:
    virtual ~SpriteSwappable() = default;
    virtual std::string_view GetSpriteName() const = 0;
    virtual void SetSpriteName(std::string_view sprite) = 0;
    // Makes the named sprite ready without showing it, so that switching to it later reads no
    // file and allocates nothing.
    virtual void PreloadSprite(std::string_view sprite) {}
};

// The first component of the entity that implements the interface, or nullptr.
Tintable* FindTintable(const Entity* e);
AnchoredPositionable* FindAnchoredPositionable(const Entity* e);
SpriteSwappable* FindSpriteSwappable(const Entity* e);

}  // namespace ts
