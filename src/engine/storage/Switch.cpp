#include "engine/storage/Switch.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Syncer.h"

#include <fmt/core.h>
#include <rapidjson/filereadstream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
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

/// Of the name itself, straight from the system, as it is asked of every step of a record.
fs::file_type typeOf(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? fs::file_type::not_found : fs::file_type::none;
    return S_ISDIR(status.st_mode)   ? fs::file_type::directory
           : S_ISREG(status.st_mode) ? fs::file_type::regular
           : S_ISLNK(status.st_mode) ? fs::file_type::symlink
                                     : fs::file_type::unknown;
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

/// Neither a link nor a folder that holds one, so that moving it moves no link.
bool holdsNoLink(const std::string& path)
{
    const auto type = typeOf(path);
    if (type != fs::file_type::directory)
        return type != fs::file_type::symlink;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(path, error), end; entry != end; entry.increment(error))
        if (entry->symlink_status(error).type() == fs::file_type::symlink)
            return false;
    return !error;
}

/// How taking a step back went: it is back, or was never taken; the disk does not show it taken, or refuses it; or it
/// would move a link, or a folder that holds one.
enum class Back { done, refused, linked };

/// What was moved aside comes back only to a free name, and a new folder goes only while it is empty. No link moves, so
/// none comes onto the way of a later step back: the ways that a record names hold no link as its undo begins, as its
/// reader finds them and as a change's own are, and so they stay.
Back takeBack(const Switch::Step& step, const Asides& asides)
{
    switch (stateOf(step, asides)) {
    case State::left:
        return Back::done;
    case State::astray:
        return Back::refused;
    case State::taken:
        break;
    }
    if (step.kind != Kind::make && !holdsNoLink(step.to))
        return Back::linked;
    const bool back = step.kind == Kind::make    ? files::remove(step.to)
                      : step.kind == Kind::aside ? !isThere(step.from) && files::renameUnsynced(step.to, step.from)
                                                 : files::renameUnsynced(step.to, step.from);
    return back ? Back::done : Back::refused;
}

/// Each folder that a step of the stage changes and that still stands. A folder that a step took back needs none: it is
/// gone on disk once the folder that held it is synced, which that same step changes.
std::vector<std::string> foldersOf(const Switch::Stage& stage)
{
    // Each is looked for once, as a stage's steps share most of them.
    std::set<std::string_view> named;
    for (const Switch::Step& step : stage.steps)
        for (const std::string* path : {&step.from, &step.to})
            if (!path->empty())
                named.insert(std::string_view(*path).substr(0, path->rfind('/')));
    std::vector<std::string> folders;
    for (const std::string_view folder : named)
        if (std::string path(folder); isThere(path))
            folders.push_back(std::move(path));
    return folders;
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

    /// Below the writable folder, or in the record's own folder, by a relative path in its normal form that climbs
    /// nowhere.
    bool holds(std::string_view relative, bool inOwn) const
    {
        const std::string& base = inOwn ? own : writable;
        if (!relative.starts_with(base) || relative.substr(base.size(), 1) != "/")
            return false;
        const std::string_view inside = relative.substr(base.size() + 1);
        if (inOwn && inside.find('/') != std::string_view::npos)
            return false;
        for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
            end = relative.find('/', start);
            const std::string_view part = relative.substr(start, end - start);
            if (part.empty() || part == "." || part == "..")
                return false;
        }
        return true;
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

    /// No link, nor anything but a folder, on the way from the data folder to the path's own folder, which `holds` has
    /// found normal and relative.
    bool leadsStraightTo(const std::string& relative)
    {
        for (std::size_t end = relative.find('/'); end != std::string::npos; end = relative.find('/', end + 1)) {
            const std::string_view folder(relative.data(), end);
            if (folders_.contains(folder))
                continue;
            const auto type = typeOf(data + std::string(folder));
            if (type == fs::file_type::not_found)
                return true;
            if (type != fs::file_type::directory)
                return false;
            folders_.emplace(folder);
        }
        return true;
    }

private:
    /// Those found to be folders, as the steps of a record share most of theirs.
    std::set<std::string, std::less<>> folders_;
};

/// Reads a record's stages as its text streams by, so that reading costs what the record holds and no more, and stops
/// at the first thing that no record of this program's has.
class RecordReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RecordReader> {
public:
    RecordReader(Places& places, std::vector<Switch::Stage>& stages) : places_(places), stages_(stages) {}

    /// Why the record cannot be acted on; empty while it can.
    const std::string& fault() const { return fault_; }

    /// Any value that the record's shape has no place for.
    bool Default() { return refuse(); }

    bool StartObject()
    {
        if (at_ == At::start)
            return go(At::record);
        if (at_ != At::stage)
            return refuse();
        fields_ = {};
        return go(At::step);
    }

    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/)
    {
        const std::string_view key(text, length);
        if (at_ == At::record && key == "stages" && !sawStages_) {
            sawStages_ = true;
            return go(At::stagesKey);
        }
        if (at_ != At::step)
            return refuse();
        const auto field = std::ranges::find(fieldNames, key);
        const auto index = static_cast<std::size_t>(field - fieldNames.begin());
        if (field == fieldNames.end() || fields_.at(index))
            return refuse();
        field_ = index;
        return go(At::field);
    }

    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/)
    {
        if (at_ != At::field)
            return refuse();
        // Before it is copied, as the system takes no longer path.
        if (length >= PATH_MAX)
            return refuse("a step's path is longer than any");
        fields_.at(field_) = std::string(text, length);
        return go(At::step);
    }

    bool EndObject(rapidjson::SizeType /*members*/)
    {
        if (at_ == At::record)
            return sawStages_ ? go(At::end) : refuse();
        return finishStep() && go(At::stage);
    }

    bool StartArray()
    {
        if (at_ == At::stagesKey)
            return go(At::stages);
        if (at_ != At::stages)
            return refuse();
        if (stages_.size() == Switch::mostStages)
            return refuse("it has more stages than any change");
        stages_.push_back({.fault = ""});
        return go(At::stage);
    }

    bool EndArray(rapidjson::SizeType /*elements*/) { return go(at_ == At::stages ? At::record : At::stages); }

private:
    /// Where in the record the next value stands.
    enum class At { start, record, stagesKey, stages, stage, step, field, end };

    static constexpr std::array<std::string_view, 3> fieldNames{"kind", "from", "to"};

    bool go(At at)
    {
        at_ = at;
        return true;
    }

    bool refuse(const char* fault = nullptr)
    {
        fault_ = fault                                                     ? fault
                 : at_ == At::stages                                       ? "a stage is no list of steps"
                 : at_ == At::stage || at_ == At::step || at_ == At::field ? "a step is not whole"
                                                                           : "it is no record of stages";
        return false;
    }

    bool finishStep()
    {
        const auto& [kindName, from, to] = fields_;
        const auto kind = std::ranges::find(kindNames, kindName.value_or(""));
        if (kind == kindNames.end() || !from || !to)
            return refuse();
        const auto taken = static_cast<Kind>(kind - kindNames.begin());
        // The system's calls would end the path at the zero byte, and act on the folder before it.
        if (from->find('\0') != std::string::npos || to->find('\0') != std::string::npos)
            return refuse("a step's path holds a zero byte");
        if (!places_.hold(taken, *from, *to))
            return refuse("a step names a path outside the writable folder and the record's own");
        for (const std::string* path : {&*from, &*to})
            if (!path->empty() && !places_.leadsStraightTo(*path))
                return refuse("a step's path leads through a link");
        const auto absolute = [this](const std::string& path) { return path.empty() ? path : places_.data + path; };
        stages_.back().steps.push_back({taken, absolute(*from), absolute(*to)});
        return true;
    }

    Places& places_;
    std::vector<Switch::Stage>& stages_;
    std::string fault_;
    At at_ = At::start;
    bool sawStages_ = false;
    std::array<std::optional<std::string>, 3> fields_; ///< Of the step being read, as they come, by `fieldNames`.
    std::size_t field_ = 0;                            ///< The one whose value comes next.
};

} // namespace

Switch::Outcome Switch::make(const std::function<void()>& done)
{
    if (const std::string why = writeRecord(); !why.empty()) {
        files::removeDirectory(fs::path(folder_).parent_path());
        return {"the change cannot be recorded, as " + why};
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
    const bool whole = undone.agrees && undone.movesNoLink && undone.wholly && undone.synced;
    if (whole && removeRecord())
        files::removeDirectory(fs::path(folder_).parent_path());
    return {fault, whole};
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
    // Each step is looked at only until the stage's answer is known.
    const auto shows = [&asides](const Stage& stage, State state) {
        return std::ranges::all_of(stage.steps, [&](const Step& step) { return stateOf(step, asides) == state; });
    };
    std::size_t begun = stages_.size();
    while (begun > 0 && shows(stages_[begun - 1], State::left))
        --begun;
    for (std::size_t stage = 0; stage + 1 < begun; ++stage)
        if (!shows(stages_[stage], State::taken))
            return {.agrees = false};

    Undone undone;
    for (std::size_t stage = begun; stage-- > 0 && undone.wholly && undone.synced;) {
        const Stage& current = stages_[stage];
        // All of a stage that can come back comes back, but an earlier stage only once this one is wholly back and on
        // disk, lest a power cut keep the earlier one's move back without this one's. Nothing more comes back once a
        // step would move a link.
        for (const Step& step : std::views::reverse(current.steps)) {
            const Back back = takeBack(step, asides);
            if (back == Back::linked)
                return {.movesNoLink = false};
            undone.wholly = back == Back::done && undone.wholly;
        }
        undone.synced = Syncer::syncAll(foldersOf(current));
    }
    return undone;
}

bool Switch::removeRecord() const
{
    return files::remove(record()) && files::sync(folder_);
}

std::string Switch::writeRecord() const
{
    const Places places(folder_);
    if (stages_.size() > mostStages)
        return "it has more stages than a start reads";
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
                return "a step names a path outside the writable folder and the record's own";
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
        return fmt::format("its record would pass the {} MiB that a start reads", mostRecordBytes >> 20);

    // The record, and its folder's name in the drafts, are on disk before anything that it records changes.
    AtomicFile file(record());
    const bool onDisk = file.write({text.GetString(), text.GetSize()}) && file.commit() == files::Placed::synced &&
                        files::sync(fs::path(folder_).parent_path().parent_path());
    return onDisk ? "" : "its record cannot be put on disk";
}

std::string Switch::readRecord()
{
    if (typeOf(record()) != fs::file_type::regular)
        return "it is no file";
    const std::uintmax_t bytes = files::size(record());
    if (bytes > mostRecordBytes)
        return "it is larger than any record";
    const Handle<std::FILE, std::fclose> file(std::fopen(record().c_str(), "rbe"));
    if (!file)
        return "it cannot be read";
    std::array<char, 1 << 16> buffer{};
    rapidjson::FileReadStream text(file.get(), buffer.data(), buffer.size());
    Places places(folder_);
    RecordReader reader(places, stages_);
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const bool parsed = !rapidjson::Reader().Parse<flags>(text, reader).IsError();
    if (!reader.fault().empty())
        return reader.fault();
    // The parser takes a zero byte for the end of the text, so a record read whole has been read to its last byte.
    if (!parsed || text.Tell() != bytes || std::ferror(file.get()))
        return "it is no record of stages";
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
                        : !undone.movesNoLink      ? "a step back would move a link"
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
        // A link, a file, or a folder of another name, as a person's own, is no folder of a change.
        if (entry->path().native().ends_with(files::changeFolderEnding) &&
            entry->symlink_status(error).type() == fs::file_type::directory &&
            !undoLeftIn((entry->path() / "").native()))
            kept.push_back(entry->path());
    return kept;
}

} // namespace sonarin
