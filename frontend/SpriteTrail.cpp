/*
 * Leaves a trail of recycled sprite copies behind an entity. The renderer's Update decides when a
 * copy is due; Drop takes one from the pool, SetValues places it and gives it the source's
 * picture, and then it is switched on. From there the copy ages in its own Update, reading scale,
 * lifetime and alpha from the renderer each tick, until it hands itself back through
 * _returnToPool. Copies point at the palette instead of owning one, so the vector passed to
 * SetSpawnValues has to outlive their use of it.
 */
#include "frontend/SpriteTrail.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace ts {

namespace {
Color Rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Zero counts as positive, so the factor is 1 or -1 and a scale multiplied by it keeps its
// magnitude.
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

// Built on the first call and kept for the rest of the program, so copies may hold a pointer to
// it.
const std::vector<Color>& SpriteTrailRenderer::RainbowColors() {
    static const std::vector<Color> colors = {
        Rgb(0, 24, 255),   Rgb(0, 157, 255), Rgb(0, 255, 246), Rgb(0, 255, 166), Rgb(0, 255, 0),    Rgb(72, 255, 0),
        Rgb(125, 255, 0),  Rgb(255, 251, 0), Rgb(255, 223, 0), Rgb(255, 171, 0), Rgb(255, 120, 0),  Rgb(255, 91, 0),
        Rgb(255, 0, 0),    Rgb(255, 0, 40),  Rgb(255, 0, 90),  Rgb(255, 0, 140), Rgb(255, 0, 173)};
    return colors;
}

// ---- SpriteTrailObject ------------------------------------------------------------------

void SpriteTrailObject::OnCreate() {
    // The default hand-back just switches the copy off; the prototype made in Start keeps it. For
    // pooled copies this has to run before SetReturnToPool, or it would overwrite the pool's
    // handler, which is why the pool activates an item first.
    _returnToPool = ReturnObjectToPool{nullptr, &SpriteTrailObject::DeactivateSelf};
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _timeAlive = 0;
    _active = false;
    if (SpriteRenderer* r = _spriteRenderer.get()) {
        r->SetSortingLayer("Vehicle");
        r->material();  // its own material, made now rather than when it first shows
    }
}

void SpriteTrailObject::SetSpawnValues(SpriteRenderer& source, SpriteTrailRenderer& trail,
                                       const std::vector<Color>& colors) {
    _spriteTrailValues = &trail;
    _colorsToUse = &colors;
    if (SpriteRenderer* r = _spriteRenderer.get()) {
        r->sprite = source.sprite;
        r->size = source.size;
        r->pivot = source.pivot;
        r->pixelsPerUnit = source.pixelsPerUnit;
        r->flipX = source.flipX;
        r->flipY = source.flipY;
        // One step below the source, so a source at order 5 gets copies at order 4.
        r->orderInLayer = source.orderInLayer - 1;
        Material& m = r->material();
        if (trail._useSolidColors) {
            m.SetShader(ShaderKind::FlatColor);
            // Fully transparent until the first Update picks a palette colour.
            r->color = Color{0, 0, 0, 0};
        } else {
            m.SetShader(ShaderKind::Default);
            r->color = source.color;
        }
    }
    // A reused copy still carries the age at which it last expired; without the reset it would end
    // on its first tick.
    _timeAlive = 0;
    _active = true;
}

void SpriteTrailObject::Update() {
    if (!_active) return;
    SpriteTrailRenderer* trail = _spriteTrailValues.get();
    SpriteRenderer* r = _spriteRenderer.get();
    if (!trail || !r) return;
    _timeAlive += world().time().deltaTime;
    // Avoids dividing by zero. With a lifetime of 0 the copy still gets one step and is returned
    // by the check at the end of the same tick.
    const float life = trail->_trailLifetime > 0 ? trail->_trailLifetime : 1e-6f;
    // Progress through the life, held just under 1 so that the last palette entry is not overrun.
    const float t = std::min(_timeAlive / life, 0.999f);

    Vec3 p = entity().position();
    // Replaces the z offset given at spawn. z grows by up to about 0.01 with age, so copies of
    // different ages in one trail do not share a depth.
    p.z = trail->entity().position().z + t * 0.01f;
    entity().SetPosition(p);

    const Vec2 s = entity().localScale();
    // The current scale supplies just the sign, which keeps a mirrored sprite mirrored. Going from
    // 1 to 0.5 with a scale of -1, half way through gives 0.75 * -1 = -0.75.
    const float sx = Lerp(trail->_startScale.x, trail->_endScale.x, t) * SignOf(s.x);
    const float sy = Lerp(trail->_startScale.y, trail->_endScale.y, t) * SignOf(s.y);
    entity().SetLocalScale(Vec2{sx, sy});

    Color c = r->color;
    if (trail->_useSolidColors && _colorsToUse && !_colorsToUse->empty()) {
        const size_t n = _colorsToUse->size();
        // Splits the life into equal shares, one per colour: with 17 colours and t = 0.5,
        // floor(8.5) picks index 8, the ninth.
        const size_t i = std::min(n - 1, static_cast<size_t>(std::floor(t * static_cast<float>(n))));
        c = (*_colorsToUse)[i];
    }
    // Runs from the maximum down to the minimum: with 0.5 and 0, t = 0.25 gives 0.75 * 0.5 =
    // 0.375.
    if (trail->_alphaUpdateOn) c.a = trail->_minAlpha + (1 - t) * (trail->_maxAlpha - trail->_minAlpha);
    r->color = c;

    if (_timeAlive >= trail->_trailLifetime) {
        // Cleared before the hand-back, so Update ignores the copy until SetSpawnValues starts it
        // again.
        _active = false;
        _returnToPool(entity());
    }
}

// ---- SpriteTrailRenderer ----------------------------------------------------------------

void SpriteTrailRenderer::Describe(Describer<SpriteTrailRenderer>& d) {
    d.Field("_startScale", &SpriteTrailRenderer::_startScale);
    d.Field("_endScale", &SpriteTrailRenderer::_endScale);
    d.Field("_trailLifetime", &SpriteTrailRenderer::_trailLifetime);
    d.Field("_spawnType", &SpriteTrailRenderer::_spawnType);
    d.Field("_timeBetweenTrailSpawn", &SpriteTrailRenderer::_timeBetweenTrailSpawn);
    d.Field("_distanceBetweenTrailSpawn", &SpriteTrailRenderer::_distanceBetweenTrailSpawn);
    d.Field("_alphaUpdateOn", &SpriteTrailRenderer::_alphaUpdateOn);
    d.Field("_maxAlpha", &SpriteTrailRenderer::_maxAlpha);
    d.Field("_minAlpha", &SpriteTrailRenderer::_minAlpha);
    d.Field("_useSolidColors", &SpriteTrailRenderer::_useSolidColors);
    d.Field("_rainbowMode", &SpriteTrailRenderer::_rainbowMode);
    d.Field("_userSelectedColorPalette", &SpriteTrailRenderer::_userSelectedColorPalette);
}

// Both components are added while the entity is off, so the copy's OnCreate finds its
// SpriteRenderer at the first activation.
Entity* SpriteTrailRenderer::MakeItem(World& w, void*) {
    Entity* e = w.CreateEntity("SpriteTrailObject");
    e->SetActive(false);
    e->AddComponent<SpriteRenderer>();
    e->AddComponent<SpriteTrailObject>();
    return e;
}

void SpriteTrailRenderer::Start() {
    // Needed before SpawnTrailObject, because SetValues does nothing without a source renderer.
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _lastSpawnLocation = {0, 0};
    if (_useSolidColors && !_rainbowMode && _userSelectedColorPalette.empty())
        _userSelectedColorPalette.push_back(Color{1, 1, 1, 1});  // a silhouette needs a colour
    Entity* prototype = SpawnTrailObject();
    _spriteObjects = std::make_unique<ObjectPool<SpriteTrailObject>>(world(), &MakeItem, this, prototype, 3, 2);
}

void SpriteTrailRenderer::OnDestroy() { _spriteObjects.reset(); }

Entity* SpriteTrailRenderer::SpawnTrailObject() {
    Entity* e = MakeItem(world(), this);
    e->SetActive(true);
    if (auto* obj = e->GetComponent<SpriteTrailObject>()) SetValues(*obj);
    return e;
}

void SpriteTrailRenderer::SetValues(SpriteTrailObject& obj) {
    SpriteRenderer* source = _spriteRenderer.get();
    if (!source) return;
    Entity& e = obj.entity();
    e.SetPosition(entity().position() + Vec3{0, 0, 0.1f});
    e.SetRotation(entity().rotation());
    // The sign of this scale is what the copy's Update later reads to keep the mirroring.
    e.SetLocalScale(entity().localScale());
    obj.SetSpawnValues(*source, *this, _rainbowMode ? RainbowColors() : _userSelectedColorPalette);
}

void SpriteTrailRenderer::Drop() {
    if (!_spriteObjects) return;
    SpriteTrailObject* obj = _spriteObjects->GetObjectFromPool();
    if (!obj) return;
    // Filled in before activation, so a recycled copy does not appear with the picture and place
    // of its last use.
    SetValues(*obj);
    obj->entity().SetActive(true);
}

void SpriteTrailRenderer::Update() {
    const float now = static_cast<float>(world().time().time);
    if (_spawnType == static_cast<int>(SpawnType::TIME)) {
        if (now - _lastSpawnTime >= _timeBetweenTrailSpawn) {
            Drop();
            // Set to the current time, not advanced by the interval, so a long frame yields one
            // copy and no backlog.
            _lastSpawnTime = now;
        }
    } else {
        const Vec3 p = entity().position();
        const float dx = p.x - _lastSpawnLocation.x, dy = p.y - _lastSpawnLocation.y;
        // Straight-line distance in x and y since the last drop: a move of 0.6 and 0.8 counts as 1
        // unit. At most one copy is dropped per tick, however far the entity went.
        if (std::sqrt(dx * dx + dy * dy) > _distanceBetweenTrailSpawn) {
            Drop();
            _lastSpawnLocation = Vec2{p.x, p.y};
        }
    }
}

}  // namespace ts
