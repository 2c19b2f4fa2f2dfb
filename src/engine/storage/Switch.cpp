#include "engine/storage/Switch.h"

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Syncer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ranges>
#include <set>

namespace sonarin {
namespace {

namespace fs = std::filesystem;
using Kind = Switch::Step::Kind;

constexpr std::array<std::string_view, 3> kindNames{"make", "aside", "place"};

/// Of the name itself, so that a link counts as there, whatever it points to.
bool isThere(const std::string& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

/// As the disk shows it, so that a step can be undone however far the process got.
bool isTaken(const Switch::Step& step)
{
    // A new folder, or a name moved aside, is there; a draft that took its place is not.
    return step.kind == Kind::place ? !isThere(step.from) : isThere(step.to);
}

bool take(const Switch::Step& step)
{
    switch (step.kind) {
    case Kind::make:
        return files::createDirectories(step.to);
    case Kind::aside:
        return !isThere(step.from) || files::renameUnsynced(step.from, step.to);
    case Kind::place:
        return files::renameUnsynced(step.from, step.to);
    }
    return false;
}

/// What was moved aside comes back only to a free name, lest it replace a draft that could not be taken back.
bool takeBack(const Switch::Step& step)
{
    if (!isTaken(step))
        return true;
    switch (step.kind) {
    case Kind::make:
        return files::remove(step.to);
    case Kind::aside:
        return !isThere(step.from) && files::renameUnsynced(step.to, step.from);
    case Kind::place:
        return files::renameUnsynced(step.to, step.from);
    }
    return false;
}

/// Each that a step of the stage changes.
std::vector<std::string> foldersOf(const Switch::Stage& stage)
{
    std::set<std::string> folders;
    for (const Switch::Step& step : stage.steps)
        for (const std::string* path : {&step.from, &step.to})
            if (!path->empty())
                folders.insert(fs::path(*path).parent_path());
    return {folders.begin(), folders.end()};
}

/// What a record holds, or none when it is not one whole, each path of it within `dataFolder`.
std::optional<std::vector<Switch::Stage>> readRecord(const std::string& text, const std::string& dataFolder)
{
    const auto json = Json::parse(text);
    if (!json)
        return std::nullopt;
    const auto within = [&](const std::optional<std::string>& path) {
        return path &&
               (path->empty() || (fs::path(*path).lexically_normal() == *path && path->starts_with(dataFolder)));
    };
    std::vector<Switch::Stage> stages;
    for (const Json& recorded : (*json)["stages"].elements()) {
        Switch::Stage& stage = stages.emplace_back(Switch::Stage{.fault = ""});
        for (const Json& step : recorded.elements()) {
            const auto kind = std::ranges::find(kindNames, step["kind"].asString().value_or(""));
            const auto from = step["from"].asString();
            const auto to = step["to"].asString();
            if (kind == kindNames.end() || !within(from) || !within(to) || to->empty())
                return std::nullopt;
            stage.steps.push_back({static_cast<Kind>(kind - kindNames.begin()), *from, *to});
        }
    }
    return stages;
}

} // namespace

Switch::Outcome Switch::make()
{
    if (!writeRecord()) {
        files::removeDirectory(folder_);
        return {"the change cannot be recorded"};
    }
    for (std::size_t stage = 0; stage < stages_.size(); ++stage) {
        const Stage& current = stages_[stage];
        if (!std::ranges::all_of(current.steps, take) || !Syncer::syncAll(foldersOf(current)))
            return giveUp(current.fault, stage + 1);
    }
    // Once the record is gone, the change stands.
    if (!files::remove(record()))
        return giveUp("the change cannot be recorded", stages_.size());
    if (!files::sync(folder_))
        log::info("{} is done, but its folder could not be synced", record());
    files::removeDirectory(folder_);
    return {};
}

Switch::Outcome Switch::giveUp(const char* fault, std::size_t end) const
{
    const Undone undone = undo(end);
    // Otherwise the record stays, and the next start undoes again what the disk may not have kept.
    if (undone.wholly && undone.synced)
        files::removeDirectory(folder_);
    return {fault, undone.wholly};
}

Switch::Undone Switch::undo(std::size_t end) const
{
    Undone undone;
    for (std::size_t stage = end; stage-- > 0 && undone.wholly;) {
        const Stage& current = stages_[stage];
        // All that can come back comes back, but an earlier stage only once this one is wholly undone.
        for (const Step& step : std::views::reverse(current.steps))
            undone.wholly = takeBack(step) && undone.wholly;
        undone.synced = Syncer::syncAll(foldersOf(current)) && undone.synced;
    }
    return undone;
}

bool Switch::writeRecord() const
{
    rapidjson::StringBuffer text;
    rapidjson::Writer json(text);
    const auto string = [&json](std::string_view value) {
        json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    json.StartObject();
    string("stages");
    json.StartArray();
    for (const Stage& stage : stages_) {
        json.StartArray();
        for (const Step& step : stage.steps) {
            json.StartObject();
            string("kind");
            string(kindNames.at(static_cast<std::size_t>(step.kind)));
            string("from");
            string(step.from);
            string("to");
            string(step.to);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndArray();
    json.EndObject();

    AtomicFile file(record());
    return file.write({text.GetString(), text.GetSize()}) && file.commit() == files::Placed::synced;
}

void Switch::undoInterrupted()
{
    const fs::path drafts = fs::path(files::draftFolderFor(files::writablePath())).parent_path();
    const std::string dataFolder = (drafts.parent_path() / "").native();
    std::error_code error;
    if (fs::symlink_status(drafts, error).type() != fs::file_type::directory)
        return;
    for (fs::directory_iterator entry(drafts, error), end; entry != end; entry.increment(error)) {
        Switch recorded((entry->path() / "").native());
        // Neither the folder nor the record may be a link.
        if (entry->symlink_status(error).type() != fs::file_type::directory ||
            fs::symlink_status(recorded.record(), error).type() != fs::file_type::regular)
            continue;
        const auto stages = readRecord(files::read(recorded.record()).value_or(""), dataFolder);
        if (!stages) {
            log::error("Cannot read {}, so what it records stays as it is", recorded.record());
            continue;
        }
        recorded.stages_ = *stages;
        const Undone undone = recorded.undo(stages->size());
        if (undone.wholly)
            log::info("A change that was cut short is undone, as {} recorded", recorded.record());
        else
            log::error("Cannot undo all of a change that was cut short, as {} recorded", recorded.record());
    }
}

} // namespace sonarin
