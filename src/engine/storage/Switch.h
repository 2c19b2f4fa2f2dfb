#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sonarin {

/// Renames that take effect wholly or not at all, in stages: drafts take their places, and the names that they replace
/// move aside into the drafts' folder. A record of every step is on disk before the first, and each stage is on disk
/// before the next begins, so that whatever stops the process on the way, even a power cut, `undoInterrupted` at the
/// next start puts everything back. It waits for the disk, so it belongs on a worker.
class Switch {
public:
    struct Step {
        enum class Kind {
            make,  ///< A new folder, `to`.
            aside, ///< What stands at `from`, if anything, moves to `to` in the drafts' folder.
            place, ///< The draft `from` takes its place, `to`.
        };
        Kind kind;
        std::string from;
        std::string to;
    };

    struct Stage {
        std::vector<Step> steps;
        const char* fault; ///< What went wrong when a step or the sync of this stage fails.
    };

    /// How `make` ended.
    struct Outcome {
        std::string fault;  ///< Empty when every stage is in place and on disk.
        bool undone = true; ///< Everything is back as it was, or nothing had changed.
    };

    /// Its record goes into `folder`, which ends in a separator and holds the drafts, and nothing else uses.
    explicit Switch(std::string folder) : folder_(std::move(folder)) {}

    void add(Stage stage) { stages_.push_back(std::move(stage)); }

    /// Takes each stage in turn. After a failure it undoes, stage by stage in the reverse order, all that it can: an
    /// earlier stage only once every later one is wholly undone. Then its folder goes, unless the disk failed to keep
    /// what was undone: the record then stays, for the next start to undo again.
    [[nodiscard]] Outcome make();

    /// Undoes every change that a record in the drafts' folders of the data folder shows cut short. For the program
    /// that holds the data folder, at its start, before the drafts are cleared.
    static void undoInterrupted();

private:
    struct Undone {
        bool wholly = true; ///< Every step is back.
        bool synced = true; ///< And on disk.
    };

    std::string record() const { return folder_ + "record"; }
    [[nodiscard]] bool writeRecord() const;
    /// Undoes the stages before `end`.
    Outcome giveUp(const char* fault, std::size_t end) const;
    Undone undo(std::size_t end) const;

    std::string folder_;
    std::vector<Stage> stages_;
};

} // namespace sonarin
