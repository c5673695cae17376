/*
 * Turns sprite quads and loose triangles into target-pixel vertices and hands them to SDL in runs
 * that share a texture and blend mode. Quad and Triangles get a raster through Texture, then Push
 * appends their geometry to one shared pair of buffers. A change of state flushes what is pending
 * first, so drawing keeps the order of the pushes. The last run stays in the buffers until Flush
 * is called. While `collecting` is set, texture requests still reach the cache, but nothing is
 * queued or drawn.
 */
#include "platform/render/RenderBatch.h"

#include <cmath>

#include "platform/render/ImageAsset.h"
#include "platform/render/SpriteGeometry.h"

namespace ts {

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        default: return SDL_BLENDMODE_BLEND;
    }
}

RenderBatch::RenderBatch(SDL_Renderer* r, TextureCache& cache) : renderer_(r), cache_(cache) {
    // Room for 4096 plain quads, at four vertices and six indices each, before either buffer has
    // to grow.
    verts_.reserve(16384);
    indices_.reserve(24576);
}

void RenderBatch::Begin(const Camera* camera, const Affine2& toPixels, float ppu) {
    camera_ = camera;
    SetTransform(toPixels, ppu);
}

// Needs no flush: pending vertices were already turned into pixels by Push under the old
// transform.
void RenderBatch::SetTransform(const Affine2& toPixels, float ppu) {
    toPixels_ = toPixels;
    ppu_ = ppu;
}

static SDL_Color ToSdlColor(const Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

void RenderBatch::Push(SDL_Texture* tex, BlendMode blend, const SpriteVertex* v, int n, const int* idx, int ni,
                       const TexInfo* map) {
    if (n <= 0 || ni <= 0 || collecting) return;
    SDL_BlendMode mode = ToSdl(blend);
    if (map && map->opaque && blend == BlendMode::Alpha && map->u0 == 0 && map->u1 == 1) {
        // An opaque image of its own drawn at full strength hides what is under it: drawn
        // without blending, the renderer neither reads nor mixes what it covers (and a
        // software rasteriser can drop what was drawn there before).
        bool solid = true;
        for (int i = 0; i < n && solid; ++i) solid = v[i].color.a >= 1;
        if (solid) mode = SDL_BLENDMODE_NONE;
    }
    // The limit is tested before appending: 59998 pending vertices and a quad's 4 would make
    // 60002, so the batch goes out first.
    if (tex != tex_ || mode != blend_ || verts_.size() + static_cast<size_t>(n) > 60000) {
        Flush();
        tex_ = tex;
        blend_ = mode;
    }
    // Callers count indices from 0 within their own vertices. With 8 vertices pending, their index
    // 2 becomes 10 in the shared buffer.
    int base = static_cast<int>(verts_.size());
    for (int i = 0; i < n; ++i) {
        Vec2 p = toPixels_.Apply(v[i].position);
        if (pixelSnap_) p = {std::round(p.x), std::round(p.y)};
        float u = v[i].uv.x, vv = v[i].uv.y;
        if (map) {
            u = map->U(u);
            vv = map->V(vv);
        }
        verts_.push_back({{p.x, p.y}, ToSdlColor(v[i].color), {u, vv}});
    }
    for (int i = 0; i < ni; ++i) indices_.push_back(base + idx[i]);
}

void RenderBatch::Flush() {
    if (indices_.empty() || collecting) return;
    // SDL keeps the blend mode on the texture, or on the renderer for untextured geometry.
    if (tex_) SDL_SetTextureBlendMode(tex_, blend_);
    else SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_RenderGeometry(renderer_, tex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls;
    vertexTotal += static_cast<int>(verts_.size());
    verts_.clear();
    indices_.clear();
}

void RenderBatch::SetClip(const SDL_Rect* r) {
    if (collecting) return;
    Flush();
    SDL_RenderSetClipRect(renderer_, r);
}

const TexInfo* RenderBatch::Texture(const SpriteRef& s, float pixelHeight, TexVariant v, int param) {
    if (!s.asset()) return nullptr;
    return cache_.Get(*s.asset(), pixelHeight, v, param);
}

void RenderBatch::Quad(const SpriteRef& sprite, Vec2 center, Vec2 size, float rotationDeg, Color color, BlendMode blend) {
    SpriteQuad q;
    q.toWorld = Affine2::TRS(center, rotationDeg, {1, 1});
    q.size = size;
    q.color = color;
    const TexInfo* t = nullptr;
    if (sprite) {
        // A quad 2 units high at 50 pixels per unit asks for a 100 pixel raster.
        t = Texture(sprite, std::fabs(size.y) * ppu_);
        // A sprite without a texture draws nothing, while an empty sprite goes on with a null
        // texture and draws as plain colour.
        if (!t) return;
    }
    SpriteVertex v[kMaxSpriteVertices];
    int idx[kMaxSpriteIndices];
    int ni = 0;
    int n = BuildSpriteQuad(q, v, idx, &ni);
    Push(t ? t->texture : nullptr, blend, v, n, idx, ni, t);
}

void RenderBatch::Triangles(const SpriteRef& sprite, const SpriteVertex* vertices, int vertexCount, const int* indices,
                            int indexCount, BlendMode blend) {
    const TexInfo* t = nullptr;
    if (sprite) {
        // Size the raster by the triangles' height on screen.
        float lo = 1e30f, hi = -1e30f;
        for (int i = 0; i < vertexCount; ++i) {
            lo = std::min(lo, vertices[i].position.y);
            hi = std::max(hi, vertices[i].position.y);
        }
        t = Texture(sprite, (hi - lo) * ppu_);
        if (!t) return;
    }
    Push(t ? t->texture : nullptr, blend, vertices, vertexCount, indices, indexCount, t);
}

}  // namespace ts
