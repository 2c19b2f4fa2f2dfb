#include "content/sound/Speech.h"

#include <espeak-ng/speak_lib.h>
#include <fmt/format.h>
#include <samplerate.h>

#include <mutex>
#include <stdexcept>

namespace sonarin::content {
namespace {

int collect(short* samples, int count, espeak_EVENT* events)
{
    auto& speech = *static_cast<std::vector<float>*>(events->user_data);
    for (int i = 0; i < count; ++i)
        speech.push_back(static_cast<float>(samples[i]) / 32768);
    return 0;
}

Audio resample(const std::vector<float>& samples, int rate)
{
    Audio audio = Audio::silence(static_cast<double>(samples.size()) / rate);
    SRC_DATA data{.data_in = samples.data(),
                  .data_out = audio.samples.data(),
                  .input_frames = std::ssize(samples),
                  .output_frames = std::ssize(audio.samples),
                  .src_ratio = static_cast<double>(Audio::rate) / rate};
    if (const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1))
        throw std::runtime_error(src_strerror(error));
    return audio;
}

Audio say(const std::string& text, const std::string& language, int wordsPerMinute)
{
    static std::mutex oneVoice;
    const std::scoped_lock lock(oneVoice);
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak_SetVoiceByName((language + "+f3").c_str()) != EE_OK)
        throw std::runtime_error(fmt::format("eSpeak NG has no voice for \"{}\"", language));
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, 62, 0);
    espeak_SetParameter(espeakRANGE, 75, 0);
    espeak_SetParameter(espeakVOLUME, 70, 0);

    std::vector<float> samples;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples) != EE_OK)
        throw std::runtime_error(fmt::format("cannot say \"{}\"", text));
    return resample(samples, rate);
}

} // namespace

Audio speak(const std::string& text, const std::string& language)
{
    for (int wordsPerMinute = 130; wordsPerMinute < 220; wordsPerMinute += 15) {
        if (Audio audio = say(text, language, wordsPerMinute); audio.seconds() < 2.9) {
            audio.fadeOut(0.02);
            audio.level();
            return audio;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" takes too long to say", text));
}

} // namespace sonarin::content
