#pragma once

#include <filesystem>
#include <vector>

namespace sonarin::content {

/// Mono sound at the one sample rate of all content.
struct Audio {
    static constexpr int rate = 32000;

    std::vector<float> samples;

    static Audio silence(double seconds);
    static std::size_t sampleAt(double seconds);

    double seconds() const;

    /// In LUFS, of the stretches that sound; minus infinity for silence.
    double loudness() const;

    /// Brings the loudness to `decibels` above the one that all content shares.
    void level(double decibels = 0);

    /// Adds `other` from `at` seconds on, as far as there is room.
    void mix(const Audio& other, double at = 0);

    void fadeOut(double seconds);

    /// Cuts the sound to `seconds` and adds the rest to its start, so that it repeats without a seam.
    void loop(double seconds);
};

/// Writes Ogg Vorbis, with the peaks rounded off so that decoding never clips.
void writeOgg(Audio audio, const std::filesystem::path& file);

} // namespace sonarin::content
