// 2,000 moving sprites, drawn by the engine and by SDL's own renderer in turn.

#include "InTurn.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Handle.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>

namespace sonarin {
namespace {

constexpr Size screen{1366, 768};
constexpr double frameSeconds = 1.0 / 60;
constexpr const char* picture = SONARIN_BUILD_DIR "/content/assets/particle/PartikelBintang.png";

/// A sprite goes to and fro between two points.
struct Path {
    Vec2 from;
    Vec2 to;
    double seconds;
};

std::vector<Path> makePaths()
{
    rng::seed(1);
    const auto anywhere = [] { return screen.at({rng::real(0, 1), rng::real(0, 1)}); };
    std::vector<Path> paths(2000);
    for (Path& path : paths)
        path = {anywhere(), anywhere(), rng::real(1, 3)};
    return paths;
}

/// A window and the GL context that draws into it.
struct Drawable {
    /// Those that are current now.
    static Drawable current() { return {SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()}; }

    /// Makes this one current again, as the other side has made its own current.
    void makeCurrent() const
    {
        if (context)
            SDL_GL_MakeCurrent(window, context);
    }

    SDL_Window* window;
    SDL_GLContext context;
};

/// A frame at a time, the engine's in turn with SDL's.
void spritesAgainstSdl(benchmark::State& state)
{
    const test::TempDir data;
    Engine engine({.screen = screen, .data = data.path(), .headless = true, .manualClock = true});
    engine.openWindow("bench");
    const Drawable engineDrawable = Drawable::current();
    auto layer = std::make_unique<Layer>();
    for (const Path& path : makePaths()) {
        Sprite* sprite = layer->addChild(Sprite::create(picture));
        sprite->setPosition(path.from);
        sprite->run(forever(moveTo(path.seconds, path.to), moveTo(path.seconds, path.from)));
    }
    sceneManager().replaceScene(Scene::of(std::move(layer)));

    const Handle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("bench", 0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height), 0));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    const Handle<SDL_Texture, SDL_DestroyTexture> texture(IMG_LoadTexture(renderer.get(), picture));
    int width = 0;
    int height = 0;
    SDL_RendererInfo info{};
    if (SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height) != 0 ||
        SDL_GetRendererInfo(renderer.get(), &info) != 0)
        return state.SkipWithError(SDL_GetError());
    state.SetLabel(info.name);
    const Drawable sdlDrawable = Drawable::current();

    const auto engineFrame = [&] {
        engineDrawable.makeCurrent();
        return test::timeOf([&] {
            engine.advance(frameSeconds);
            engine.draw();
        });
    };
    const std::vector<Path> paths = makePaths();
    double time = 0;
    const auto sdlFrame = [&] {
        sdlDrawable.makeCurrent();
        return test::timeOf([&] {
            time += frameSeconds;
            SDL_RenderClear(renderer.get());
            for (const Path& path : paths) {
                const Vec2 centre =
                    path.from + (path.to - path.from) * std::abs(std::remainder(time / path.seconds, 2));
                const SDL_FRect area{static_cast<float>(centre.x - width / 2.0),
                                     static_cast<float>(centre.y - height / 2.0), static_cast<float>(width),
                                     static_cast<float>(height)};
                SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &area);
            }
            // Off screen, presenting draws nothing; reading one pixel back makes the device finish the frame.
            const SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        });
    };
    engineFrame();
    sdlFrame();
    inTurn(state, engineFrame, sdlFrame);
}

BENCHMARK(spritesAgainstSdl)
    ->MinTime(0.5)
    ->Repetitions(9)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sonarin
