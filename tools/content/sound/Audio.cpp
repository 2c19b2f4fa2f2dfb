/*
 * Holds the arithmetic on sample buffers and the Ogg writer. Times in seconds become positions
 * through sampleAt(), so they all round alike. Samples may go beyond 1 while sounds are mixed and
 * levelled; writeOgg() alone bends the peaks, on its own copy, so the caller's sound stays as it
 * was.
 */
#include "content/sound/Audio.h"

#include "engine/base/Handle.h"

#include <ebur128.h>
#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sonarin::content {
namespace {

constexpr double commonLoudness = -19;

void destroyMeter(ebur128_state* meter)
{
    ebur128_destroy(&meter);
}

// Leaves samples up to 0.55 alone and squeezes the rest towards, but not past, 0.8: 1.0 becomes
// about 0.79. The curve has slope 1 at the knee, so it sets in without a corner.
float roundOff(float sample)
{
    constexpr float knee = 0.55F;
    constexpr float headroom = 0.25F;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
}

} // namespace

Audio Audio::silence(double seconds)
{
    return {std::vector<float>(sampleAt(seconds))};
}

std::size_t Audio::sampleAt(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * rate));
}

double Audio::seconds() const
{
    return static_cast<double>(samples.size()) / rate;
}

double Audio::loudness() const
{
    const Handle<ebur128_state, destroyMeter> meter{ebur128_init(1, rate, EBUR128_MODE_I)};
    const Audio padding = silence(std::max(0.0, 0.5 - seconds())); // The meter needs 0.4 s.
    for (const Audio* audio : {this, &padding})
        ebur128_add_frames_float(meter.get(), audio->samples.data(), audio->samples.size());
    double result = 0;
    ebur128_loudness_global(meter.get(), &result);
    return result;
}

void Audio::level(double decibels)
{
    const double now = loudness();
    // Silence measures minus infinity, for which the gain would be infinite.
    if (!std::isfinite(now))
        return;
    // 20 dB are a factor of 10 in amplitude, so a sound 6 dB too quiet gets a gain of about 2.
    const auto gain = static_cast<float>(std::pow(10, (commonLoudness + decibels - now) / 20));
    for (float& sample : samples)
        sample *= gain;
}

void Audio::mix(const Audio& other, double at)
{
    // Capping the start at the end keeps the subtraction below from wrapping round; a later start
    // adds nothing.
    const std::size_t first = std::min(sampleAt(at), samples.size());
    const std::size_t count = std::min(other.samples.size(), samples.size() - first);
    for (std::size_t i = 0; i < count; ++i)
        samples[first + i] += other.samples[i];
}

void Audio::fadeOut(double seconds)
{
    const std::size_t count = std::min(sampleAt(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Audio::loop(double seconds)
{
    // The tail is copied before the resize drops it. `seconds` must lie within the sound: 10 s
    // looped at 8 s get their last 2 s added to the first 2.
    const Audio rest{{samples.begin() + static_cast<std::ptrdiff_t>(sampleAt(seconds)), samples.end()}};
    samples.resize(sampleAt(seconds));
    mix(rest);
}

void writeOgg(Audio audio, const std::filesystem::path& file)
{
    std::ranges::transform(audio.samples, audio.samples.begin(), roundOff);

    SF_INFO format{.samplerate = Audio::rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    Handle<SNDFILE, sf_close> ogg{sf_open(file.c_str(), SFM_WRITE, &format)};
    if (!ogg)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_strerror(nullptr)));
    double quality = 0.2;
    sf_command(ogg.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder copies what it is given to the stack, so it gets a little at a time.
    constexpr sf_count_t block = 4096;
    for (sf_count_t done = 0; done < std::ssize(audio.samples); done += block) {
        const sf_count_t count = std::min<sf_count_t>(block, std::ssize(audio.samples) - done);
        if (sf_write_float(ogg.get(), audio.samples.data() + done, count) != count)
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_strerror(ogg.get())));
    }
    // Closing writes what is still buffered, so its error counts too. release() keeps the handle
    // from closing twice.
    if (const int error = sf_close(ogg.release()))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_error_number(error)));
}

} // namespace sonarin::content
