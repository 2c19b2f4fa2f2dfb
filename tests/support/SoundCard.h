#pragma once

#include "support/TempDir.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace sonarin::test {

/// A sound card that takes sound at the pace of the manual clock, however busy the machine, and plays at one rate only.
/// SDL's OSS driver writes what the mixer fills into a pipe that holds one buffer, and the card takes from there only
/// once the app has run for as long as that sound lasts; so the mixer fills one after each frame of one buffer's
/// length. It needs the faults (faults/Faults.h) in front of the C library, which make that pipe a card of the rate.
class SoundCard {
public:
    /// Sets the driver's variables, so it comes before the engine opens the sound.
    explicit SoundCard(int rate);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// Opens the sound anew on this card, and starts its clock.
    void open();

    /// Runs frames of one buffer's length for at least `seconds`, and calls `afterFrame` after each.
    void play(double seconds, const std::function<void()>& afterFrame = {});

    /// Seconds that the app has run since the card opened.
    double now() const { return static_cast<double>(frames_) * bufferSeconds(); }

    /// What the card took, its channels averaged, from -1 to 1.
    const std::vector<float>& samples() const { return samples_; }
    int rate() const { return rate_; }

    /// When the sample at `index` of what the card took is heard, by the clock of `now`, from a card that plays each
    /// buffer as soon as the mixer has filled it.
    double heardAt(double index) const { return index / rate_ - bufferSeconds(); }

    /// What the app starts is heard at the end of its frame, at most this long afterwards.
    double lateness() const { return bufferSeconds(); }

private:
    double bufferSeconds() const { return static_cast<double>(bufferFrames_) / rate_; }
    static void countFilled(void* card, std::uint8_t* buffer, int bytes);
    std::vector<std::int16_t> takeBuffer();
    /// Until the mixer has filled all that it can before the card takes more.
    void awaitFilled(std::unique_lock<std::mutex>& lock);

    TempDir folder_;
    int pipe_ = -1; ///< The end that the card reads.
    int rate_ = 0;  ///< That the mixer plays at.
    int bufferFrames_ = 0;
    std::size_t frames_ = 0;
    std::size_t taken_ = 0;  ///< Buffers.
    std::size_t silent_ = 0; ///< Buffers that the driver wrote before the mixer started.
    std::vector<float> samples_;

    std::mutex mutex_;
    std::condition_variable filled_;
    std::size_t filledCount_ = 0; ///< Buffers; under the mutex, as is the next.
    int bufferBytes_ = 0;
};

} // namespace sonarin::test
