#include "engine/scene/SceneManager.h"

#include "engine/render/DrawList.h"

#include <cassert>
#include <cmath>

namespace sonarin {
namespace {

SceneManager* instance = nullptr;

} // namespace

SceneManager& sceneManager()
{
    assert(instance && "the engine's window is not open");
    return *instance;
}

SceneManager::SceneManager(Viewport& viewport) : viewport_(viewport)
{
    instance = this;
    overlay_.start();
    timers_.start();
}

SceneManager::~SceneManager()
{
    instance = nullptr;
}

void SceneManager::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds)
{
    if (!scene)
        return;
    next_ = std::move(scene);
    nextFade_ = fromSeconds(fadeSeconds);
}

void SceneManager::every(double seconds, const std::function<void()>& function)
{
    timers_.schedule(seconds, function);
    function();
}

void SceneManager::runFrame(Duration length)
{
    if (!paused_) {
        timers_.runFrame(length);
        for (Scene* scene : {leaving_.get(), current_.get()})
            if (scene)
                scene->runFrame(length);
        if (leaving_ && current_->time() >= fade_)
            leaving_.reset();
    }
    overlay_.runFrame(length);
}

void SceneManager::handle(const Input& input)
{
    const auto* touch = std::get_if<Touch>(&input);
    if (touch && touch->phase != Touch::Phase::began) {
        // A touch stays with the node that took it, but a scene that is leaving hears no more of it, as one replaced
        // without a fade would not.
        for (Scene* scene : {&overlay_, current_.get()})
            if (scene)
                scene->handle(input);
        return;
    }
    if (touch && !Rect{0, 0, winSize().width, winSize().height}.contains(touch->position))
        return;
    const bool takenByOverlay = overlay_.handle(input);
    // During a fade no scene takes new input: a tap meant for the picture that is going would land on its way out, or
    // on whatever of the next one lies under it.
    if (current_ && !leaving_ && !takenByOverlay)
        current_->handle(input);
}

bool SceneManager::enterNextScene()
{
    if (!next_)
        return false;
    if (nextFade_ == Duration::zero())
        leaving_.reset();
    else if (shownScene() == current_.get())
        leaving_ = std::move(current_);
    fade_ = nextFade_;
    current_ = std::move(next_);
    current_->start();
    return true;
}

void SceneManager::render(DrawList& list)
{
    list.reset(winSize());
    if (Scene* scene = shownScene())
        scene->render(list);
    if (leaving_) {
        const double darkness = 1 - std::abs(2 * toSeconds(current_->time()) / toSeconds(fade_) - 1);
        list.addRect({{0, 0, winSize().width, winSize().height}},
                     Color{0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * darkness))});
    }
    overlay_.render(list);
}

Scene* SceneManager::shownScene() const
{
    return leaving_ && current_->time() < fade_ / 2 ? leaving_.get() : current_.get();
}

} // namespace sonarin
