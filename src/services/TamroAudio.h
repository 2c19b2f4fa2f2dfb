#pragma once

#include <string>
#include <vector>

namespace sonarin {

/// The app's two sound channels: any number of effects, and one piece of music.
/// Names have no ".ogg". An id is the audio engine's, and -1 when nothing plays.
class TamroAudio {
public:
    TamroAudio() = delete;

    // Effects

    /// A file that does not exist is looked for among the spoken voices, and is then played once.
    static int playEffect(const std::string& name, bool loop = false);
    /// Plays once, with no voice to fall back on. The name may be an absolute path.
    static int playEffectNormal(const std::string& name);
    /// Plays the voice that stands in for an effect's file: "sfx/voices_id/apel.ogg" for "sfx/apel.ogg".
    static int playVoice(std::string file);
    /// Plays the second effect when the first has ended.
    static void playSequence(const std::string& first, const std::string& second);

    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    /// Forgets an effect without stopping it.
    static void removeEffect(int id);

    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);

    // Music

    /// Does nothing while there is music. What is not packaged is read from the running song's folder.
    static void playBackgroundMusic(const std::string& name, bool loop);
    static void playMainTheme();
    /// "sfx/gameplay" with that number, or with none for -1.
    static void playGameTheme(int number);
    static void playGameTheme(int minNumber, int maxNumber);

    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    /// Music that is paused, or has played to its end, counts as playing until it is stopped.
    static bool isBackgroundMusicPlaying();

    // Settings

    static void setEffectsEnabled(bool enabled);
    static void setMusicEnabled(bool enabled);
    static void setAutoLanguage(bool autoLanguage) { _autoLanguage = autoLanguage; }

    /// Fades to a volume from 0 to 1, unless a fade is running.
    static void setVolume(int id, double seconds, double target);
    static void setMusicVolume(double seconds, double target);

private:
    static int track(int id);
    static void playTheme(const std::string& name);

    static inline int _BGMID = -1;
    static inline std::vector<int> _EffectsID;
    static inline bool _autoLanguage = true;
    static inline bool _volumeRunning = false;
};

} // namespace sonarin
