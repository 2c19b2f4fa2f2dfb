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
#include <unordered_map>

namespace sonarin {
namespace {

namespace fs = std::filesystem;
using Kind = Switch::Step::Kind;

constexpr std::array<std::string_view, 3> kindNames{"make", "aside", "place"};

/// Larger than any record that a package can need, so that a larger file is none of this program's.
constexpr std::uintmax_t mostRecordBytes = 64 << 20;

fs::file_type typeOf(const std::string& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

/// Of the name itself, so that a link counts as there, whatever it points to.
bool isThere(const std::string& path)
{
    return typeOf(path) != fs::file_type::not_found;
}

/// What the disk shows of a step: not taken or taken back, taken, or neither, as when a name that the step moves has
/// gone. Only names that the step itself gives are taken as a sign, never a name that another step or a clearing of
/// the drafts may have removed.
enum class State { left, taken, astray };

/// Where each name that a record moves aside went.
using Asides = std::unordered_map<std::string_view, std::string_view>;

State stateOf(const Switch::Step& step, const Asides& asides)
{
    switch (step.kind) {
    case Kind::make: {
        const auto type = typeOf(step.to);
        return type == fs::file_type::directory   ? State::taken
               : type == fs::file_type::not_found ? State::left
                                                  : State::astray;
    }
    case Kind::aside:
        // Its name in the drafts' folder, which nothing else gives, is there from the move until the move back.
        return isThere(step.to) ? State::taken : isThere(step.from) ? State::left : State::astray;
    case Kind::place: {
        // What stands at its place is the draft once the name there before has moved aside, or if there was none.
        const auto aside = asides.find(step.to);
        if (!isThere(step.to) || (aside != asides.end() && !isThere(std::string(aside->second))))
            return State::left;
        return isThere(step.from) ? State::astray : State::taken;
    }
    }
    return State::astray;
}

bool take(const Switch::Step& step)
{
    switch (step.kind) {
    case Kind::make:
        return files::createDirectories(step.to);
    case Kind::aside:
    case Kind::place:
        return files::renameUnsynced(step.from, step.to);
    }
    return false;
}

/// What was moved aside comes back only to a free name, and a new folder goes only while it is empty.
bool takeBack(const Switch::Step& step, const Asides& asides)
{
    switch (stateOf(step, asides)) {
    case State::left:
        return true;
    case State::astray:
        return false;
    case State::taken:
        break;
    }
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

/// Each folder that a step of the stage changes and that still stands. A folder that a step took back needs none: it is
/// gone on disk once the folder that held it is synced, which that same step changes.
std::vector<std::string> foldersOf(const Switch::Stage& stage)
{
    std::set<std::string> folders;
    for (const Switch::Step& step : stage.steps)
        for (const std::string* path : {&step.from, &step.to})
            if (const std::string folder = fs::path(*path).parent_path(); !path->empty() && isThere(folder))
                folders.insert(folder);
    return {folders.begin(), folders.end()};
}

/// Where the paths of a step may lie: in the writable folder, or directly in the record's own folder.
struct Places {
    std::string data;     ///< The data folder, which the record's paths are relative to, so that it may move.
    std::string writable; ///< Relative to `data`, as are the others.
    std::string own;

    explicit Places(const std::string& folder)
        : data(files::dataPath()),
          writable(fs::path(files::writablePath()).parent_path().lexically_relative(data).native()),
          own(fs::path(folder).parent_path().lexically_relative(data).native())
    {
    }

    /// Below the writable folder, or in the record's own folder.
    bool holds(const std::string& relative, bool inOwn) const
    {
        const fs::path path(relative);
        if (relative.empty() || path.is_absolute() || path.lexically_normal() != path || !path.has_filename())
            return false;
        const fs::path base(inOwn ? own : writable);
        const auto inside = path.lexically_relative(base);
        return !inside.empty() && *inside.begin() != ".." && *inside.begin() != "." &&
               (!inOwn || inside == inside.filename());
    }

    /// Whether the step's paths lie where a step of its kind may put them.
    bool hold(Kind kind, const std::string& from, const std::string& to) const
    {
        switch (kind) {
        case Kind::make:
            return from.empty() && holds(to, false);
        case Kind::aside:
            return holds(from, false) && holds(to, true);
        case Kind::place:
            return holds(from, true) && holds(to, false);
        }
        return false;
    }

    /// No link, nor anything but a folder, on the way from the data folder to the path's own folder.
    bool leadsStraightTo(const std::string& relative) const
    {
        fs::path walked(data);
        const fs::path folder = fs::path(relative).parent_path();
        for (const fs::path& part : folder) {
            walked /= part;
            const auto type = typeOf(walked);
            if (type == fs::file_type::not_found)
                return true;
            if (type != fs::file_type::directory)
                return false;
        }
        return true;
    }
};

} // namespace

Switch::Outcome Switch::make(const std::function<void()>& done)
{
    if (!writeRecord()) {
        files::removeDirectory(fs::path(folder_).parent_path());
        return {"the change cannot be recorded"};
    }
    for (const Stage& stage : stages_)
        if (!std::ranges::all_of(stage.steps, take) || !Syncer::syncAll(foldersOf(stage)))
            return giveUp(stage.fault);
    // Once the record is gone, the change stands; and only once that is on disk may what it replaced go.
    if (!files::remove(record()))
        return giveUp("the change cannot be recorded");
    if (!files::sync(folder_))
        return {"the change cannot be put on disk", false};
    if (done)
        done();
    files::removeDirectory(fs::path(folder_).parent_path());
    return {};
}

Switch::Outcome Switch::giveUp(const char* fault) const
{
    const Undone undone = undo();
    // Otherwise the record stays, and the next start undoes again what the disk may not have kept.
    if (undone.agrees && undone.wholly && undone.synced && removeRecord())
        files::removeDirectory(fs::path(folder_).parent_path());
    return {fault, undone.agrees && undone.wholly && undone.synced};
}

Switch::Undone Switch::undo() const
{
    Asides asides;
    for (const Stage& stage : stages_)
        for (const Step& step : stage.steps)
            if (step.kind == Kind::aside)
                asides.emplace(step.from, step.to);

    // Each stage was on disk before the next began, so every stage before the last that shows a step taken shows
    // all of them taken; a disk that shows anything else has lost what the record relies on, and is left alone.
    std::vector<std::set<State>> shown(stages_.size());
    for (std::size_t stage = 0; stage < stages_.size(); ++stage)
        for (const Step& step : stages_[stage].steps)
            shown[stage].insert(stateOf(step, asides));
    std::size_t begun = stages_.size();
    while (begun > 0 && std::ranges::all_of(shown[begun - 1], [](State state) { return state == State::left; }))
        --begun;
    for (std::size_t stage = 0; stage + 1 < begun; ++stage)
        if (shown[stage].contains(State::left) || shown[stage].contains(State::astray))
            return {.agrees = false};

    Undone undone;
    for (std::size_t stage = begun; stage-- > 0 && undone.wholly && undone.synced;) {
        const Stage& current = stages_[stage];
        // All of a stage that can come back comes back, but an earlier stage only once this one is wholly back and on
        // disk, lest a power cut keep the earlier one's move back without this one's.
        for (const Step& step : std::views::reverse(current.steps))
            undone.wholly = takeBack(step, asides) && undone.wholly;
        undone.synced = Syncer::syncAll(foldersOf(current));
    }
    return undone;
}

bool Switch::removeRecord() const
{
    return files::remove(record()) && files::sync(folder_);
}

bool Switch::writeRecord() const
{
    const Places places(folder_);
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
            const auto relative = [&](const std::string& path) {
                return path.empty() ? path : fs::path(path).lexically_relative(places.data).native();
            };
            const std::string from = relative(step.from);
            const std::string to = relative(step.to);
            // What the next start would not act on is not begun.
            if (!places.hold(step.kind, from, to))
                return false;
            json.StartObject();
            string("kind");
            string(kindNames.at(static_cast<std::size_t>(step.kind)));
            string("from");
            string(from);
            string("to");
            string(to);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndArray();
    json.EndObject();
    if (text.GetSize() > mostRecordBytes)
        return false;

    // The record, and its folder's name in the drafts, are on disk before anything that it records changes.
    AtomicFile file(record());
    return file.write({text.GetString(), text.GetSize()}) && file.commit() == files::Placed::synced &&
           files::sync(fs::path(folder_).parent_path().parent_path());
}

std::string Switch::readRecord()
{
    if (typeOf(record()) != fs::file_type::regular)
        return "it is no file";
    if (files::size(record()) > mostRecordBytes)
        return "it is larger than any record";
    const auto json = Json::parse(files::read(record()).value_or(""));
    if (!json || !json->isObject() || !(*json)["stages"].isArray())
        return "it is no record of stages";
    const Places places(folder_);
    for (const Json& recorded : (*json)["stages"].elements()) {
        if (!recorded.isArray())
            return "a stage is no list of steps";
        Stage& stage = stages_.emplace_back(Stage{.fault = ""});
        for (const Json& step : recorded.elements()) {
            const auto kind = std::ranges::find(kindNames, step["kind"].asString().value_or(""));
            const auto from = step["from"].asString();
            const auto to = step["to"].asString();
            if (kind == kindNames.end() || !from || !to)
                return "a step is not whole";
            const auto taken = static_cast<Kind>(kind - kindNames.begin());
            if (!places.hold(taken, *from, *to))
                return "a step names a path outside the writable folder and the record's own";
            for (const std::string* path : {&*from, &*to})
                if (!path->empty() && !places.leadsStraightTo(*path))
                    return "a step's path leads through a link";
            const auto absolute = [&](const std::string& path) { return path.empty() ? path : places.data + path; };
            stage.steps.push_back({taken, absolute(*from), absolute(*to)});
        }
    }
    return {};
}

bool Switch::undoLeftIn(const std::string& folder)
{
    Switch recorded(folder);
    if (!isThere(recorded.record())) {
        // A folder whose change stands, or never began: that the record has gone is on disk before the folder goes.
        if (!isThere(folder) || files::sync(folder))
            return true;
        log::error("{} stays for the next start, as the removal of its record cannot be put on disk", folder);
        return false;
    }
    if (const std::string fault = recorded.readRecord(); !fault.empty()) {
        log::error("{} is not a record of this program's, as {}, so {} stays as it is", recorded.record(), fault,
                   folder);
        return false;
    }
    const Undone undone = recorded.undo();
    const char* fault = !undone.agrees             ? "the disk does not agree with it"
                        : !undone.wholly           ? "a step cannot be taken back"
                        : !undone.synced           ? "what is put back cannot be put on disk"
                        : !recorded.removeRecord() ? "the record cannot be removed"
                                                   : nullptr;
    if (fault) {
        log::error("Cannot undo all of a change that was cut short, as {} recorded: {}. {} stays, and the next start "
                   "tries again",
                   recorded.record(), fault, folder);
        return false;
    }
    log::info("A change that was cut short is undone, as {} recorded", recorded.record());
    return true;
}

std::vector<std::string> Switch::undoInterrupted()
{
    const std::string drafts = files::dataPath() + "drafts";
    std::vector<std::string> kept;
    std::error_code error;
    if (typeOf(drafts) != fs::file_type::directory)
        return kept;
    for (fs::directory_iterator entry(drafts, error), end; entry != end; entry.increment(error))
        // A link, or a file, is no folder of a change.
        if (entry->symlink_status(error).type() == fs::file_type::directory &&
            !undoLeftIn((entry->path() / "").native()))
            kept.push_back(entry->path());
    return kept;
}

} // namespace sonarin
