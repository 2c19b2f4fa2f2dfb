/*
 * Builds an engine from the test's options and gives tests ways to put scenes in, look at them and
 * read the journal. `startEngine` and `launch` both go through `createEngine`, and differ in
 * whether a bare window or an application follows. The lookups by ending work on a fresh
 * inspection of the running scene, so one must be running.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <cmath>

namespace sonarin {

// GoogleTest finds this by the argument's namespace, so it has to stand beside `Vec2` and not
// among the test helpers.
void PrintTo(const Vec2& point, std::ostream* out)
{
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Color& color, std::ostream* out)
{
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace sonarin

namespace sonarin::test {
namespace {

bool endsIn(const NodeInfo& node, std::string_view ending)
{
    // A node that has a text is matched by that alone, its file being only the fallback. An empty
    // ending matches every node.
    return node.text.value_or(node.file).ends_with(ending);
}

testing::AssertionResult nearness(bool near, const auto& actual, const auto& expected)
{
    return testing::AssertionResult(near)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

} // namespace

Engine::Options EngineTest::defaultOptions()
{
    return {.assets = SONARIN_BUILD_DIR "/content/assets", .headless = true, .manualClock = true, .seed = 1};
}

void EngineTest::createEngine()
{
    // Set only now, because `options` is declared before `data_` and is initialized before that
    // folder exists. A path the test put here is overwritten.
    options.data = data_.path();
    engine_.emplace(options);
}

void EngineTest::startEngine()
{
    createEngine();
    engine_->openWindow("test");
}

void EngineTest::launch(std::unique_ptr<Application> application)
{
    // The engine is handed a reference, so the fixture keeps the application. Declared before
    // `engine_`, it is also destroyed after it.
    application_ = std::move(application);
    createEngine();
    engine_->launch(*application_);
}

void EngineTest::enter(std::unique_ptr<Scene> scene)
{
    sceneManager().replaceScene(std::move(scene));
    sceneManager().enterNextScene();
}

Layer& EngineTest::emptyLayer()
{
    if (!engine_)
        startEngine();
    auto layer = std::make_unique<Layer>();
    Layer& entered = *layer;
    enter(Scene::of(std::move(layer)));
    return entered;
}

std::vector<NodeInfo> EngineTest::nodes(std::string_view ending)
{
    auto found = inspect(*sceneManager().runningScene());
    std::erase_if(found, [ending](const NodeInfo& node) { return !endsIn(node, ending); });
    return found;
}

NodeInfo EngineTest::node(std::string_view ending)
{
    return nodes()[depthOf(ending)];
}

std::ptrdiff_t EngineTest::depthOf(std::string_view ending)
{
    const auto all = nodes();
    const auto found = std::ranges::find_if(all, [ending](const NodeInfo& node) { return endsIn(node, ending); });
    if (found == all.end())
        throw std::runtime_error(fmt::format("{} has no node \"{}\"", sceneName(), ending));
    // Counts among all nodes, not just the matching ones, which lets `node` use it as an index
    // into the full list.
    return found - all.begin();
}

std::vector<std::string> EngineTest::take(journal::Kind kind)
{
    // Emptying the journal takes entries of every kind, so the others stay in `journal_` until
    // their own kind is asked for.
    std::ranges::move(journal::take(), std::back_inserter(journal_));
    std::vector<std::string> texts;
    for (const journal::Entry& entry : journal_)
        if (entry.kind == kind)
            texts.push_back(entry.text);
    std::erase_if(journal_, [kind](const journal::Entry& entry) { return entry.kind == kind; });
    return texts;
}

std::vector<std::string> EngineTest::javaCalls(const std::string& method)
{
    std::vector<std::string> found;
    // This uses up all Java entries: calls of other methods are gone afterwards. For "show",
    // "A.show(true)" gives "(true)", while "A.showAll()" does not match.
    for (const std::string& call : take(journal::Kind::java))
        if (const auto start = call.find('.' + method + '('); start != std::string::npos)
            found.push_back(call.substr(start + method.size() + 1));
    return found;
}

Color EngineTest::pixel(int x, int y)
{
    const Image image = engine().screenshot();
    // Image rows count from the top, so in a height of 768 a `y` of 0 reads row 767.
    return image.at(x, image.height() - 1 - y);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, double tolerance)
{
    return nearness(std::hypot(actual.x - expected.x, actual.y - expected.y) <= tolerance, actual, expected);
}

testing::AssertionResult isNear(Color actual, Color expected, int tolerance)
{
    // The channel that differs most decides, and alpha takes no part.
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    return nearness(difference <= tolerance, actual, expected);
}

} // namespace sonarin::test
