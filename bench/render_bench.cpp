// Frame time of the renderer, windowed with the OpenGL SDL_Renderer: 1000 rotated, tinted
// sprites plus a full UI canvas, side by side in the same run with a bare clear-and-present loop
// (the floor the driver and the display put under any frame). Prints both medians and the ratio.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./render_bench [frames]
//
// Vsync is off so the figures are the work per frame, not the display's rate.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRegistry.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/MediaSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphic.h"

using namespace ts;
using Clock = std::chrono::steady_clock;

static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// 1000 sprites over the view: ten different images, rotated, tinted, in three sorting layers;
// every frame each one turns a little (so the geometry is rebuilt, as in a game).
static nlohmann::json SpriteScene() {
    const char* art[] = {"ui/showcase/crate.svg", "ui/showcase/gem.svg", "ui/kit/icon_coin.svg", "ui/kit/icon_star.svg",
                         "ui/showcase/tank.svg", "ui/kit/icon_heart.svg", "ui/kit/icon_bolt.svg", "ui/showcase/tree.svg",
                         "ui/kit/icon_fuel.svg", "ui/kit/icon_gear.svg"};
    const char* layers[] = {"Background", "Props", "Effects"};
    nlohmann::json root = {{"name", "Bench"}, {"children", nlohmann::json::array()}};
    root["children"].push_back({{"name", "Cam"}, {"position", {0, 0, -10}}, {"tag", "MainCamera"},
                                {"components", {{{"type", "Camera"}, {"orthographicSize", 6}, {"backgroundColor", "#8fd3f4"}}}}});
    Random rng;
    rng.Seed(42);
    nlohmann::json sprites = {{"name", "Sprites"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 1000; ++i) {
        char color[8];
        std::snprintf(color, sizeof(color), "#%02x%02x%02x", 128 + rng.Range(0, 128), 128 + rng.Range(0, 128),
                      128 + rng.Range(0, 128));
        sprites["children"].push_back(
            {{"name", "S" + std::to_string(i)},
             {"position", {rng.Range(-10.5f, 10.5f), rng.Range(-5.8f, 5.8f), 0}},
             {"rotation", rng.Range(0.0f, 360.0f)},
             {"components",
              {{{"type", "SpriteRenderer"}, {"sprite", art[i % 10]}, {"size", {0.9, 0}}, {"color", color},
                {"sortingLayer", layers[i % 3]}, {"orderInLayer", i % 7}}}}});
    }
    root["children"].push_back(sprites);
    return root;
}

// The sandbox's UI without its bound actions (their targets are not in this world).
static void StripActions(nlohmann::json& j) {
    if (j.is_object()) {
        for (const char* k : {"onClick", "onValueChanged", "onPointerDown", "onPointerUp"})
            if (j.contains(k)) j[k] = nlohmann::json::array();
        for (auto& [k, v] : j.items()) StripActions(v);
    } else if (j.is_array()) {
        for (auto& v : j) StripActions(v);
    }
}

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(30, std::atoi(argv[1])) : 400;
    RegisterAllComponents();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_bench: no display (%s); run under xvfb-run\n", SDL_GetError());
        return 1;
    }
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("render_bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1920, 1080, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "render_bench: no OpenGL renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);

    {
    World world(TREADSTORM_CONTENT_DIR);
    InstallMediaSystem(world);
    Entity* root = world.content().BuildFromJson(SpriteScene(), "bench", nullptr);
    // The full UI of the showcase scene: panel, slider, buttons, scroll list, texts, HUD.
    Entity* uiRoot = nullptr;
    {
        const auto& scene = world.content().Json(world.content().ScenePath("MediaSandbox"));
        for (const auto& e : scene["entities"])
            if (e.value("name", "") == "UI") {
                nlohmann::json ui = e;
                StripActions(ui);
                uiRoot = world.content().BuildFromJson(ui, "MediaSandbox UI", nullptr);
            }
    }
    std::vector<SpriteRenderer*> sprites;
    root->Find("Sprites")->GetComponentsInChildren(sprites);
    auto frame = std::make_unique<FrameRenderer>(sdl, true);

    SDL_RenderSetLogicalSize(sdl, 1920, 1080);  // as the game's window
    auto present = [&] { SDL_RenderPresent(sdl); };
    auto pump = [] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    };
    // Warm up: rasters and caches filled once.
    for (int i = 0; i < 20; ++i) {
        pump();
        world.Tick();
        frame->DrawFrameToWindow(world);
        present();
    }

    std::vector<double> bare, scene, spritesOnly, uiOnly;
    bare.reserve(frames);
    scene.reserve(frames);
    int drawCalls = 0;
    auto timed = [&](std::vector<double>& out) {
        world.Tick();
        auto t0 = Clock::now();
        frame->DrawFrameToWindow(world);
        present();
        out.push_back(Ms(Clock::now() - t0));
    };
    // The two halves alone, for the breakdown.
    Entity* spriteRoot = root->Find("Sprites");
    uiRoot->SetActive(false);
    for (int i = 0; i < frames / 3; ++i) timed(spritesOnly);
    uiRoot->SetActive(true);
    spriteRoot->SetActive(false);
    for (int i = 0; i < frames / 3; ++i) timed(uiOnly);
    spriteRoot->SetActive(true);
    // Interleaved, so both loops see the same machine state.
    for (int i = 0; i < frames; ++i) {
        pump();
        auto t0 = Clock::now();
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 20, 30, 40, 255);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
        auto t1 = Clock::now();
        bare.push_back(Ms(t1 - t0));

        for (size_t k = 0; k < sprites.size(); ++k) {
            Entity& e = sprites[k]->entity();
            e.SetLocalRotation(e.localRotation() + 0.5f + 0.01f * static_cast<float>(k % 10));
        }
        world.Tick();
        auto t2 = Clock::now();
        frame->DrawFrameToWindow(world);
        present();
        auto t3 = Clock::now();
        scene.push_back(Ms(t3 - t2));
        drawCalls = frame->stats().drawCalls;
    }
    const double b = Median(bare), s = Median(scene);
    std::printf("renderer: %s, %d frames, 1920x1080\n", info.name, frames);
    std::printf("bare clear+present       median %.3f ms\n", b);
    std::printf("1000 sprites + full UI   median %.3f ms  (%d sprites drawn, %d draw calls)\n", s, frame->stats().sprites,
                drawCalls);
    std::printf("ratio scene / bare       %.2f\n", b > 0 ? s / b : 0.0);
    std::printf("breakdown: sprites alone %.3f ms, UI alone %.3f ms (medians)\n", Median(spritesOnly), Median(uiOnly));
    frame.reset();
    }  // the world, then the renderer
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    Fonts::CloseAll();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
