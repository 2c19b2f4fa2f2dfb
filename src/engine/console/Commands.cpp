/*
 * Carries out one line of text against the engine and answers with one JSON object. runCommand
 * takes the first word, finds its row in the table of commands and calls that row's function with
 * the remaining words and the answer to fill. The functions check all their words before they act,
 * and a wrong line throws a Refusal, which becomes the answer's error field. A command that writes
 * no field is answered with ok.
 */
#include "engine/console/Commands.h"

#include "engine/Engine.h"
#include "engine/base/Journal.h"
#include "engine/scene/NodeInfo.h"
#include "engine/scene/SceneManager.h"

#include <fmt/core.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sonarin {
namespace {

/// A line that cannot be carried out.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after the command.
class Arguments {
public:
    // The stream is shared with runCommand, which has already read the command's name from it, and
    // must outlive this object.
    Arguments(std::istringstream& words, std::string_view usage) : words_(words), usage_(usage) {}

    double number()
    {
        constexpr double largest = 1e5;
        double value = 0;
        // Refuses a word that is no number as well as one beyond the limit on either side: -100000
        // passes and 100001 does not.
        require(words_ >> value && std::abs(value) <= largest);
        return value;
    }

    // Braces fix the order of evaluation from left to right, so x is read before y.
    Vec2 point() { return {number(), number()}; }
    // Skips blanks first, so spaces after the last word do no harm.
    bool atEnd() { return (words_ >> std::ws).eof(); }
    void end() { require(atEnd()); }

    std::string rest()
    {
        // Takes blanks inside the text as part of it, so a file's name may hold spaces without
        // quotes.
        std::string text;
        require(!atEnd() && std::getline(words_, text));
        return text;
    }

    void require(bool condition) const
    {
        if (!condition)
            throw Refusal(fmt::format("usage: {}", usage_));
    }

private:
    std::istringstream& words_;
    std::string_view usage_;
};

/// With U+FFFD in place of each broken byte. Some texts come from outside, and JSON must be UTF-8.
std::string wellFormed(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        unsigned character = 0;
        // The stream gives zero bytes past its end, so a character that is cut short there counts
        // as broken.
        const bool sound = rapidjson::UTF8<>::Decode(bytes, &character);
        result += sound ? text.substr(0, bytes.Tell()) : "\uFFFD";
        // Only one byte is dropped after a failure, so decoding picks up again at the next sound
        // character: the bytes 61 FF 62 give a, U+FFFD and b.
        text.remove_prefix(sound ? bytes.Tell() : 1);
    }
    return result;
}

/// One JSON object.
class Answer {
public:
    Answer() { writer_.StartObject(); }

    template <typename T>
    void field(const char* key, const T& content)
    {
        writer_.Key(key);
        value(content);
        empty_ = false;
    }

    // Preferred over the template above for an optional; an empty one leaves out the key as well.
    template <typename T>
    void field(const char* key, const std::optional<T>& content)
    {
        if (content)
            field(key, *content);
    }

    /// An array of one object for each item, whose fields `describe` writes.
    void objects(const char* key, const auto& items, const auto& describe)
    {
        // While describe runs, the innermost open object is the item's, so its calls to field on
        // this same answer land there. An empty list still counts as content, and the answer then
        // holds [] and no ok.
        writer_.Key(key);
        writer_.StartArray();
        for (const auto& item : items) {
            writer_.StartObject();
            describe(item);
            writer_.EndObject();
        }
        writer_.EndArray();
        empty_ = false;
    }

    // Closes the object that the constructor opened, so it may be called only once.
    std::string finish()
    {
        if (empty_)
            field("ok", true);
        writer_.EndObject();
        // JSON escapes control characters, so a zero byte inside a text does not end this string
        // early.
        return buffer_.GetString();
    }

private:
    void value(std::string_view text)
    {
        const std::string utf8 = wellFormed(text);
        writer_.String(utf8.data(), utf8.size());
    }

    // JSON has no infinity or NaN, so these become 0. Others are rounded to six decimals: 1.0 / 3
    // is written as 0.333333.
    void value(double number) { writer_.Double(std::isfinite(number) ? std::round(number * 1e6) / 1e6 : 0); }
    // Takes nothing but a real bool. With a plain bool parameter, a const char* would turn into a
    // bool sooner than into a string_view.
    void value(std::same_as<bool> auto truth) { writer_.Bool(truth); }
    void value(int number) { writer_.Int(number); }
    void value(std::size_t number) { writer_.Uint64(number); }

    void value(Vec2 pair)
    {
        writer_.StartArray();
        value(pair.x);
        value(pair.y);
        writer_.EndArray();
    }

    // Must be declared before writer_, which is built with a reference to it.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
    bool empty_ = true;
};

void scene(Engine&, Arguments& arguments, Answer& answer)
{
    arguments.end();
    Scene* running = sceneManager().runningScene();
    // Refused before the first field is written, so that the answer holds the error alone.
    if (!running)
        throw Refusal("no scene has entered");
    answer.field("name", running->layerName());
    answer.field("time", toSeconds(running->time()));
    answer.objects("nodes", inspect(*running), [&](const NodeInfo& node) {
        answer.field("kind", node.kind);
        answer.field("file", node.file);
        answer.field("x", node.position.x);
        answer.field("y", node.position.y);
        answer.field("name", node.name);
        answer.field("tag", node.tag);
        answer.field("scale", node.scale);
        answer.field("rotation", node.rotation);
        answer.field("opacity", node.opacity);
        answer.field("visible", node.visible);
        answer.field("percent", node.percent);
        answer.field("text", node.text);
        answer.field("animation", node.animation);
    });
}

void tap(Engine& engine, Arguments& arguments, Answer&)
{
    const Vec2 point = arguments.point();
    // Checked before the touch, so a line with a word too many does nothing.
    arguments.end();
    engine.tap(point);
}

void drag(Engine& engine, Arguments& arguments, Answer&)
{
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    arguments.end();
    engine.drag(from, to);
}

// Makes a member function of Engine without parameters into a function that fits Command::run.
template <void (Engine::*event)()>
void send(Engine& engine, Arguments& arguments, Answer&)
{
    arguments.end();
    (engine.*event)();
}

void advance(Engine& engine, Arguments& arguments, Answer&)
{
    constexpr double mostFrames = 1e7;
    const double seconds = arguments.number();
    // A missing STEP is told by the end of the line, so "advance 10" runs with 1/60, which comes
    // to about 600 frames.
    const double step = arguments.atEnd() ? 1.0 / 60 : arguments.number();
    // The order matters: step is known to be above 0 before it divides. The limit on the quotient
    // keeps a tiny step from asking for an endless run.
    arguments.require(arguments.atEnd() && seconds >= 0 && step > 0 && seconds / step <= mostFrames);
    engine.advance(seconds, step);
}

void screenshot(Engine& engine, Arguments& arguments, Answer&)
{
    const std::string file = arguments.rest();
    // The system would end the name there, and write a file of another name.
    if (file.find('\0') != std::string::npos)
        throw Refusal("a file's name cannot hold a zero byte");
    if (!engine.screenshot().savePng(file))
        throw Refusal(fmt::format("cannot write {}", file));
}

void events(Engine&, Arguments& arguments, Answer& answer)
{
    arguments.end();
    // Taking the entries empties the journal, so each is reported once.
    answer.objects("events", journal::take(), [&](const journal::Entry& entry) {
        answer.field("kind", journal::nameOf(entry.kind));
        answer.field("text", entry.text);
    });
}

void stats(Engine& engine, Arguments& arguments, Answer& answer)
{
    arguments.end();
    const Engine::Statistics statistics = engine.takeStatistics();
    answer.field("live_nodes", statistics.liveNodes);
    answer.field("texture_bytes", statistics.textureBytes);
    answer.field("draw_calls", statistics.drawCalls);
    answer.field("worst_update_ms", toSeconds(statistics.worstUpdate) * 1000);
}

void quit(Engine&, Arguments& arguments, Answer&)
{
    arguments.end();
    sceneManager().end();
}

// Declared ahead because the table names this function and its body reads the table.
void help(Engine&, Arguments& arguments, Answer& answer);

// A row of the table. Lookup and the help command both read it, so a new command needs only its
// function and a row.
struct Command {
    std::string_view usage;
    std::string_view purpose;
    void (*run)(Engine&, Arguments&, Answer&);

    // The usage up to its first blank, "tap" for "tap X Y"; without a blank, as in "back", it is
    // the whole usage.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

constexpr auto commands = std::to_array<Command>({
    {"scene", "the name, time and nodes of the scene that entered last", scene},
    {"tap X Y", "touches a point, in design units from the lower left corner", tap},
    {"drag X1 Y1 X2 Y2", "drags from one point to another", drag},
    {"back", "presses the back key", send<&Engine::pressBack>},
    {"background", "sends the app into the background", send<&Engine::enterBackground>},
    {"foreground", "brings the app back", send<&Engine::enterForeground>},
    {"advance SECONDS [STEP]", "runs frames of STEP seconds, 1/60 by default, without drawing them", advance},
    {"screenshot FILE", "draws a frame and writes it as a PNG", screenshot},
    {"events", "sounds, Java calls, addresses, messages and errors since last asked", events},
    {"stats", "live nodes, texture bytes, draw calls, and the worst update since last asked", stats},
    {"help", "this list", help},
    {"quit", "ends the program", quit},
});

void help(Engine&, Arguments& arguments, Answer& answer)
{
    arguments.end();
    answer.objects("commands", commands, [&](const Command& command) {
        answer.field("usage", command.usage);
        answer.field("purpose", command.purpose);
    });
}

} // namespace

std::string runCommand(Engine& engine, const std::string& line)
{
    // Made outside the try block, so that the handler can still write the error into it.
    Answer answer;
    try {
        std::istringstream words(line);
        std::string name;
        words >> name;
        // An empty line leaves the name empty, which matches no row and is refused like an unknown
        // word.
        const auto* command = std::ranges::find(commands, name, &Command::name);
        if (command == commands.end())
            throw Refusal("unknown command; try help");
        Arguments arguments(words, command->usage);
        command->run(engine, arguments, answer);
    } catch (const Refusal& refusal) {
        answer.field("error", std::string_view(refusal.what()));
    }
    return answer.finish();
}

} // namespace sonarin
