// Every song, in the real app with its local services: downloaded, tapped and played to its panel frame by frame.

#include "Records.h"
#include "app/SongApp.h"
#include "desktop/java/DesktopJava.h"
#include "desktop/services/LocalServices.h"
#include "engine/Engine.h"
#include "engine/console/Commands.h"
#include "engine/console/Socket.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "scenes/songs/SongTable.h"
#include "services/TamroAudio.h"
#include "services/TamroRes.h"
#include "support/Player.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sonarin {
namespace {

constexpr double frameSeconds = 1.0 / 60;

/// Drawing every frame would take many minutes.
constexpr int framesPerDrawing = 20;

double millisecondsOf(const std::function<void()>& work)
{
    return 1000 * toSeconds(test::timeOf(work));
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Counts how often this process opens any file in some folders. Other programs that read the same files, as copies of
/// this one may, count for nothing: the kernel names the process of each opening.
class Openings {
public:
    Openings(std::initializer_list<std::string> folders)
    {
        if (!events_)
            throw std::runtime_error(fmt::format("Cannot watch the openings of files: {}", std::strerror(errno)));
        for (const std::string& folder : folders)
            for (const std::string& file : files::list(folder))
                if (fanotify_mark(events_.descriptor(), FAN_MARK_ADD, FAN_OPEN, AT_FDCWD, file.c_str()) != 0)
                    throw std::runtime_error("Cannot watch " + file);
    }

    /// Reads the openings so far. Two of one file that wait together are one, so it is called every frame.
    void take()
    {
        alignas(fanotify_event_metadata) char buffer[16 << 10];
        ssize_t length = 0;
        while ((length = read(events_.descriptor(), buffer, sizeof buffer)) > 0) {
            const auto* event = reinterpret_cast<const fanotify_event_metadata*>(buffer);
            for (; FAN_EVENT_OK(event, length); event = FAN_EVENT_NEXT(event, length)) {
                if ((event->mask & FAN_Q_OVERFLOW) != 0)
                    throw std::runtime_error("Too many openings to count");
                count_ += event->pid == getpid() ? 1 : 0;
            }
        }
    }

    std::size_t count()
    {
        take();
        return count_;
    }

private:
    // Files are named by handle rather than given a descriptor, which a recent kernel lets any user ask for.
    Socket events_{fanotify_init(FAN_CLASS_NOTIF | FAN_REPORT_FID | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY)};
    std::size_t count_ = 0;
};

/// What the program does, up to the menu. The app is launched once in a process, so all songs share it.
struct App {
    App()
    {
        desktop::DesktopJava::install();
        engine.launch(createApplication());
        player.awaitMenu();
    }

    Engine::Options options()
    {
        services.applyTo(settings());
        return {.assets = SONARIN_BUILD_DIR "/content/assets",
                .data = data.path(),
                .caFile = settings().caFile,
                .headless = true,
                .manualClock = true,
                .seed = 1};
    }

    test::TempDir data;
    desktop::LocalServices services{SONARIN_BUILD_DIR "/content/server"};
    Engine engine{options()};
    test::Player player{[this](const std::string& line) { return Json::parse(runCommand(engine, line)).value(); }};
};

/// The yardstick for drawing: translucent full-window pictures, which are drawn for a frame at a time in place of the
/// song's scene.
class BlendedLayers {
public:
    /// The milliseconds that one of them takes.
    double draw() const
    {
        constexpr int layers = 8;
        Scene& scene = *sceneManager().runningScene();
        scene.setVisible(false);
        Node* stack = sceneManager().overlay().addChild(std::make_unique<Node>());
        for (int i = 0; i < layers; ++i)
            stack->addChild(std::make_unique<Sprite>(texture_))->setPosition(sceneManager().winSize().centre());
        const double drawing = millisecondsOf([] { engine().draw(); });
        stack->removeFromParent();
        scene.setVisible(true);
        return drawing / layers;
    }

private:
    static std::shared_ptr<Texture> veil()
    {
        const Size window = sceneManager().winSize();
        Image veil(static_cast<int>(window.width), static_cast<int>(window.height));
        std::fill_n(&veil.at(0, 0), veil.pixels().size(), Color{20, 40, 60, 128});
        return std::make_shared<Texture>(Bitmap(veil));
    }

    std::shared_ptr<Texture> texture_ = veil();
};

/// Each drawn frame of the song is followed by one of the yardstick, so that a slow patch of the machine slows both.
void playFromTheMusicToThePanel(const SongScore& score, benchmark::UserCounters& figures)
{
    std::vector<double> updates;
    std::vector<double> drawings;
    std::vector<double> layerDrawings;
    const BlendedLayers layers;
    Openings openings{engine().options().assets, TamroRes::getCurrentPath()};
    for (int frame = 0; frame * frameSeconds < score.end + 1; ++frame) {
        const double update = millisecondsOf([] { engine().advance(frameSeconds); });
        openings.take();
        updates.push_back(update + millisecondsOf([] { engine().batch(); }));
        if (frame % framesPerDrawing == 0) {
            drawings.push_back(update + millisecondsOf([] { engine().draw(); }));
            layerDrawings.push_back(layers.draw());
        }
    }
    figures["update_ms"] = median(updates);
    figures["worst_update_ms"] = 1000 * toSeconds(engine().takeStatistics().worstUpdate);
    figures["file_reads"] = static_cast<double>(openings.count());
    figures["frame_ms"] = median(drawings);
    figures["worst_frame_ms"] = std::ranges::max(drawings);
    figures["layer_ms"] = median(layerDrawings);
}

void song(benchmark::State& state)
{
    static App app;
    const SongScore& score = songTable()[state.range()].score;
    const SongRecord record = recordOf(score.name);
    state.SetLabel(record.codename);

    app.player.openThemeOf(record);
    app.player.download(record);
    app.player.advance(2);
    engine().draw();
    for ([[maybe_unused]] auto _ : state) {
        state.counters["tap_ms"] = millisecondsOf([&] {
            app.player.touch(test::Player::tileOf(record));
            engine().draw();
        });
        if (app.player.sceneName() != score.name)
            return state.SkipWithError("The song did not start");

        // The frame that starts the music counts towards the worst update.
        while (!TamroAudio::isBackgroundMusicPlaying()) {
            engine().takeStatistics();
            engine().advance(frameSeconds);
        }
        playFromTheMusicToThePanel(score, state.counters);
    }
    app.player.goHomeFromThePanel();
}

BENCHMARK(song)->DenseRange(0, static_cast<int>(songTable().size()) - 1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace sonarin
