#pragma once
// GPU textures of the art, per renderer: each image rasterised at the sizes the screen asks
// for (vector art in steps of about 1.41x, so a raster is never much bigger than it is drawn and
// a zoom re-rasterises rarely), and the variants materials need (a white silhouette for flat
// colour, pre-blurred copies, inner-glow masks). Images up to 512 px share 2048 px atlas pages,
// so sprites of different images still draw in one batch.
//
// Rasterising is slow (a backdrop takes tens of milliseconds), so it runs on worker threads:
//   - synchronous mode (captures, headless, tests): Get() makes what is missing before it returns;
//   - asynchronous mode (frames in a window): Get() queues what is missing and returns a ready
//     raster of the same image at another size meanwhile (or nothing). Small images are still
//     made at once, within a few milliseconds a frame. Upload() turns finished rasters into
//     textures within a time budget per frame; Finish() waits for all of them (scene loads).

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ts {

struct ImageAsset;

struct TexInfo {
    SDL_Texture* texture = nullptr;  // its own, or an atlas page shared with other small images
    int width = 0, height = 0;   // the image's pixels (margin included)
    float padX = 0, padY = 0;    // transparent margin on each side, as a fraction of the image
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // where the image sits in the texture
    // The part of the image (0..1, top left origin) outside which every pixel is transparent,
    // with a pixel to spare for filtering; and whether every pixel is opaque.
    float cropX0 = 0, cropY0 = 0, cropX1 = 1, cropY1 = 1;
    bool opaque = false;
    // A 0..1 position over the image (top left origin) -> texture coordinates.
    float U(float u) const { return u0 + (u1 - u0) * u; }
    float V(float v) const { return v0 + (v1 - v0) * v; }
};

enum class TexVariant : uint8_t { Plain, Silhouette, Glow };

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* r) : renderer_(r) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image for an on-screen height of `pixelHeight`. blurPx / glowPx are in the returned
    // texture's pixels at that size: BlurPixels() gives them for a blur amount.
    const TexInfo* Get(const ImageAsset& a, float pixelHeight, TexVariant v = TexVariant::Plain, int blurPx = 0);
    // The raster height Get would use for an on-screen height (at a raster scale of 1).
    static int BucketHeight(const ImageAsset& a, float pixelHeight, int maxSide = 0);  // 0: the cap
    // Device pixels per canvas pixel that rasters are made for (at most 1): a window smaller
    // than the 1920 x 1080 canvas shows the art smaller, so it is rasterised smaller, its longest
    // side capped in proportion and its blur and glow radii with it. Sizes asked for stay in
    // canvas pixels.
    void SetRasterScale(float scale);
    float rasterScale() const { return scale_; }
    // A blur or glow radius in pixels, rounded to the steps variants are made in (radii closer
    // than about 12% share one texture).
    static int QuantiseRadius(int px);
    // How many times smaller a blurred (or big glowing) copy is rasterised and filtered (its
    // radius shrinks with it, to 3 px or more, its height to 32 px or more): a power of two.
    static int ShrinkFor(int radiusPx, int height);
    size_t size() const { return entries_.size(); }
    int rasterisations() const { return rasterisations_; }
    // Since the last Upload() call: textures made from finished rasters, and rasters made on the
    // calling thread in asynchronous mode (and the time they took).
    int uploadsThisFrame() const { return uploadsThisFrame_; }
    int rastersNowThisFrame() const { return nowThisFrame_; }
    double rasterNowMsThisFrame() const { return syncSpentMs_; }

    void SetAsync(bool on) { async_ = on; }
    bool async() const { return async_; }
    // Collecting: Get() only queues what is missing and returns nothing new (a scene's art is
    // gathered this way, then Finish() waits for it).
    void SetCollecting(bool on);
    // Finished rasters become textures until `budgetMs` has passed (at least one each call);
    // called once a frame, it also lets go of big sizes the frames no longer draw.
    void Upload(double budgetMs);
    // Waits for every queued raster and uploads them all.
    void Finish();
    // The same for at most `budgetMs`; what is not done by then goes on in the background and
    // is uploaded by later Upload() calls. True when everything was done.
    bool FinishWithin(double budgetMs);
    // Rasters queued or being made.
    int pending() const;
    // Finished rasters not yet (wholly) made textures.
    int waitingForUpload() const;
    // An image with no plain raster at any size gets one at its natural size (queued while
    // collecting): later frames that first draw it find a stand-in while their own size is made.
    void EnsureSomeSize(const ImageAsset& a);

    // Pure pixel work on RGBA32 surfaces (used by the variants; tests call them too).
    // The crop and the opacity of `info` from the pixels of `s` (see TexInfo).
    static void MeasureContent(const SDL_Surface* s, TexInfo& info);
    static void BoxBlur(SDL_Surface* s, int radius);  // premultiplied, three passes
    static SDL_Surface* Pad(SDL_Surface* s, int margin);  // a copy with a transparent margin
    static void ToSilhouette(SDL_Surface* s);
    static void ToGlowMask(SDL_Surface* s, int radius);

    size_t atlasPages() const { return pages_.size(); }

    // A new scene: what is handed out from now on is its art. DropOtherScenes() then lets go of
    // every texture the new scene has not asked for (the art of the scene left behind), and of
    // atlas pages left with nothing of it.
    void BeginScene();
    void DropOtherScenes();

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfY = 0, shelfH = 0, x = 0;  // the open shelf
        int live = 0;                       // images placed on it and still held
    };
    // How one texture is made from a raster of its image.
    struct Output {
        uint64_t key = 0;
        TexVariant variant = TexVariant::Plain;
        int radius = 0;   // blur or glow, in the raster's pixels
        int shrink = 1;   // the raster is this many times smaller than the size asked for
        SDL_Surface* surface = nullptr;  // made by a worker, uploaded on the render thread
        TexInfo content;  // its crop and opacity, measured by the worker
    };
    // One rasterisation of an image, and every texture made from it.
    struct Job {
        const ImageAsset* asset = nullptr;
        int rasterHeight = 0;
        std::vector<Output> outputs;
        bool started = false;
        double ms = 0;  // how long the pixels took
    };
    enum class State : uint8_t { Pending, Ready, Failed };
    struct Entry {
        TexInfo info;
        State state = State::Pending;
        const ImageAsset* asset = nullptr;
        int height = 0;
        TexVariant variant = TexVariant::Plain;
        int radius = 0;
        uint32_t lastUsed = 0;  // Upload() calls (frames) when it was last handed out
    };

    // Puts a surface into an atlas page; false when it does not fit one.
    bool Place(SDL_Surface* s, TexInfo& out);
    static void Make(Job& job);  // worker side: pixels only
    // Render thread: the texture (or `made`, already holding the pixels).
    void Install(const Job& job, const Output& o, SDL_Texture* made = nullptr);
    // Whether a finished raster goes up in bands over several frames (big textures of their own).
    bool Banded(const Output& o) const;
    // Uploads bands of `o` into its texture until the budget is spent; true once it is whole.
    bool UploadBands(Output& o, std::chrono::steady_clock::time_point t0, double budgetMs);
    void StartWorkers();
    void WorkerLoop();
    // Queues (or, synchronous, makes) the texture of `key`.
    void Request(const ImageAsset& a, uint64_t key, int height, TexVariant v, int radius, bool now);
    const TexInfo* Fallback(const ImageAsset& a, TexVariant v, int radius, int height) const;
    void InstallDone(double budgetMs);
    // Frees big textures no frame has drawn for a while when another size of the same image
    // is ready (the camera zoomed and stayed).
    void EvictStale();
    // Frees an entry's texture (its own, or its place on an atlas page).
    void Release(const Entry& e);
    const TexInfo* Use(Entry& e) {
        e.lastUsed = frame_;
        return &e.info;
    }

    int MaxSide() const;

    SDL_Renderer* renderer_;
    float scale_ = 1;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Page> pages_;
    int rasterisations_ = 0;
    bool async_ = false;
    bool collecting_ = false;
    double syncSpentMs_ = 0;
    int uploadsThisFrame_ = 0;
    int nowThisFrame_ = 0;
    uint32_t frame_ = 0;  // small rasters made at once this frame (asynchronous mode)
    uint32_t sceneStart_ = 0;  // frame_ when the current scene began

    mutable std::mutex mutex_;
    std::condition_variable wake_, doneCv_;
    std::deque<Job*> queue_;
    bool holdQueue_ = false;  // workers leave the queue alone while a scene's art is being gathered
    std::vector<Job*> done_;
    // The finished job being turned into textures (render thread only), the output it is at,
    // and the texture whose rows are still going up.
    Job* installing_ = nullptr;
    size_t nextOutput_ = 0;
    SDL_Texture* partial_ = nullptr;
    int partialRow_ = 0;
    int inFlight_ = 0;  // queued or being made
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace ts
