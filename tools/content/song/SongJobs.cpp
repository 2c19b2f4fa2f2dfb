/*
 * Describes the songs' generated files as jobs, each with its outputs and a function that writes
 * them when the job runs. The functions for single songs capture the score by reference, so the
 * scores that the plan points to must outlive its jobs. The theme, which comes from the score and
 * not from an input file, goes into the parameters of the two jobs that colour by it.
 */
#include "content/song/SongJobs.h"

#include "content/SongFiles.h"
#include "content/Words.h"
#include "content/song/Lyrics.h"
#include "content/song/Title.h"

#include <fmt/core.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace sonarin::content {
namespace {

Job titleJob(const SongScore& score)
{
    return {
        .outputs = {folderOf(score) / "gfx/Judul.png"},
        .inputs = {wordsOf(score)},
        .parameters = std::to_string(themeOf(score)),
        .code = {"tools/content/song"},
        .work = [&score](Sources& sources, auto files) { titlePicture(sources, score).save(files[0]); },
    };
}

Job lyricsJob(const SongScore& score)
{
    Job job{
        .inputs = {wordsOf(score)},
        .code = {"tools/content/song"},
        .work = [&score](Sources& sources, auto files) { writeLyricPictures(sources, score, files); },
    };
    // Pictures come in ascending order, plain before lit: 1 and 2 give plain 1, lit 1, plain 2,
    // lit 2. writeLyricPictures() writes in that order too, so both must change together.
    for (const int picture : picturesOf(score))
        for (const auto& name : {score.plainPicture(picture), score.litPicture(picture)})
            job.outputs.push_back(folderOf(score) / "gfx" / name);
    return job;
}

Job iconJob(const SongScore& score)
{
    const std::string name = codenameOf(score) + ".png";
    return {
        .outputs = {"assets/gfx/icons/" + name, "server/Rivar/icons/" + name},
        .inputs = {iconOf(score)},
        .parameters = std::to_string(themeOf(score)),
        .code = {"tools/content/song"},
        .work =
            [&score](Sources& sources, auto files) {
                const Image icon = iconPicture(sources, score);
                for (const Path& file : files)
                    icon.save(file);
            },
    };
}

/// The app takes a song as installed when its folder holds this file.
Job markerJob(const SongScore& score)
{
    // contentsOf() in Packages.cpp knows this file by its extension and packs it last, so the two
    // must agree.
    return {
        .outputs = {folderOf(score) / "offline.tamro"},
        .code = {"tools/content/song"},
        .work = [&score](Sources&, auto files) { writeFile(files[0], fmt::format("{}\n", score.name)); },
    };
}

std::string catalogueOf(Sources& sources, std::span<const SongScore* const> songs)
{
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter json(text);
    // Key and value are written as a pair, since the writer needs them to alternate within an
    // object.
    const auto number = [&](const char* key, int value) { return json.Key(key) && json.Int(value); };
    const auto string = [&](const char* key, const std::string& value) {
        return json.Key(key) && json.String(value.c_str());
    };

    json.StartObject();
    number("app_version", 1);
    number("forced_update", 0);
    json.Key("songs");
    json.StartArray();
    for (const SongScore* score : songs) {
        json.StartObject();
        string("codename", codenameOf(*score));
        number("version", 1);
        // The title is the one field read from the song's words file; the rest come from the score
        // or are fixed.
        string("title", readWords(sources, wordsOf(*score)).title);
        number("category", themeOf(*score));
        number("available", 1);
        string("path", std::string(score->name));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return fmt::format("{}\n", text.GetString());
}

Job catalogueJob(const std::vector<const SongScore*>& songs)
{
    Job job{
        .outputs = {"assets/default/data.json", "server/Rivar/songsdata/data.json"},
        .code = {"tools/content/song"},
        .work =
            [songs](Sources& sources, auto files) {
                for (const Path& file : files)
                    writeFile(file, catalogueOf(sources, songs));
            },
    };
    // One line per song, such as "3 Name", in catalogue order, so that adding, removing or
    // reordering songs changes the parameters.
    for (const SongScore* score : songs)
        job.parameters += fmt::format("{} {}\n", score->number, score->name);
    return job;
}

} // namespace

void addSongJobs(Plan& plan)
{
    // The list needs all four functions to have the same signature.
    for (const SongScore* score : plan.songs)
        for (const auto job : {titleJob, lyricsJob, iconJob, markerJob})
            plan.jobs.push_back(job(*score));
    plan.jobs.push_back(catalogueJob(plan.songs));
}

} // namespace sonarin::content
