#include "support/SoundCard.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "faults/Faults.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace sonarin::test {
namespace {

using namespace std::chrono_literals;

constexpr int stereo = 2;
constexpr std::array variables{"SDL_AUDIODRIVER", "AUDIODEV", faults::soundCard, faults::soundCardRate};

/// The size of one page, to which a pipe can be made as small as it goes.
constexpr int pipeBytes = 4096;

/// The buffers that the mixer has filled and the card not yet taken once the driver waits to write: one in the pipe,
/// and the next.
constexpr std::size_t unheard = 2;

/// Fills the first buffer that the mixer fills.
constexpr std::int16_t marker = 12345;

} // namespace

SoundCard::SoundCard(int rate)
{
    const std::string path = folder_ / "card";
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("Cannot make the pipe " + path);
    // Opened before the driver opens its end, which waits for a reader; read with waiting.
    pipe_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe_ < 0 || fcntl(pipe_, F_SETFL, 0) != 0 || fcntl(pipe_, F_SETPIPE_SZ, pipeBytes) != pipeBytes)
        throw std::runtime_error("Cannot read the pipe " + path);
    setenv("SDL_AUDIODRIVER", "dsp", 1);
    setenv("AUDIODEV", path.c_str(), 1);
    setenv(faults::soundCard, path.c_str(), 1);
    setenv(faults::soundCardRate, std::to_string(rate).c_str(), 1);
}

SoundCard::~SoundCard()
{
    // Closing waits for the driver's thread, which may be waiting to write; so the pipe is emptied until it is closed.
    std::thread drain([this] {
        std::array<char, pipeBytes> rest{};
        while (read(pipe_, rest.data(), rest.size()) > 0) {
        }
    });
    audio::close();
    Mix_SetPostMix(nullptr, nullptr);
    drain.join();
    ::close(pipe_);
    for (const char* variable : variables)
        unsetenv(variable);
}

void SoundCard::open()
{
    audio::close();
    Mix_SetPostMix(countFilled, this); // Before the driver's thread starts, so that every buffer is counted.
    audio::open({.manualClock = true});
    if (SDL_GetCurrentAudioDriver() != std::string_view("dsp"))
        throw std::runtime_error("The sound card needs the faults in front of the C library");
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate_, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != stereo)
        throw std::runtime_error("The sound card did not open for 16-bit stereo");

    // SDL's thread writes silence until the mixer starts, and the mixer marks the first buffer that it fills.
    while (!std::ranges::all_of(takeBuffer(), [](std::int16_t sample) { return sample == marker; }))
        if (++silent_ > unheard)
            throw std::runtime_error("The mixer's buffers do not fill the pipe's");
    std::unique_lock lock(mutex_);
    awaitFilled(lock);
    if (bufferBytes_ != pipeBytes)
        throw std::runtime_error(fmt::format("The mixer's buffer of {} bytes does not fill the pipe", bufferBytes_));
    bufferFrames_ = bufferBytes_ / (stereo * static_cast<int>(sizeof(std::int16_t)));
}

void SoundCard::play(double seconds, const std::function<void()>& afterFrame)
{
    for (const std::size_t end = frames_ + static_cast<std::size_t>(std::ceil(seconds / bufferSeconds()));
         frames_ < end;) {
        engine().advance(bufferSeconds(), bufferSeconds());
        ++frames_;
        if (afterFrame)
            afterFrame();
        const std::vector<std::int16_t> taken = takeBuffer();
        for (std::size_t frame = 0; frame < taken.size(); frame += stereo)
            samples_.push_back(static_cast<float>(taken[frame] + taken[frame + 1]) / (2 * 32768.0F));
        std::unique_lock lock(mutex_);
        awaitFilled(lock);
    }
}

void SoundCard::countFilled(void* card, std::uint8_t* buffer, int bytes)
{
    auto& self = *static_cast<SoundCard*>(card);
    {
        const std::scoped_lock lock(self.mutex_);
        if (self.filledCount_++ == 0)
            std::fill_n(reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t), marker);
        self.bufferBytes_ = bytes;
    }
    self.filled_.notify_all();
}

std::vector<std::int16_t> SoundCard::takeBuffer()
{
    std::vector<std::int16_t> buffer(pipeBytes / sizeof(std::int16_t));
    auto* const bytes = reinterpret_cast<char*>(buffer.data());
    for (std::size_t done = 0; done < pipeBytes;) {
        const ssize_t got = read(pipe_, bytes + done, pipeBytes - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::runtime_error("The sound card's pipe closed");
        done += static_cast<std::size_t>(got);
    }
    ++taken_;
    return buffer;
}

void SoundCard::awaitFilled(std::unique_lock<std::mutex>& lock)
{
    const auto written = [this] { return silent_ + filledCount_; };
    if (!filled_.wait_for(lock, 30s, [&] { return written() >= taken_ + unheard; }))
        throw std::runtime_error(fmt::format("The driver stopped at {} buffers, {} taken", written(), taken_));
    if (written() != taken_ + unheard)
        throw std::runtime_error(fmt::format("The driver ran ahead: {} buffers written, {} taken", written(), taken_));
}

} // namespace sonarin::test
