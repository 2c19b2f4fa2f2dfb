#include "content/sound/Synthesiser.h"

#include "engine/base/Handle.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

namespace sonarin::content {
namespace {

/// A note's start, or with velocity 0 its end.
struct Event {
    std::size_t sample;
    int velocity;
    int pitch;

    auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(const Part& part)
{
    std::vector<Event> events;
    for (const Note& note : part.notes) {
        events.push_back({Audio::sampleAt(note.start), note.velocity, note.pitch});
        events.push_back({Audio::sampleAt(note.end), 0, note.pitch});
    }
    std::ranges::sort(events);
    return events;
}

/// One instrument in a small hall.
class Player {
public:
    explicit Player(const Instrument& instrument)
    {
        static std::mutex setUp; // FluidSynth fills its shared tables on first use, without a lock.
        const std::scoped_lock lock(setUp);
        std::array<const char*, 1> noDrivers{};
        fluid_audio_driver_register(noDrivers.data());

        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Audio::rate);
        fluid_settings_setnum(settings_.get(), "synth.gain", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));

        const int font = fluid_synth_sfload(synth_.get(), SONARIN_SOUND_FONT, 0);
        if (fluid_synth_program_select(synth_.get(), 0, font, instrument.bank, instrument.program) != FLUID_OK)
            throw std::runtime_error("cannot load the instruments of " SONARIN_SOUND_FONT);
        fluid_synth_set_gen(synth_.get(), 0, GEN_FINETUNE, static_cast<float>(instrument.cents));
        constexpr int reverbSend = 91;
        fluid_synth_cc(synth_.get(), 0, reverbSend, 70);
    }

    Audio play(const std::vector<Event>& events, double seconds)
    {
        Audio audio = Audio::silence(seconds);
        std::size_t done = 0;
        const auto playUntil = [&](std::size_t sample) {
            sample = std::min(sample, audio.samples.size());
            // FluidSynth adds to its outputs, so naming one buffer for them all mixes down to mono.
            float* const buffer = audio.samples.data() + done;
            std::array outputs{buffer, buffer};
            fluid_synth_process(synth_.get(), static_cast<int>(sample - done), 2, outputs.data(), 2, outputs.data());
            done = sample;
        };
        for (const Event& event : events) {
            playUntil(event.sample);
            fluid_synth_noteon(synth_.get(), 0, event.pitch, event.velocity);
        }
        playUntil(audio.samples.size());
        return audio;
    }

private:
    Handle<fluid_settings_t, delete_fluid_settings> settings_;
    Handle<fluid_synth_t, delete_fluid_synth> synth_;
};

/// Some samples have an offset, which thumps at each note; this takes out what lies below about 50 Hz.
void removeRumble(Audio& audio)
{
    double rumble = 0;
    for (float& sample : audio.samples) {
        rumble += 0.01 * (sample - rumble);
        sample -= static_cast<float>(rumble);
    }
}

} // namespace

Audio synthesise(std::span<const Part> parts, double seconds)
{
    Audio mix = Audio::silence(seconds);
    for (const Part& part : parts) {
        Audio audio = Player(part.instrument).play(eventsOf(part), seconds);
        audio.level(part.level);
        mix.mix(audio);
    }
    removeRumble(mix);
    mix.level();
    return mix;
}

} // namespace sonarin::content
