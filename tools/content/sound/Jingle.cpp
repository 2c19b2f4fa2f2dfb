/*
 * Gathers the entries of a sound source in one object and then renders them to audio. Melodies
 * become parts, joined by a band if beats are set; these are synthesised, and speech is mixed on
 * top. Key, style and length are used only when rendering, so their lines may stand anywhere, but
 * a tempo must come before the timed play lines whose seconds it converts to beats.
 */
#include "content/sound/Jingle.h"

#include "content/SourceError.h"
#include "content/Text.h"
#include "content/sound/Band.h"
#include "content/sound/Speech.h"
#include "content/sound/Synthesiser.h"

namespace sonarin::content {
namespace {

class Jingle {
public:
    void take(Entry entry)
    {
        const auto [name, value] = entry;
        const auto words = tokens(name);
        // True for names such as "play piano at 3" and "say at 3", whose last word is a time in
        // seconds.
        const bool timed = words.size() > 2 && words[words.size() - 2] == "at";
        if (name == "key")
            key_ = Key::parse(value);
        else if (name == "tempo")
            secondsPerBeat_ = 60 / toPositive(value);
        else if (name == "length")
            seconds_ = toPositive(value);
        else if (name == "style")
            style_ = styleNamed(value);
        else if (name == "beats")
            beats_ = toCount(value);
        else if (name == "loop" && value == "yes")
            loops_ = true;
        else if (name == "softer")
            softer_ = toPositive(value);
        else if (words.size() == 3 && timed && words[0] == "say")
            speeches_.push_back({toNumber(words.back()), speak(std::string(value), "id")});
        else if (words.size() == (timed ? 4 : 2) && words[0] == "play")
            play(instrumentNamed(words[1]), parseMelody(value),
                 timed ? toNumber(words.back()) / secondsPerBeat_ : next_);
        else
            throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
    }

    Audio render() const
    {
        if (seconds_ == 0)
            throw std::runtime_error("the length is missing");
        constexpr double ringing = 3;
        Audio audio = synthesise(parts(), seconds_ + (loops_ ? ringing : 0));
        // The music's level is changed before any speech is mixed in, so this leaves the speech
        // alone; softer_ is applied later, to both.
        if (!speeches_.empty())
            audio.level(-7);
        for (const auto& [at, speech] : speeches_) {
            if (at + speech.seconds() > seconds_)
                throw std::runtime_error(fmt::format("the speech lasts until {:.1f} s", at + speech.seconds()));
            audio.mix(speech, at);
        }
        if (loops_)
            audio.loop(seconds_);
        else
            audio.fadeOut(std::min(seconds_ / 5, 0.6));
        audio.level(-softer_);
        return audio;
    }

private:
    struct Speech {
        double at;
        Audio audio;
    };

    void play(const Instrument& instrument, const Melody& melody, double beat)
    {
        // The map's key is the name from the instrument table, not the text of the entry, so the
        // view outlives the entry.
        append(melodies_[instrument.name], melody, beat);
        // The next untimed play starts here, whichever instrument it uses. parseMelody never
        // returns an empty melody, so back() has a tone.
        next_ = beat + melody.back().end();
    }

    std::vector<Part> parts() const
    {
        // The grid needs two different anchors, hence at least one beat. It extends its last
        // stretch evenly, so longer melodies still get their times: at 0.5 s per beat, beat 6 of a
        // one-beat grid falls at 3 s.
        const int beats = std::max(beats_, 1);
        const BeatGrid grid({{0, 0}, {beats, beats * secondsPerBeat_}}, style_);
        std::vector<Part> parts;
        Melody all;
        for (const auto& [instrument, melody] : melodies_) {
            parts.push_back(solo(melody, instrumentNamed(instrument), key_, grid));
            append(all, melody, 0);
        }
        if (beats_ > 0)
            for (Part& part : Band(style_, key_, grid, all).play(loops_ ? 0 : seconds_))
                parts.push_back(std::move(part));
        return parts;
    }

    Key key_;
    Style style_ = styleNamed("pop");
    double secondsPerBeat_ = 0.5;
    double seconds_ = 0;
    double softer_ = 0;
    int beats_ = 0;
    bool loops_ = false;
    std::map<std::string_view, Melody> melodies_; ///< By instrument.
    double next_ = 0;                             ///< The beat after the notes last read.
    std::vector<Speech> speeches_;
};

} // namespace

Audio renderJingle(Sources& sources, const Path& file)
{
    Jingle jingle;
    forEachEntry(file, sources.read(file), [&](Entry entry) { jingle.take(entry); });
    return blaming({file}, [&] { return jingle.render(); });
}

} // namespace sonarin::content
