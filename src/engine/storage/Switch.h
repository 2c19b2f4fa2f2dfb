#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sonarin {

/// Renames in the writable folder that take effect wholly or not at all, in stages: drafts take their places, and the
/// names that they replace move aside into the drafts' folder. A record of every step is on disk before the first, and
/// each stage is on disk before the next begins, so that whatever stops the process on the way, even a power cut, the
/// next start puts everything back. The record goes only once the change stands, or once all of it is back, and either
/// is on disk; until then nothing of its folder is removed. It waits for the disk, so it belongs on a worker.
///
/// What a kill or a power cut is taken to keep, as ext4, f2fs, xfs and btrfs keep it: each rename whole, so that a name
/// stands for the old file or the new, never neither nor a mix; everything that a finished sync put on disk, a file's
/// data or a folder's names; and of the rest anything, or nothing, in any order. A kill keeps all that the process
/// did, and only a power cut loses what was not synced. A disk that loses what it synced, or another program or person
/// that moves or removes files of the data folder, is outside this: a record that the disk does not then agree with is
/// left alone.
class Switch {
public:
    struct Step {
        enum class Kind {
            make,  ///< A new folder, `to`, where nothing stands.
            aside, ///< What stands at `from` moves to `to` in the drafts' folder.
            place, ///< The draft `from` takes its place, `to`, which is free or has been moved aside.
        };
        Kind kind;
        std::string from;
        std::string to;
    };

    struct Stage {
        std::vector<Step> steps;
        const char* fault; ///< What went wrong when a step or the sync of this stage fails.
    };

    /// More than any change has, and larger than any record that a package can need, so that a record of more is none
    /// of this program's; and small enough that reading one costs a start little. A change beyond them is not begun.
    static constexpr std::size_t mostStages = 8;
    static constexpr std::uintmax_t mostRecordBytes = 8 << 20;

    /// How `make` ended.
    struct Outcome {
        std::string fault;  ///< Empty when the change stands and is on disk.
        bool undone = true; ///< Everything is back as it was, or nothing had changed.
    };

    /// Its record goes into `folder`, which lies in the data folder's drafts, ends in `files::changeFolderEnding` and a
    /// separator, holds the drafts, and nothing else uses. Every path of a step is absolute, and lies in the
    /// writable folder or in `folder`.
    explicit Switch(std::string folder) : folder_(std::move(folder)) {}

    void add(Stage stage) { stages_.push_back(std::move(stage)); }

    /// Takes each stage in turn, and then removes the record: the change stands. Once that is on disk, `done` is
    /// called, and then the folder goes, with the names that were replaced. After a failure before the record goes it
    /// undoes, stage by stage in the reverse order, all that it can: an earlier stage only once every later one is
    /// wholly back. The folder goes only once all is back and the record's removal is on disk; otherwise it stays, for
    /// the next start to undo again. A failure to put the record's removal on disk comes once the change stands: it is
    /// not undone, `done` is not called, and the folder stays, with the names that were replaced, for the next start to
    /// clear.
    [[nodiscard]] Outcome make(const std::function<void()>& done = {});

    /// Undoes what a record in `folder` shows cut short, and removes the record once all is back and on disk, so that
    /// the folder may be cleared; a folder without a record is synced, so that its record's removal is on disk before
    /// the folder goes. False, and logged, while a record stays there: one that cannot be wholly undone yet, one that
    /// the disk does not agree with, or one that this program did not write, none of which is acted on. No step back
    /// moves a link, or a folder that holds one: the undo stops there instead. So none acts through a link either,
    /// whatever the steps back before it have moved, as a record whose paths lead through one is not acted on.
    [[nodiscard]] static bool undoLeftIn(const std::string& folder);

    /// `undoLeftIn` for each folder of a change in the data folder's drafts, as its name shows
    /// (`files::changeFolderEnding`); any other folder there is none of this program's. For the program that holds the
    /// data folder, at its start, before the drafts are cleared: the folders that it gives must stay as they are.
    [[nodiscard]] static std::vector<std::string> undoInterrupted();

private:
    struct Undone {
        bool agrees = true;      ///< The disk shows each stage as far as the record allows, so that it can be undone.
        bool movesNoLink = true; ///< No step back would move a link, or a folder that holds one.
        bool wholly = true;      ///< Every step is back.
        bool synced = true;      ///< And on disk.
    };

    std::string record() const { return folder_ + "record"; }
    /// Why the change cannot be recorded; empty once its record is on disk.
    [[nodiscard]] std::string writeRecord() const;
    /// Why the record in the folder cannot be acted on; empty once its stages are read.
    std::string readRecord();
    /// Undoes every stage, as far as the disk shows each step taken.
    Undone undo() const;
    /// Removes the record, and puts that on disk.
    [[nodiscard]] bool removeRecord() const;
    Outcome giveUp(const char* fault) const;

    std::string folder_;
    std::vector<Stage> stages_;
};

} // namespace sonarin
