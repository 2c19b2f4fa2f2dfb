#include "content/rig/Rig.h"

#include "content/SourceError.h"
#include "content/Text.h"
#include "content/rig/MotionLine.h"
#include "content/rig/Tokens.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace sonarin::content {
namespace {

using Words = std::span<const std::string>;

/// A line that begins at the margin, with the indented lines below it.
struct Statement {
    struct Line {
        int number = 0;
        std::vector<std::string> words;
    };

    Line head;
    std::vector<Line> body;
};

std::vector<Statement> statementsOf(std::string_view text)
{
    std::vector<Statement> statements;
    int number = 0;
    for (const std::string_view raw : split(text, '\n')) {
        Statement::Line line{++number, tokens(raw.substr(0, raw.find('#')), " \t\r")};
        if (line.words.empty())
            continue;
        if (raw.starts_with(line.words.front()) || statements.empty())
            statements.push_back({std::move(line)});
        else
            statements.back().body.push_back(std::move(line));
    }
    return statements;
}

double toPositive(std::string_view word)
{
    const double number = toNumber(word);
    if (number <= 0)
        throw std::invalid_argument(fmt::format("{} must be more than 0", word));
    return number;
}

/// One term of a sum of motions.
struct Part {
    const Motion* motion = nullptr;
    std::vector<std::string> figures{""};
    double seconds = 0;
    Motion::Variation variation;
};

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
        if (!included_.insert(file).second)
            return;
        for (const Statement& statement : statementsOf(sources_.read(file)))
            blaming(file, statement.head, [&] { carryOut(file, statement); });
    }

    static void blaming(const Path& file, const Statement::Line& line, auto work)
    {
        try {
            work();
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, line.number, error.what());
        }
    }

    void carryOut(const Path& file, const Statement& statement)
    {
        const Words words = statement.head.words;
        const bool isSetting = words.size() == 2 && statement.body.empty();
        if (words[0] == "use" && isSetting)
            include(Path("rigs") / (words[1] + ".rig"));
        else if (words[0] == "scale" && isSetting)
            rig_.scale = toPositive(words[1]);
        else if ((words[0] == "motion" || words[0] == "animation") && words.size() > 2)
            define(file, statement);
        else
            throw std::invalid_argument("expected use NAME, scale FACTOR, or a motion or animation");
    }

    void define(const Path& file, const Statement& statement)
    {
        const Words words = statement.head.words;
        Motion motion = readHead(words.subspan(2));
        for (const Statement::Line& line : statement.body)
            blaming(file, line, [&] {
                std::ranges::move(parseMotionLine(line.words, fmt::format("{}:{}", file.string(), line.number)),
                                  std::back_inserter(motion.lines));
            });
        if (const auto jump = std::ranges::find_if(motion.lines, jumpsWhenLooped);
            jump != motion.lines.end() && !motion.once)
            throw std::invalid_argument(fmt::format("the loop would jump: {} does not end as it starts", jump->place));

        const std::string& name = words[1];
        if (words[0] == "animation")
            rig_.animations.emplace_back(name, motion);
        motions_[file.stem().string() + '.' + name] = motion;
        motions_[name] = std::move(motion);
    }

    /// Reads "[SECONDS] [once] [= PART + PART...]".
    Motion readHead(Words words) const
    {
        Motion motion;
        for (; !words.empty() && words.front() != "="; words = words.subspan(1)) {
            if (words.front() == "once")
                motion.once = true;
            else
                motion.seconds = toPositive(words.front());
        }

        std::vector<Part> parts;
        for (; !words.empty(); words = words.subspan(2)) {
            if (words.size() < 2 || words.front() != (parts.empty() ? "=" : "+"))
                throw std::invalid_argument("expected = PART + PART...");
            parts.push_back(readPart(words[1]));
        }
        if (motion.seconds == 0 && parts.empty())
            throw std::invalid_argument("a motion without parts needs a length");
        if (motion.seconds == 0)
            motion.seconds = std::ranges::max(parts, {}, &Part::seconds).seconds;

        for (Part& part : parts) {
            part.variation.repeats = std::max(1, static_cast<int>(std::lround(motion.seconds / part.seconds)));
            for (const std::string& figure : part.figures) {
                part.variation.figure = figure;
                motion.add(*part.motion, part.variation);
            }
        }
        return motion;
    }

    /// Reads "[FIGURES:]MOTION[*STRENGTH][~SECONDS][@DELAY]".
    Part readPart(std::string_view word) const
    {
        Part part;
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
            throw std::invalid_argument(fmt::format("unknown motion \"{}\"", upToMark(0)));
        part.motion = &motion->second;
        part.seconds = after('~', "").empty() ? part.motion->seconds : toPositive(after('~', ""));
        part.variation = {.strength = toNumber(after('*', "1")), .delay = toNumber(after('@', "0"))};
        return part;
    }

    Sources& sources_;
    std::set<Path> included_;
    std::map<std::string, Motion, std::less<>> motions_;
    Rig rig_;
};

} // namespace

Rig readRig(Sources& sources, const Path& file)
{
    return RigReader(sources).read(file);
}

} // namespace sonarin::content
