#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/Journal.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Random.h"
#include "engine/base/Worker.h"
#include "engine/console/Console.h"
#include "engine/net/Browser.h"
#include "engine/net/Net.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/storage/Switch.h"

#include <fmt/core.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace sonarin {
namespace {

Engine* instance = nullptr;

/// Marks a frame as under way for as long as it lives.
class FrameMark {
public:
    explicit FrameMark(std::optional<std::chrono::steady_clock::time_point>& start) : start_(start)
    {
        start_ = std::chrono::steady_clock::now();
    }
    ~FrameMark() { start_.reset(); }
    FrameMark(const FrameMark&) = delete;
    FrameMark& operator=(const FrameMark&) = delete;

private:
    std::optional<std::chrono::steady_clock::time_point>& start_;
};

} // namespace

/// All that needs the window, which therefore goes last.
struct Engine::Stage {
    Stage(const std::string& title, const Options& options, const GlAttributes& attributes)
        : window(title, options.screen, attributes, options.headless), scenes(window.viewport())
    {
    }

    Window window;
    Renderer renderer;
    SceneManager scenes;
    DrawList list;
    int framesDrawn = 0;
};

Engine& engine()
{
    assert(instance && "there is no engine");
    return *instance;
}

Engine::Engine(Options options) : options_(std::move(options))
{
    if (!files::createDirectories(options_.data))
        throw std::runtime_error(
            fmt::format("cannot create the data folder {}: {}", options_.data, std::strerror(errno)));
    // Before anything in the folder is used, so that no other program changes it meanwhile.
    dataLock_.emplace(options_.data);
    if (!files::setRoots(options_.assets, options_.data))
        throw std::runtime_error(
            fmt::format("cannot create the folder {}: {}", files::writablePath(), std::strerror(errno)));
    // What a stop cut short is put back before the drafts that it needs are cleared, and what cannot be yet stays.
    files::clearDrafts(Switch::undoInterrupted());
    store::open(options_.data + "/store.json");
    if (options_.seed)
        rng::seed(*options_.seed);
    browser::setEnabled(!options_.headless);
    net::start({.caFile = options_.caFile});
    instance = this;
}

Engine::~Engine()
{
    // Nothing more arrives, and what has arrived is delivered and saved, be it a song that a worker has put in place.
    net::stop();
    do
        worker::waitUntilIdle();
    while (stage_ && mainQueue::drain());
    stage_.reset();
    worker::waitUntilIdle();
    store::save();
    store::flush();
    audio::close();
    instance = nullptr;
}

std::string Engine::appVersion()
{
    return SONARIN_VERSION;
}

void Engine::openWindow(const std::string& title)
{
    stage_ = std::make_unique<Stage>(title, options_, application_ ? application_->glAttributes() : GlAttributes{});
    // Only now, lest the sound drivers' complaints bury the reason why there is no window.
    audio::open({.silent = options_.headless, .manualClock = options_.manualClock});
    // The devices take their time on a loaded machine, which the frame under way must not count as its own.
    if (frameStart_)
        frameStart_ = Clock::now();
}

void Engine::setStatisticsShown(bool shown)
{
    constexpr std::string_view name = "STATISTICS";
    if (Node* earlier = stage_->scenes.overlay().childByName(name))
        earlier->removeFromParent();
    if (!shown)
        return;

    Label* label = stage_->scenes.overlay().addChild(std::make_unique<Label>("", Label::Style{.font = systemFont}));
    label->setName(std::string(name));
    label->setAnchor({0, 0});
    stage_->framesDrawn = 0;
    label->schedule(1, [this, label] {
        label->setText(fmt::format("{} frames a second, {} draw calls", std::exchange(stage_->framesDrawn, 0),
                                   stage_->list.batches().size()));
    });
}

void Engine::openConsole(std::uint16_t port)
{
    console_ = std::make_unique<Console>(*this, port);
}

void Engine::showMessageBox(const std::string& title, const std::string& text)
{
    journal::record(journal::Kind::message, fmt::format("{}: {}", title, text));
    stage_->scenes.overlay().addChild(std::make_unique<MessageBox>(title, text, systemFont));
}

void Engine::launch(Application& application)
{
    application_ = &application;
    const FrameMark mark(frameStart_);
    if (!application.onLaunched() || !hasWindow())
        throw std::runtime_error("the application did not start");
    enterNextScene();
}

void Engine::run()
{
    const SceneManager& scenes = stage_->scenes;
    lastFrame_ = Clock::now();
    for (auto nextFrame = lastFrame_; !scenes.ended();) {
        {
            const FrameMark mark(frameStart_);
            handleEvents(); // First, so that the frame can put right what the input did before it is drawn.
            const auto now = Clock::now();
            const Duration elapsed = now - std::exchange(lastFrame_, now);
            if (!options_.manualClock && !scenes.ended())
                update(elapsed);
            // On the manual clock an unseen frame would only be the last one again.
            if (scenes.drawing() && !(options_.manualClock && options_.headless))
                draw();
        }
        nextFrame = std::max(nextFrame + frameInterval_, Clock::now());
        waitUntil(nextFrame);
    }
}

void Engine::advance(double seconds, double step)
{
    if (fromSeconds(seconds) == Duration::zero()) {
        const FrameMark mark(frameStart_);
        update({});
    }

    // Each frame's end is rounded on its own, so that the frames add up exactly.
    Duration done{};
    for (double frame = 1; done < fromSeconds(seconds) && !stage_->scenes.ended(); ++frame) {
        worker::waitUntilIdle(); // Real time would have given the workers their chance.
        const Duration reached = fromSeconds(std::min(frame * step, seconds));
        const FrameMark mark(frameStart_);
        update(reached - std::exchange(done, reached));
    }
    store::flush(); // As real time would have let the store's writer finish.
}

void Engine::update(Duration elapsed)
{
    const auto start = Clock::now();
    if (stage_->scenes.drawing()) {
        audio::advance(elapsed);
        stage_->scenes.runFrame(elapsed);
    }
    // Also while nothing is drawn, so that what the workers finish in the background is kept, and since a touch may
    // still end there.
    mainQueue::drain();
    if (stage_->scenes.drawing())
        enterNextScene();
    store::save();
    worstUpdate_ = std::max(worstUpdate_, Clock::now() - start);
}

void Engine::enterNextScene()
{
    while (stage_->scenes.enterNextScene())
        lastFrame_ = Clock::now(); // The time it took to build the scene does not count.
}

void Engine::handleEvents()
{
    while (const auto event = stage_->window.nextEvent()) {
        if (const auto* given = std::get_if<Input>(&*event))
            input(*given);
        else if (const auto notice = std::get<Window::Notice>(*event); notice == Window::Notice::closed)
            stage_->scenes.end();
        else
            setInBackground(notice == Window::Notice::hidden);
    }
}

void Engine::waitUntil(Clock::time_point time)
{
    if (console_)
        console_->serveUntil(time);
    else
        std::this_thread::sleep_until(time);
}

void Engine::input(const Input& input)
{
    // In the background nothing new may start, but what is held may still be let go.
    const auto* touch = std::get_if<Touch>(&input);
    if (inBackground_ && !(touch && touch->phase == Touch::Phase::ended))
        return;
    stage_->scenes.handle(input);
    enterNextScene();
}

void Engine::tap(Vec2 point)
{
    input(Touch{Touch::Phase::began, point});
    input(Touch{Touch::Phase::ended, point});
}

void Engine::drag(Vec2 from, Vec2 to)
{
    constexpr int moves = 8;
    input(Touch{Touch::Phase::began, from});
    for (int i = 1; i <= moves; ++i)
        input(Touch{Touch::Phase::moved, from + (to - from) * i / moves});
    input(Touch{Touch::Phase::ended, to});
}

void Engine::pressBack()
{
    input(KeyChange{Key::back, true});
    input(KeyChange{Key::back, false});
}

void Engine::enterBackground()
{
    setInBackground(true);
}

void Engine::enterForeground()
{
    setInBackground(false);
}

void Engine::setInBackground(bool inBackground)
{
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (application_)
        inBackground ? application_->onBackground() : application_->onForeground();
    if (options_.onLifecycle)
        options_.onLifecycle(!inBackground);
    if (inBackground) {
        // The system may end a process in the background without a word.
        mainQueue::drain();
        store::save();
        store::flush();
    } else
        lastFrame_ = Clock::now(); // The process may have been frozen meanwhile.
}

const DrawList& Engine::batch()
{
    stage_->scenes.render(stage_->list);
    return stage_->list;
}

void Engine::draw()
{
    stage_->renderer.draw(batch(), stage_->window.viewport().area());
    stage_->window.present();
    ++stage_->framesDrawn;
}

Image Engine::screenshot()
{
    stage_->renderer.draw(batch(), stage_->window.viewport().area());
    return Renderer::readPixels(stage_->window.viewport().screen());
}

Engine::Statistics Engine::takeStatistics()
{
    return {Node::liveCount(), Texture::liveBytes(), static_cast<int>(batch().batches().size()),
            std::exchange(worstUpdate_, {})};
}

} // namespace sonarin
