#include "platform/render/FrameRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/SmallSort.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageAsset.h"
#include "platform/render/MediaSystem.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextCache.h"

namespace ts {

namespace detail {
extern void (*g_releaseRenderTexture)(RenderTexture*);
const std::vector<Drawable*>& AllDrawables();
}  // namespace detail

namespace {
// The renderer made last, or null once it is gone. g_generation counts constructions, so a text
// cache stamped with an older number can tell that its textures belong to another renderer.
FrameRenderer* g_live = nullptr;
uint32_t g_generation = 0;

// Destroys the texture only if its owner is the live renderer. A handle from any other renderer is
// just forgotten, never passed to SDL.
void ReleaseRenderTexture(RenderTexture* rt) {
    if (g_live && rt->nativeOwner == g_live && rt->native) SDL_DestroyTexture(static_cast<SDL_Texture*>(rt->native));
    rt->native = nullptr;
    rt->nativeOwner = nullptr;
}

using FrameClock = std::chrono::steady_clock;
double MsBetween(FrameClock::time_point a, FrameClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Affine2 EntityAffine(const Entity& e) { return WorldTransform::Of(e).ToAffine(); }

// The font size at or above `px` in steps of about 12% (exact below 12 px).
int TextSizeStep(int px) {
    if (px <= 12) return px;
    const double steps = std::ceil(6.0 * std::log2(px / 12.0) - 1e-9);
    return std::max(px, static_cast<int>(std::ceil(12.0 * std::pow(2.0, steps / 6.0) - 1e-6)));
}

// Length of the transformed y axis, so neither rotation nor a flip changes it: c = 0, d = -2 gives
// 2.
float AxisScaleY(const Affine2& m) { return std::sqrt(m.c * m.c + m.d * m.d); }

// One sprite-like quad with a material's looks: flat colour, blur, fill, sway, inner glow.
void DrawMaterialQuad(RenderBatch& batch, const SpriteRef& sprite, SpriteQuad q, const Material* m, float pxHeight,
                      float ownFill = 1) {
    static const Material::Effects kNone;
    const Material::Effects& fx = m ? m->effects() : kNone;
    const bool flat = m && m->shader() == ShaderKind::FlatColor;
    const BlendMode blend = m ? m->blend() : BlendMode::Alpha;
    q.color = Mul(q.color, fx.tint);
    q.fill = fx.FillFraction() * ownFill;
    q.sway = fx.sway;
    SDL_Texture* tex = nullptr;
    const TexInfo* map = nullptr;
    float minSide = 0;
    if (sprite) {
        const ImageAsset& a = *sprite.asset();
        int bucketH = TextureCache::BucketHeight(a, pxHeight);
        minSide = std::min(static_cast<float>(bucketH) * a.width / a.height, static_cast<float>(bucketH));
        // Blur amounts were set by eye with rasters of up to 4096 px and a spread of at most 96 px
        // there: a smaller raster of a big sprite gets the same blur, in its own pixels.
        const int lookH = TextureCache::BucketHeight(a, pxHeight, 4096);
        const float lookSide = std::min(static_cast<float>(lookH) * a.width / a.height, static_cast<float>(lookH));
        int blurPx = fx.blur > 0 ? std::clamp(static_cast<int>(std::lround(fx.blur * 0.02f * lookSide)), 0, 96) : 0;
        if (blurPx > 0 && lookH > bucketH) blurPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(blurPx) * bucketH / lookH)));
        const TexInfo* t = batch.Texture(sprite, pxHeight, flat ? TexVariant::Silhouette : TexVariant::Plain, blurPx);
        if (!t) {
            // Gathering a scene's art: its glow too.
            if (batch.collecting && fx.glowSize > 0 && !flat)
                batch.Texture(sprite, pxHeight, TexVariant::Glow,
                              std::clamp(static_cast<int>(std::lround(fx.glowSize * 0.02f * minSide)), 1, 96));
            return;
        }
        tex = t->texture;
        map = t;
        q.padX = t->padX;
        q.padY = t->padY;
        if (batch.cropToContent) q.crop = {{t->cropX0, t->cropY0}, {t->cropX1, t->cropY1}};
    }
    SpriteVertex v[kMaxSpriteVertices];
    int idx[kMaxSpriteIndices];
    int ni = 0;
    int n = BuildSpriteQuad(q, v, idx, &ni);
    batch.Push(tex, blend, v, n, idx, ni, map);
    if (sprite && fx.glowSize > 0 && !flat) {
        int glowPx = std::clamp(static_cast<int>(std::lround(fx.glowSize * 0.02f * minSide)), 1, 96);
        const TexInfo* g = batch.Texture(sprite, pxHeight, TexVariant::Glow, glowPx);
        if (!g) return;
        SpriteQuad gq = q;
        gq.padX = gq.padY = 0;
        if (batch.cropToContent) gq.crop = {{g->cropX0, g->cropY0}, {g->cropX1, g->cropY1}};
        float k = std::max(0.0f, fx.glowIntensity);
        gq.color = {fx.glowColor.r * k, fx.glowColor.g * k, fx.glowColor.b * k, fx.glowColor.a * q.color.a};
        n = BuildSpriteQuad(gq, v, idx, &ni);
        batch.Push(g->texture, BlendMode::Additive, v, n, idx, ni, g);
    }
}

// A textured rectangle in local units with its part of the texture (uv top-left origin).
void PushRect(RenderBatch& batch, SDL_Texture* tex, BlendMode blend, const Affine2& toLocal, Rect r, Rect uv, Color c,
              const TexInfo* map = nullptr) {
    SpriteVertex v[4] = {
        {toLocal.Apply(r.min), c, {uv.min.x, uv.max.y}},
        {toLocal.Apply({r.max.x, r.min.y}), c, {uv.max.x, uv.max.y}},
        {toLocal.Apply(r.max), c, {uv.max.x, uv.min.y}},
        {toLocal.Apply({r.min.x, r.max.y}), c, {uv.min.x, uv.min.y}},
    };
    // Top left, top right, bottom right; top left, bottom right, bottom left: the order SDL's
    // software renderer draws as a stretched copy. Its triangle filler loses large triangles, so
    // a headless capture would miss what the window shows.
    static const int idx[6] = {3, 2, 1, 3, 1, 0};
    batch.Push(tex, blend, v, 4, idx, 6, map);
}
}  // namespace

// 0 means no live renderer; real generations start at 1 because the constructor counts up first.
uint32_t LiveRendererGeneration() { return g_live ? g_generation : 0; }

FrameRenderer* FrameRenderer::Live() { return g_live; }

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, bool useCanvasTexture) : renderer_(renderer) {
    ++g_generation;
    g_live = this;
    detail::g_releaseRenderTexture = &ReleaseRenderTexture;
    textures_ = std::make_unique<TextureCache>(renderer_);
    batch_ = std::make_unique<RenderBatch>(renderer_, *textures_);
    items_.reserve(4096);
    named_.reserve(1024);
    canvases_.reserve(32);
    cameras_.reserve(8);
    wantCanvas_ = useCanvasTexture;
}

SDL_Texture* FrameRenderer::EnsureCanvas() {
    // Made when first drawn into: a window draws its frames straight into itself, and only a
    // capture needs the 1920 x 1080 target (8 MiB).
    if (canvas_ || !wantCanvas_) return canvas_;
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, Screen::kWidth, Screen::kHeight);
    if (canvas_) SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
    else Log::Warning(std::string("no canvas texture, drawing straight to the window: ") + SDL_GetError());
    wantCanvas_ = canvas_ != nullptr;
    return canvas_;
}

FrameRenderer::~FrameRenderer() {
    // Render textures still holding pixels of this renderer let them go.
    for (Camera* c : MediaSystem::Cameras())
        if (c && c->targetTexture) ReleaseRenderTexture(c->targetTexture);
    // The batch was built on the texture cache, so it goes first. g_live is cleared only at the
    // end because ReleaseRenderTexture above compares against it.
    batch_.reset();
    textures_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    // A newer renderer may have taken over by now; its claim is left alone.
    if (g_live == this) g_live = nullptr;
}

// Refills cameras_ with the active cameras in drawing order. The sort is stable, so cameras of
// equal depth keep the media system's order from frame to frame.
void FrameRenderer::SortCameras(World&) {
    cameras_.clear();
    for (Camera* c : MediaSystem::Cameras())
        if (c && c->IsActiveAndEnabled()) cameras_.push_back(c);
    StableSortSmall(cameras_, [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

// Creates the texture on first use, and again when the handle belongs to another renderer. On
// failure both handles end up null, so the next call tries again. No size check is needed, since a
// RenderTexture's size is fixed at construction.
SDL_Texture* FrameRenderer::EnsureTarget(RenderTexture& rt) {
    if (rt.native && rt.nativeOwner == this) return static_cast<SDL_Texture*>(rt.native);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, rt.width(), rt.height());
    rt.native = t;
    rt.nativeOwner = t ? this : nullptr;
    return t;
}

void FrameRenderer::DrawFrame(World& world) { DrawInto(world, EnsureCanvas()); }

void FrameRenderer::DrawFrameToWindow(World& world) {
    // Art is rasterised for the window's own pixels, not the canvas's: a 1280 x 720 window
    // holds textures of 4/9 the area.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) == 0 && outW > 0 && outH > 0)
        textures_->SetRasterScale(std::min(static_cast<float>(outW) / Screen::kWidth, static_cast<float>(outH) / Screen::kHeight));
    // A scene just loaded (and its first tick, when pools fill): gather all its art, drawn or
    // not yet, and wait for the workers (for a bounded time, so the first frame is never late;
    // a level fades in from black meanwhile). Afterwards what is missing is made in the
    // background and drawn when ready.
    const auto t0 = FrameClock::now();
    timings_ = {};
    const uint32_t loads = MediaSystem::SceneLoads();
    const uint64_t frame = world.time().frameCount;
    if (loads != seenLoads_) {
        seenLoads_ = loads;
        loadFrame_ = frame;
        prewarmPending_ = 2;
        textures_->BeginScene();
        Prewarm(world);
        --prewarmPending_;
    } else if (prewarmPending_ > 0 && frame > loadFrame_) {
        Prewarm(world);
        // Both gatherings done: the art of the scene left behind is let go.
        if (--prewarmPending_ == 0) textures_->DropOtherScenes();
    }
    const auto t1 = FrameClock::now();
    textures_->Upload(kUploadBudgetMs);
    const auto t2 = FrameClock::now();
    textures_->SetAsync(true);
    batch_->cropToContent = true;
    DrawInto(world, nullptr);
    batch_->cropToContent = false;
    textures_->SetAsync(false);
    timings_.gatherMs = MsBetween(t0, t1);
    timings_.uploadMs = MsBetween(t1, t2);
    timings_.uploads = textures_->uploadsThisFrame();
    timings_.rastersNow = textures_->rastersNowThisFrame();
    timings_.rasterNowMs = textures_->rasterNowMsThisFrame();
    timings_.drawMs = MsBetween(t0, FrameClock::now());
}

void FrameRenderer::Prewarm(World& world) {
    SortCameras(world);
    textures_->SetCollecting(true);
    batch_->collecting = true;
    prewarm_ = true;
    for (Camera* c : cameras_) {
        int w = c->targetTexture ? c->targetTexture->width() : Screen::kWidth;
        int h = c->targetTexture ? c->targetTexture->height() : Screen::kHeight;
        DrawCamera(*c, w, h);
    }
    DrawScreenCanvases();
    batch_->DropPending();
    // Art named by the scene and its templates but not drawn yet (a face swapped in later,
    // particles, parts of pooled copies that draw nothing now): one size of each, so that
    // nothing is first rasterised on this thread mid-run.
    named_.clear();
    TakeNamedArt(named_);
    for (const ImageAsset* a : named_) textures_->EnsureSomeSize(*a);
    prewarm_ = false;
    batch_->collecting = false;
    textures_->SetCollecting(false);
    textures_->FinishWithin(kFirstFrameBudgetMs);
}

void FrameRenderer::DrawInto(World& world, SDL_Texture* target) {
    ++frameNo_;
    stats_ = {};
    batch_->drawCalls = 0;
    batch_->vertexTotal = 0;
    SortCameras(world);
    for (Camera* c : cameras_) {
        if (!c->targetTexture) continue;
        SDL_Texture* t = EnsureTarget(*c->targetTexture);
        if (!t) continue;
        SDL_SetRenderTarget(renderer_, t);
        SDL_RenderSetViewport(renderer_, nullptr);
        DrawCamera(*c, c->targetTexture->width(), c->targetTexture->height());
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars too
    for (Camera* c : cameras_)
        if (!c->targetTexture) DrawCamera(*c, Screen::kWidth, Screen::kHeight);
    DrawScreenCanvases();
    batch_->Flush();
    stats_.drawCalls = batch_->drawCalls;
    stats_.vertices = batch_->vertexTotal;
    for (size_t i = 0; i < cameras_.size(); ++i)
        if (cameras_[i]->onPostRender) cameras_[i]->onPostRender(*cameras_[i]);
}

// Draws just the texture cameras and leaves the screen's pixels alone. Each camera is flushed
// before its callback runs, so the callback finds its picture finished; DrawInto holds callbacks
// back to the end of the frame instead. With no texture camera, the render target is not touched
// either.
void FrameRenderer::DrawTargetCameras(World& world) {
    SortCameras(world);
    bool any = false;
    for (Camera* c : cameras_) any = any || c->targetTexture;
    if (!any) return;
    for (size_t i = 0; i < cameras_.size(); ++i) {
        Camera* c = cameras_[i];
        if (!c->targetTexture) continue;
        SDL_Texture* t = EnsureTarget(*c->targetTexture);
        if (!t) continue;
        SDL_SetRenderTarget(renderer_, t);
        SDL_RenderSetViewport(renderer_, nullptr);
        DrawCamera(*c, c->targetTexture->width(), c->targetTexture->height());
        batch_->Flush();
        if (c->onPostRender) c->onPostRender(*c);
    }
    SDL_SetRenderTarget(renderer_, canvas_);
}

void FrameRenderer::DrawCamera(Camera& cam, int w, int h) {
    // In a world whose frames are not drawn every tick, what only shows on screen is placed now.
    if (World* world = World::CurrentOrNull()) world->CatchUpForDrawing();
    if (cam.clear && !prewarm_) {
        // A fill of the camera's area, not a clear: the window's letterbox bars stay black.
        const Color& b = cam.backgroundColor;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, b.R8(), b.G8(), b.B8(), 255);
        SDL_Rect all{0, 0, w, h};
        SDL_RenderFillRect(renderer_, &all);
    }
    const Rect view = Rect::FromCenter(cam.viewCenter(), {cam.orthographicSize * 2 * w / static_cast<float>(h),
                                                          cam.orthographicSize * 2});
    const float ppu = h / (2 * cam.orthographicSize);
    const Affine2 toPixels{ppu, 0, 0, -ppu, -view.min.x * ppu, view.max.y * ppu};

    items_.clear();
    for (SpriteRenderer* r : MediaSystem::Renderers()) {
        if (!r || !r->sprite) continue;
        const Entity& e = r->entity();
        if (!cam.DrawsLayer(e.layer())) continue;
        // Gathering art takes what is switched off too (pooled copies, hidden props).
        if (!prewarm_ && (!r->IsActiveAndEnabled() || r->color.a <= 0 || !r->bounds().Overlaps(view))) continue;
        items_.push_back({r->sortingLayer.rank(), r->orderInLayer, WorldTransform::Of(e).z, r->creationIndex_, 0, r});
    }
    uint64_t seq = 1ull << 40;
    for (Drawable* d : detail::AllDrawables()) {
        Entity* e = d->drawableEntity();
        if (e && (!e->activeInHierarchy() || !cam.DrawsLayer(e->layer()))) continue;
        Rect b = d->drawBounds();
        if (!(b.min == b.max) && !b.Overlaps(view)) continue;
        items_.push_back({d->sortingLayerIndex(), d->sortingOrder(), d->depth(), seq++, 1, d});
    }
    for (Canvas* c : Canvas::All()) {
        if (c->renderMode != CanvasRenderMode::World || !c->IsActiveAndEnabled()) continue;
        if (!cam.DrawsLayer(c->entity().layer())) continue;
        items_.push_back({c->sortingLayer.rank(), c->sortingOrder, WorldTransform::Of(c->entity()).z, seq++, 2, c});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
    });
    batch_->Begin(&cam, toPixels, ppu);
    for (const Item& it : items_) {
        switch (it.kind) {
            case 0:
                DrawSprite(*static_cast<SpriteRenderer*>(it.ptr));
                ++stats_.sprites;
                break;
            case 1:
                static_cast<Drawable*>(it.ptr)->Draw(*batch_);
                break;
            case 2: {
                auto* c = static_cast<Canvas*>(it.ptr);
                DrawCanvas(*c, toPixels * c->CanvasToTarget(), ppu * c->worldPixelSize);
                batch_->SetTransform(toPixels, ppu);
                break;
            }
        }
    }
    batch_->Flush();
}

void FrameRenderer::DrawSprite(SpriteRenderer& r) {
    SpriteQuad q;
    q.toWorld = EntityAffine(r.entity());
    q.size = r.localSize();
    q.pivot = r.pivot;
    q.flipX = r.flipX;
    q.flipY = r.flipY;
    q.color = r.color;
    // Height on the target in pixels, used to choose the raster size: y scale 2, 1.5 units high at
    // 108 pixels per unit gives 324.
    float pxHeight = AxisScaleY(q.toWorld) * q.size.y * batch_->pixelsPerUnit();
    DrawMaterialQuad(*batch_, r.sprite, q, r.sharedMaterial(), pxHeight);
}

// ---- UI ------------------------------------------------------------------------------------

namespace {
float g_screenTextScale = 1;
}

void FrameRenderer::SetScreenTextScale(float scale) { g_screenTextScale = scale > 1 ? scale : 1; }
float FrameRenderer::ScreenTextScale() { return g_screenTextScale; }

void FrameRenderer::DrawScreenCanvases() {
    textScale_ = g_screenTextScale;
    struct Reset {
        float& s;
        ~Reset() { s = 1; }
    } reset{textScale_};
    canvases_.clear();
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && c->renderMode == CanvasRenderMode::Screen) canvases_.push_back(c);
    StableSortSmall(canvases_, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    batch_->Begin(nullptr, {}, 1);
    for (Canvas* c : canvases_) {
        float s = c->scaleFactor();
        DrawCanvas(*c, Affine2{s, 0, 0, -s, 0, static_cast<float>(Screen::kHeight)}, s);
    }
    batch_->Flush();
}

// Lays the canvas out, then draws the Image and Text components of its nodes in node order. unitPx
// is target pixels per canvas unit and has to match the scale in canvasToPixels, because text and
// images derive their raster sizes from it.
void FrameRenderer::DrawCanvas(Canvas& canvas, const Affine2& canvasToPixels, float unitPx) {
    World* w = World::CurrentOrNull();
    canvas.Layout(w ? w->time().frameCount : 0, true);
    batch_->SetTransform(canvasToPixels, unitPx);
    bool clipOn = false;
    Rect clip;
    for (const Canvas::Node& n : canvas.nodes()) {
        if (n.alpha <= 0) continue;
        // clipOn and clip hold what the batch was last told, so SetClip is called only where the
        // clip really changes.
        if (n.clipped != clipOn || (n.clipped && !(n.clip == clip))) {
            if (n.clipped) {
                // The y flip turns the lower corner into the one with the larger pixel y, so min
                // and fabs are needed to get a proper origin and a positive size.
                Vec2 a = canvasToPixels.Apply(n.clip.min), b = canvasToPixels.Apply(n.clip.max);
                SDL_Rect r{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                           static_cast<int>(std::ceil(std::fabs(b.x - a.x))), static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
                batch_->SetClip(&r);
            } else {
                batch_->SetClip(nullptr);
            }
            clipOn = n.clipped;
            clip = n.clip;
        }
        for (auto& comp : n.entity->components()) {
            Component* c = comp.get();
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* img = dynamic_cast<Image*>(c)) DrawImage(n.toCanvas, n.rect, *img, n.alpha, unitPx);
            else if (auto* txt = dynamic_cast<Text*>(c)) DrawText(n.toCanvas, n.rect, *txt, n.alpha, unitPx);
        }
    }
    // The batch is shared, so a clip left on would cut whatever is drawn after this canvas.
    if (clipOn) batch_->SetClip(nullptr);
}

void FrameRenderer::DrawImage(const Affine2& toCanvasIn, const Rect& rectIn, Image& img, float alpha, float unitPx) {
    Color color = Mul(img.color, img.transitionTint);
    color.a *= alpha;
    const Material* m = img.sharedMaterial();
    if (color.a * (m ? m->effects().tint.a : 1) <= 0) return;
    Affine2 toCanvas = toCanvasIn;
    if (img.transitionScale != 1) toCanvas = toCanvas * Affine2{img.transitionScale, 0, 0, img.transitionScale, 0, 0};
    Rect rect = rectIn;
    const SpriteRef& sprite = img.sprite;
    if (img.preserveAspect && sprite && img.imageType != ImageType::Sliced) {
        Vec2 px = sprite.pixelSize();
        float aspect = px.x / px.y;
        Vec2 sz = rect.size();
        Vec2 fit = sz.x / sz.y > aspect ? Vec2{sz.y * aspect, sz.y} : Vec2{sz.x, sz.x / aspect};
        rect = Rect::FromCenter(rect.center(), fit);
    }
    const float scaleY = AxisScaleY(toCanvas);
    const float pxHeight = rect.height() * scaleY * unitPx;
    const Vec2 size = rect.size();
    if (size.x <= 0 || size.y <= 0) return;
    const BlendMode blend = m ? m->blend() : BlendMode::Alpha;
    const bool flat = m && m->shader() == ShaderKind::FlatColor;

    if (img.imageType == ImageType::Simple ||
        (img.imageType == ImageType::Filled && img.fillMethod == FillMethod::Vertical && img.fillOrigin == 0 &&
         !(m && m->effects().hasFill))) {
        SpriteQuad q;
        q.toWorld = toCanvas;
        q.size = size;
        q.pivot = {-rect.min.x / size.x, -rect.min.y / size.y};
        q.color = color;
        if (img.imageType == ImageType::Filled) {
            // A bottom-up vertical fill is the sprite fill with the image's own amount.
            DrawMaterialQuad(*batch_, sprite, q, m, pxHeight, mathf::Clamp01(img.fillAmount));
            return;
        }
        DrawMaterialQuad(*batch_, sprite, q, m, pxHeight);
        return;
    }

    Color c = m ? Mul(color, m->effects().tint) : color;
    SDL_Texture* tex = nullptr;
    const TexInfo* map = nullptr;
    if (sprite) {
        float rasterH = pxHeight;
        if (img.imageType == ImageType::Sliced) rasterH = sprite.pixelSize().y * img.borderScale * scaleY * unitPx;
        const TexInfo* t = batch_->Texture(sprite, rasterH, flat ? TexVariant::Silhouette : TexVariant::Plain);
        if (!t) return;
        tex = t->texture;
        map = t;
    }

    if (img.imageType == ImageType::Sliced) {
        Vec2 spx = sprite ? sprite.pixelSize() : Vec2{1, 1};
        float l = img.border[0] * img.borderScale, b = img.border[1] * img.borderScale;
        float r = img.border[2] * img.borderScale, t = img.border[3] * img.borderScale;
        // Borders shrink together when the rect is smaller than both of them.
        float kx = l + r > size.x ? size.x / (l + r) : 1, ky = b + t > size.y ? size.y / (b + t) : 1;
        l *= kx; r *= kx; b *= ky; t *= ky;
        float xs[4] = {rect.min.x, rect.min.x + l, rect.max.x - r, rect.max.x};
        float ys[4] = {rect.min.y, rect.min.y + b, rect.max.y - t, rect.max.y};
        float us[4] = {0, img.border[0] / spx.x, 1 - img.border[2] / spx.x, 1};
        float vs[4] = {1, 1 - img.border[1] / spx.y, img.border[3] / spx.y, 0};
        SpriteVertex v[16];
        for (int yi = 0; yi < 4; ++yi)
            for (int xi = 0; xi < 4; ++xi) v[yi * 4 + xi] = {toCanvas.Apply({xs[xi], ys[yi]}), c, {us[xi], vs[yi]}};
        int idx[54];
        int k = 0;
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                int a = yi * 4 + xi;  // bottom left of the piece; a + 4 is above it
                // In the stretched-copy order (see PushRect): a panel's large centre draws the
                // same in a headless capture as in the window.
                idx[k++] = a + 4; idx[k++] = a + 5; idx[k++] = a + 1;
                idx[k++] = a + 4; idx[k++] = a + 1; idx[k++] = a;
            }
        batch_->SetPixelSnap(true);
        batch_->Push(tex, blend, v, 16, idx, 54, map);
        batch_->SetPixelSnap(false);
        return;
    }

    // Filled.
    const float f = mathf::Clamp01(img.fillAmount);
    if (f <= 0) return;
    if (img.fillMethod != FillMethod::Radial360) {
        Rect part = rect, uv{{0, 0}, {1, 1}};
        if (img.fillMethod == FillMethod::Horizontal) {
            if (img.fillOrigin == 1) { part.min.x = rect.max.x - f * size.x; uv.min.x = 1 - f; }
            else { part.max.x = rect.min.x + f * size.x; uv.max.x = f; }
        } else {
            if (img.fillOrigin == 1) { part.min.y = rect.max.y - f * size.y; uv.max.y = f; }
            else { part.max.y = rect.min.y + f * size.y; uv.min.y = 1 - f; }
        }
        PushRect(*batch_, tex, blend, toCanvas, part, uv, c, map);
        return;
    }
    // Radial: a fan from the centre, with the rect's corners as extra points so edges stay exact.
    const Vec2 ctr = rect.center();
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    static const float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[std::clamp(img.fillOrigin, 0, 3)];
    float sweep = f * 360 * (img.fillClockwise ? -1 : 1);
    float angles[16];
    int na = 0;
    angles[na++] = 0;
    float cornerA = std::atan2(hh, hw) * kRad2Deg;
    float corners[4] = {cornerA, 180 - cornerA, 180 + cornerA, 360 - cornerA};
    for (int turn = -1; turn <= 1; ++turn)
        for (float ca : corners) {
            float rel = ca + 360 * turn - start;  // corner relative to the start
            if (sweep < 0) rel = -rel;
            while (rel < 0) rel += 360;
            while (rel >= 360) rel -= 360;
            if (rel > 0 && rel < std::fabs(sweep) && na < 14) angles[na++] = rel;
        }
    std::sort(angles, angles + na);
    na = static_cast<int>(std::unique(angles, angles + na) - angles);
    angles[na++] = std::fabs(sweep);
    SpriteVertex v[18];
    int idx[48];
    v[0] = {toCanvas.Apply(ctr), c, {0.5f, 0.5f}};
    int nv = 1, ni = 0;
    for (int i = 0; i < na; ++i) {
        float a = (start + (sweep < 0 ? -angles[i] : angles[i])) * kDeg2Rad;
        float cx = std::cos(a), sy = std::sin(a);
        float t = std::min(std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f, std::fabs(sy) > 1e-6f ? hh / std::fabs(sy) : 1e30f);
        Vec2 p{ctr.x + cx * t, ctr.y + sy * t};
        v[nv++] = {toCanvas.Apply(p), c, {(p.x - rect.min.x) / size.x, 1 - (p.y - rect.min.y) / size.y}};
        if (nv >= 3) {
            idx[ni++] = 0;
            idx[ni++] = nv - 2;
            idx[ni++] = nv - 1;
        }
    }
    batch_->Push(tex, blend, v, nv, idx, ni, map);
}

void FrameRenderer::DrawText(const Affine2& toCanvas, const Rect& rect, Text& text, float alpha, float unitPx) {
    if (text.text().empty()) return;
    Color color = Mul(text.color, text.transitionTint);
    color.a *= alpha;
    if (color.a <= 0) return;
    const float scale = AxisScaleY(toCanvas) * unitPx;  // target pixels per canvas pixel
    const int basePx = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    const int baseWrapPx = text.wrap ? std::max(1, static_cast<int>(rect.width() * scale)) : 0;
    // The size it is drawn at: its own, or grown to fill its box for the larger-text setting.
    const int wanted = textScale_ > 1.001f ? FittedPixelSize(text, rect, scale, basePx, baseWrapPx) : basePx;
    Text::Cache& cache = text.EnsureCache();
    // A text whose size changes frame after frame (a pulsing banner) is rasterised at a few
    // steps of size, each drawn a little smaller, instead of anew at every size: that would
    // cost a rasterisation and a font size kept open per frame. Once it holds still it gets
    // its own size again.
    if (wanted != cache.wantedSize) {
        // A first change is taken as it is; a second one soon after it is a size in motion.
        const bool animating = cache.resizedFrame > 0 && frameNo_ - cache.resizedFrame < kTextSettleFrames;
        if (cache.wantedSize > 0) cache.resizedFrame = frameNo_;
        cache.wantedSize = wanted;
        cache.animating = animating;
    } else if (cache.animating && frameNo_ - cache.resizedFrame >= kTextSettleFrames) {
        cache.animating = false;
    }
    const int px = cache.animating ? TextSizeStep(wanted) : wanted;
    const float step = static_cast<float>(px) / static_cast<float>(wanted);  // the raster against the size drawn
    const float rasterScale = scale * step;  // raster pixels per canvas pixel
    const int outlinePx = text.outlineWidth > 0
                              ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale * px / basePx)))
                              : 0;
    const int wrapPx = text.wrap ? std::max(1, static_cast<int>(std::lround(baseWrapPx * step))) : 0;
    // Changed and changed back before a frame is no change.
    bool stale = (text.dirty() && text.text() != cache.rendered) || cache.pixelSize != px || cache.outlinePx != outlinePx ||
                 cache.wrapWidth != wrapPx || cache.rendererGeneration != g_generation || !cache.fill;
    if (!stale) text.MarkClean();
    if (stale) {
        const auto t0 = FrameClock::now();
        struct Timed {
            FrameTimings& t;
            FrameClock::time_point from;
            ~Timed() {
                t.textMs += MsBetween(from, FrameClock::now());
                ++t.texts;
            }
        } timed{timings_, t0};
        cache.Release();
        cache.pixelSize = px;
        cache.outlinePx = outlinePx;
        cache.wrapWidth = wrapPx;
        cache.rendererGeneration = g_generation;
        const int col = static_cast<int>(text.alignment) % 3;
        const int align = col == 0 ? TTF_WRAPPED_ALIGN_LEFT : col == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
        const SDL_Color white{255, 255, 255, 255};
        auto render = [&](TTF_Font* font, int* w, int* h) -> SDL_Texture* {
            if (!font) return nullptr;
            TTF_SetFontWrappedAlign(font, align);
            SDL_Surface* s = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.text().c_str(), white, static_cast<Uint32>(wrapPx))
                                        : TTF_RenderUTF8_Blended(font, text.text().c_str(), white);
            if (!s) return nullptr;
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            *w = s->w;
            *h = s->h;
            SDL_FreeSurface(s);
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            }
            return t;
        };
        cache.fill = render(Fonts::Get(text.font, px), &cache.w, &cache.h);
        if (outlinePx > 0) cache.outline = render(Fonts::Get(text.font, px, outlinePx), &cache.ow, &cache.oh);
        cache.rendered = text.text();
        text.MarkRasterised();
        if (!cache.fill) return;
    }
    // Place the glyph box in the rect by the alignment, in canvas pixels, snapped to target pixels.
    const float w = cache.w / rasterScale, h = cache.h / rasterScale;
    const int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    float x = col == 0 ? rect.min.x : col == 1 ? rect.center().x - w * 0.5f : rect.max.x - w;
    float y = row == 0 ? rect.max.y - h : row == 1 ? rect.center().y - h * 0.5f : rect.min.y;
    x = std::round(x * scale) / scale;
    y = std::round(y * scale) / scale;
    const Rect box{{x, y}, {x + w, y + h}};
    const Rect uv{{0, 0}, {1, 1}};
    const float o = cache.outline ? cache.outlinePx / rasterScale : 0;
    const Rect obox{{box.min.x - o, box.min.y - o}, {box.max.x + o, box.max.y + o}};
    if (text.shadowOffset.x != 0 || text.shadowOffset.y != 0) {
        Color sc = text.shadowColor;
        sc.a *= color.a;
        Vec2 d = text.shadowOffset;
        if (cache.outline)
            PushRect(*batch_, cache.outline, BlendMode::Alpha, toCanvas, {obox.min + d, obox.max + d}, uv, sc);
        else
            PushRect(*batch_, cache.fill, BlendMode::Alpha, toCanvas, {box.min + d, box.max + d}, uv, sc);
    }
    if (cache.outline) {
        Color oc = text.outlineColor;
        oc.a *= color.a;
        PushRect(*batch_, cache.outline, BlendMode::Alpha, toCanvas, obox, uv, oc);
    }
    PushRect(*batch_, cache.fill, BlendMode::Alpha, toCanvas, box, uv, color);
}

int FrameRenderer::FittedPixelSize(Text& text, const Rect& rect, float scale, int basePx, int wrapPx) {
    Text::Cache& cache = text.EnsureCache();
    const int boxW = static_cast<int>(rect.width() * scale), boxH = static_cast<int>(rect.height() * scale);
    if (cache.fitPx > 0 && cache.fitBase == basePx && cache.fitScale == textScale_ && cache.fitWrap == wrapPx &&
        cache.fitBoxW == boxW && cache.fitBoxH == boxH && (!text.dirty() || cache.fitText == text.text()))
        return cache.fitPx;
    cache.fitBase = basePx;
    cache.fitScale = textScale_;
    cache.fitWrap = wrapPx;
    cache.fitBoxW = boxW;
    cache.fitBoxH = boxH;
    cache.fitText = text.text();
    const int want = std::max(basePx, static_cast<int>(std::lround(basePx * textScale_)));
    // The box the label was given, or what the authored size already took when that was more
    // (a label drawn past its box as authored is not made to grow further).
    auto measure = [&](int px, int* w, int* h) {
        TTF_Font* font = Fonts::Get(text.font, px);
        if (!font || TTF_SizeUTF8(font, text.text().c_str(), w, h) != 0) return false;
        if (wrapPx > 0) {
            // Lines as the wrapped raster breaks them: as many characters as fit, back to the
            // last space, and at every newline.
            const char* p = text.text().c_str();
            int lines = 0, widest = 0;
            while (*p) {
                ++lines;
                int extent = 0, count = 0;
                if (TTF_MeasureUTF8(font, p, wrapPx, &extent, &count) != 0 || count <= 0) count = 1;
                const char* end = p;
                for (int i = 0; i < count && *end && *end != '\n'; ++i) {
                    ++end;
                    while ((static_cast<unsigned char>(*end) & 0xC0) == 0x80) ++end;  // the rest of a UTF-8 character
                }
                if (*end && *end != '\n') {
                    const char* space = end;
                    while (space > p && *space != ' ') --space;
                    if (space > p) end = space;
                }
                widest = std::max(widest, std::min(extent, wrapPx));
                p = end;
                while (*p == ' ' || *p == '\n') {
                    if (*p == '\n' && p[1] == '\n') ++lines;
                    ++p;
                }
            }
            *w = widest;
            *h = std::max(1, lines) * TTF_FontLineSkip(font);
        }
        return true;
    };
    int bw = 0, bh = 0;
    if (!measure(basePx, &bw, &bh)) return cache.fitPx = basePx;
    // A little air is left at the sides, so a grown label does not touch its button's edges.
    const int roomW = std::max(boxW * 15 / 16, bw), roomH = std::max(boxH, bh);
    int px = want;
    for (int tries = 0; tries < 16 && px > basePx; ++tries) {
        int w = 0, h = 0;
        if (!measure(px, &w, &h)) break;
        if (w <= roomW && h <= roomH) break;
        // A line grows with the size: scale down by what overflowed. Wrapped lines jump in
        // number as the size crosses a break, so there a pixel at a time.
        const float f = std::min(w > roomW ? static_cast<float>(roomW) / w : 1.0f, h > roomH ? static_cast<float>(roomH) / h : 1.0f);
        px = wrapPx > 0 ? px - 1 : std::max(basePx, std::min(px - 1, static_cast<int>(std::floor(px * f))));
    }
    return cache.fitPx = std::max(basePx, px);
}

// ---- read-back -----------------------------------------------------------------------------

static CapturedImage ReadCurrentTarget(SDL_Renderer* r, int w, int h, std::string* error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = std::string("out of memory for a ") + std::to_string(w) + "x" + std::to_string(h) + " capture";
        return {};
    }
    // Reads the target that is bound now, so the caller must have bound one of w x h pixels.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
        SDL_FreeSurface(s);
        return {};
    }
    return CapturedImage(s);
}

CapturedImage FrameRenderer::ReadFrame(std::string* error) {
    SDL_SetRenderTarget(renderer_, EnsureCanvas());
    SDL_RenderSetViewport(renderer_, nullptr);
    return ReadCurrentTarget(renderer_, Screen::kWidth, Screen::kHeight, error);
}

// Draws the camera at once, whether or not it is enabled, and does not call onPostRender.
bool FrameRenderer::DrawCameraToTexture(World& world, Camera& camera, RenderTexture& target, std::string* error) {
    (void)world;
    SDL_Texture* t = EnsureTarget(target);
    if (!t) {
        if (error) *error = std::string("cannot make a render texture: ") + SDL_GetError();
        return false;
    }
    // The camera's pixel size and aspect depend on targetTexture, so it is swapped in for the draw
    // and put back afterwards.
    RenderTexture* saved = camera.targetTexture;
    camera.targetTexture = &target;
    SDL_SetRenderTarget(renderer_, t);
    SDL_RenderSetViewport(renderer_, nullptr);
    DrawCamera(camera, target.width(), target.height());
    batch_->Flush();
    camera.targetTexture = saved;
    SDL_SetRenderTarget(renderer_, canvas_);
    return true;
}

CapturedImage FrameRenderer::ReadTexture(RenderTexture& target, std::string* error) {
    // A handle made by another renderer cannot be bound here, so it counts as not drawn.
    if (!target.native || target.nativeOwner != this) {
        if (error) *error = "the render texture has not been drawn";
        return {};
    }
    SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target.native));
    SDL_RenderSetViewport(renderer_, nullptr);
    CapturedImage img = ReadCurrentTarget(renderer_, target.width(), target.height(), error);
    SDL_SetRenderTarget(renderer_, canvas_);
    return img;
}

}  // namespace ts
