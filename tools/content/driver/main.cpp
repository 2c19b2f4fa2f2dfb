/*
 * The command line tool around the content library. `run` declares four subcommands, and parsing
 * fills the variables they share before it calls the one that was chosen. "build" plans all jobs
 * and brings the output folder up to date; the others print a report or save pictures for someone
 * at work on the content, without the cache. Errors of the work end in `main`, as a message and
 * exit status 1.
 */
#include "content/Drawing.h"
#include "content/driver/AllJobs.h"
#include "content/driver/Builder.h"
#include "content/picture/Family.h"
#include "content/rig/ContactSheet.h"
#include "content/song/Lyrics.h"
#include "scenes/songs/SongTable.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace sonarin::content {
namespace {

void buildAll(const Path& root, const Path& output, const Path& cache)
{
    Plan plan{.root = root, .output = absolute(output)};
    // The plan holds pointers to the scores, so the songs have to outlive the build.
    for (const Song& song : songTable())
        plan.songs.push_back(&song.score);
    addAllJobs(plan);

    // This has to be a copy: the bytes belong to a temporary `Sources` that is gone after this
    // statement.
    const std::string code = Sources({}).read(SONARIN_CONTENT_CODE);
    // Prints nothing when every output came from the cache.
    if (const int made = build(plan, Cache(absolute(cache)), code); made > 0)
        fmt::print("sonarin_content: did {} of {} jobs\n", made, plan.jobs.size());
}

void reportWords(const Path& root, std::string_view name)
{
    const auto songs = songTable();
    // "A3LidahDanRasa" finds "SceneLaguA3LidahDanRasa". If several names end alike, the first in
    // the table wins.
    const auto song = std::ranges::find_if(songs, [&](const Song& s) { return s.score.name.ends_with(name); });
    if (song == songs.end())
        throw std::runtime_error(fmt::format("{} is not in the song table", name));
    Sources sources(root);
    fmt::print("{}", wipeReport(sources, song->score));
}

/// Renders one SVG to a file, or all its pictures into a folder.
void preview(const Path& root, const Path& svg, const Path& output)
{
    Sources sources(root);
    // The extension alone decides, whether or not the path exists: "cat.png" is one picture, "cat"
    // a folder.
    if (output.has_extension()) {
        // `Sources` takes relative names from the content folder, so `absolute` makes the user's
        // path count from the working directory instead.
        Drawing(sources, absolute(svg)).render().save(output);
        return;
    }
    create_directories(output);
    for (const Variant& variant : variantsOf(root, absolute(svg)))
        Drawing(sources, absolute(svg), variant.variables).render().save(output / variant.output.filename());
}

void drawSheet(const Path& root, const Path& svg, const std::vector<std::string>& animations, const Path& output)
{
    Sources sources(root);
    contactSheet(buildSkeleton(sources, absolute(svg)), animations).save(output);
}

int run(int argc, char** argv)
{
    Path root = SONARIN_CONTENT_SOURCES;
    Path input;
    Path output;
    Path cache;
    std::string song;
    std::vector<std::string> animations;

    CLI::App app("Builds Sonarin's sample content", "sonarin_content");
    // Exactly one, so a single callback runs.
    app.require_subcommand(1);
    // The plan needs an absolute root. The transform applies to a folder given by the user, not to
    // the default, which therefore has to be absolute already.
    app.add_option("--sources", root, "The content folder; that of this checkout by default")
        ->check(CLI::ExistingDirectory)
        ->transform([](const std::string& folder) { return std::filesystem::absolute(folder).string(); });

    auto* building = app.add_subcommand("build", "Bring an output folder up to date");
    building->add_option("OUT", output, "The output folder")->required();
    building->add_option("CACHE", cache, "Where finished outputs are kept; builds may share it")->required();
    building->callback([&] { buildAll(root, output, cache); });

    auto* reporting = app.add_subcommand("words", "Show how a song's words fall on its wipes");
    reporting->add_option("SONG", song, "Its scene's class name, or the end of it")->required();
    reporting->callback([&] { reportWords(root, song); });

    auto* previewing = app.add_subcommand("preview", "Render one SVG");
    previewing->add_option("IN", input, "The SVG")->required();
    previewing->add_option("OUT", output, "A .png or .jpg file, or a folder for every picture of a family")->required();
    previewing->callback([&] { preview(root, input, output); });

    auto* sheet = app.add_subcommand("sheet", "Render the poses of a skeleton's animations");
    sheet->add_option("IN", input, "The skeleton's SVG, with its rig beside it")->required();
    sheet->add_option("OUT", output, "A .png or .jpg file")->required();
    sheet->add_option("ANIMATION", animations, "All of them by default");
    sheet->callback([&] { drawSheet(root, input, animations, output); });

    // Handles CLI11's own parse errors and the help text by returning from `run` with their exit
    // code. What a callback throws otherwise passes through to `main`.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace
} // namespace sonarin::content

int main(int argc, char** argv)
{
    try {
        return sonarin::content::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sonarin_content: {}\n", error.what());
        return 1;
    }
}
