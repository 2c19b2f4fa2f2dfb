/*
 * Keeps results under names derived from a recipe and the files read. `store` runs the work in a
 * scratch folder, renames the result into place and only then adds the list of files it read.
 * `find` goes through a recipe's lists, takes the files' present digests and looks for a result of
 * that name. The order of a list is part of the name, so both sides must keep it.
 */
#include "content/driver/Cache.h"

#include "content/Text.h"
#include "content/driver/Digest.h"

#include <fmt/core.h>

#include <random>

namespace sonarin::content {
namespace {

/// A folder of one's own, where things are finished before a rename shows them to others.
struct Scratch {
    // Lies inside the cache folder, because a rename does not work across file systems.
    explicit Scratch(const Path& parent)
    {
        std::random_device random;
        folder = parent / fmt::format("{:x}-{:x}", random(), random());
        create_directories(folder / "result");
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    ~Scratch()
    {
        // A destructor must not throw, and this one also runs when `make` has failed.
        std::error_code ignored;
        remove_all(folder, ignored);
    }

    Path folder;
};

} // namespace

std::optional<Path> Cache::find(const std::string& recipe,
                                const std::function<std::string(const Path&)>& digestOf) const
{
    std::error_code unknownRecipe;
    // For a new recipe the folder does not exist; the error code then leaves the loop without a
    // pass instead of throwing.
    for (const auto& list : std::filesystem::directory_iterator(folder_ / "recipes" / recipe, unknownRecipe)) {
        const std::string names = files::read(list.path()).value_or("");
        Reading reading;
        for (const auto name : tokens(names, "\n"))
            reading.emplace_back(name, digestOf(name));
        if (Path result = resultOf(recipe, reading); exists(result))
            return result;
    }
    return std::nullopt;
}

Path Cache::store(const std::string& recipe, const std::function<Reading(const Path&)>& make) const
{
    const Scratch scratch(folder_ / "scratch");
    const Reading reading = make(scratch.folder / "result");

    Path result = resultOf(recipe, reading);
    create_directories(result.parent_path());
    std::error_code error;
    rename(scratch.folder / "result", result, error);
    // A rename onto a folder that has files in it fails.
    if (error && !exists(result)) // Another build may have been faster, and its result is as good.
        throw std::filesystem::filesystem_error("cannot keep a result", result, error);

    std::string names;
    for (const auto& [file, contents] : reading)
        names += file.string() + '\n';
    writeFile(scratch.folder / "list", names);
    create_directories(folder_ / "recipes" / recipe);
    // Named by its contents, so the same list replaces itself, and different lists of one recipe
    // stand side by side.
    rename(scratch.folder / "list", folder_ / "recipes" / recipe / digest(names));
    return result;
}

Path Cache::resultOf(const std::string& recipe, const Reading& reading) const
{
    std::string text = recipe;
    for (const auto& [file, contents] : reading)
        text += fmt::format("\n{} {}", contents, file.string());
    return folder_ / "results" / digest(text);
}

} // namespace sonarin::content
