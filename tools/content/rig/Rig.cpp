/*
 * Reads a rig file and the files it uses into one Rig. Lines are grouped into statements and
 * carried out from top to bottom, so a motion must be defined before another can name it as a
 * part. Included files share the reader's state: their motions become known by name, and their
 * animations and scale land in the same result. A motion consists of the parts named in its head,
 * followed by the lines of its body.
 */
#include "content/rig/Rig.h"

#include "content/SourceError.h"
#include "content/Text.h"
#include "content/rig/MotionLine.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace sonarin::content {
namespace {

/// A line that begins at the margin, with the indented lines below it.
struct Statement {
    SourceLine head;
    std::vector<SourceLine> body;
};

std::vector<Statement> statementsOf(const std::vector<SourceLine>& lines)
{
    std::vector<Statement> statements;
    for (const SourceLine& line : lines) {
        // The first line opens a statement even when it is indented, so back() below has something
        // to refer to.
        if (statements.empty() || line.text.find_first_not_of(whiteSpace) == 0)
            statements.push_back({line});
        else
            statements.back().body.push_back(line);
    }
    return statements;
}

/// One part of a sum of motions.
struct Term {
    // Points into the reader's motions_, so it must be used before that entry is replaced.
    const Motion* motion = nullptr;
    // One empty name, not an empty list, so that a term without figures is still added once, to
    // the whole skeleton.
    std::vector<std::string_view> figures{""};
    double seconds = 0;
    Motion::Variation variation;
};

// Good for one reading: read() needs an rvalue and moves the result out.
class RigReader {
public:
    explicit RigReader(Sources& sources) : sources_(sources) {}

    Rig read(const Path& file) &&
    {
        include(file);
        return std::move(rig_);
    }

private:
    void include(const Path& file)
    {
        // Entered before the file is read, so files that use each other do not recurse for ever,
        // and a second use adds nothing.
        if (!included_.insert(file).second)
            return;
        for (const Statement& statement : statementsOf(sourceLines(file, sources_.read(file))))
            blaming(statement.head.place, [&] { carryOut(statement); });
    }

    void carryOut(const Statement& statement)
    {
        const auto words = tokens(statement.head.text);
        const bool isSetting = words.size() == 2 && statement.body.empty();
        if (words[0] == "use" && isSetting)
            include(fmt::format("rigs/{}.rig", words[1]));
        else if (words[0] == "scale" && isSetting)
            rig_.scale = toPositive(words[1]);
        else if ((words[0] == "motion" || words[0] == "animation") && words.size() > 2)
            define(words, statement);
        else
            throw std::runtime_error("expected use NAME, scale FACTOR, or a motion or animation");
    }

    void define(Tokens words, const Statement& statement)
    {
        Motion motion = readHead(words.subspan(2));
        for (const SourceLine& line : statement.body)
            std::ranges::move(blaming(line.place, [&] { return parseMotionLine(line); }),
                              std::back_inserter(motion.lines));
        // Lines that came from parts are checked as well as those of the body. A motion played
        // once may end anywhere.
        if (const auto jump = std::ranges::find_if(motion.lines, jumpsWhenLooped);
            jump != motion.lines.end() && !motion.once)
            throw std::runtime_error(
                fmt::format("the loop would jump: {} does not end as it starts", jump->place.text()));

        const std::string name(words[1]);
        if (words[0] == "animation")
            rig_.animations.emplace_back(name, motion);
        // Known under two names: "step" in walk.rig is also "walk.step", which still finds it
        // after a file of another name defines its own "step". The copy must precede the move.
        motions_[statement.head.place.file.stem().string() + '.' + name] = motion;
        motions_[name] = std::move(motion);
    }

    /// Reads "[SECONDS] [once] [= PART + PART...]".
    Motion readHead(Tokens words) const
    {
        Motion motion;
        for (; !words.empty() && words.front() != "="; words = words.subspan(1)) {
            if (words.front() == "once")
                motion.once = true;
            else
                motion.seconds = toPositive(words.front());
        }

        std::vector<Term> parts;
        for (; !words.empty(); words = words.subspan(2)) {
            if (words.size() < 2 || words.front() != (parts.empty() ? "=" : "+"))
                throw std::runtime_error("expected = PART + PART...");
            parts.push_back(readTerm(words[1]));
        }
        // Zero stands for a length that was not stated; the longest part then supplies it.
        if (motion.seconds == 0 && parts.empty())
            throw std::runtime_error("a motion without parts needs a length");
        if (motion.seconds == 0)
            motion.seconds = std::ranges::max(parts, {}, &Term::seconds).seconds;

        for (Term& part : parts) {
            // Whole cycles keep a part in step with the loop: 1.5 s in a motion of 4 s gives 2.67,
            // so 3 repeats, and 10 s gives 0, raised to 1.
            part.variation.repeats = std::max(1, static_cast<int>(std::lround(motion.seconds / part.seconds)));
            for (const auto figure : part.figures) {
                part.variation.figure = figure;
                motion.add(*part.motion, part.variation);
            }
        }
        return motion;
    }

    /// Reads "[FIGURES:]MOTION[*STRENGTH][~SECONDS][@DELAY]".
    Term readTerm(std::string_view word) const
    {
        Term part;
        if (const auto colon = word.find(':'); colon != std::string_view::npos) {
            part.figures = tokens(word.substr(0, colon), ",");
            word.remove_prefix(colon + 1);
        }
        const auto upToMark = [&](std::size_t from) {
            return word.substr(from, word.find_first_of("*~@", from) - from);
        };
        const auto after = [&](char mark, std::string_view otherwise) {
            return word.find(mark) == std::string_view::npos ? otherwise : upToMark(word.find(mark) + 1);
        };

        const auto motion = motions_.find(upToMark(0));
        if (motion == motions_.end())
            throw std::runtime_error(fmt::format("unknown motion \"{}\"", upToMark(0)));
        part.motion = &motion->second;
        // This length only decides how often the part repeats, so "~2" in a motion of 4 s gives
        // two cycles.
        part.seconds = after('~', "").empty() ? part.motion->seconds : toPositive(after('~', ""));
        part.variation = {.strength = toNumber(after('*', "1")), .delay = toNumber(after('@', "0"))};
        return part;
    }

    Sources& sources_;
    std::set<Path> included_;
    // std::less<> lets find() take a string_view without making a string.
    std::map<std::string, Motion, std::less<>> motions_;
    Rig rig_;
};

} // namespace

Rig readRig(Sources& sources, const Path& file)
{
    return RigReader(sources).read(file);
}

} // namespace sonarin::content
