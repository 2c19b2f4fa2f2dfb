#pragma once

#include "engine/scene/ParticleSettings.h"

namespace sonarin {

/// The glitter that runs along a song's title while it is uncovered.
struct TitleSparkle {
    /// A white, glowing stripe as high as the title.
    static TitleSparkle glow();
    /// Many-coloured sparks, `rate` of them a second.
    static TitleSparkle burst(double rate, double inset);

    ParticleSettings particles;
    double inset = 0; ///< How far right of the title's left edge it starts.
};

/// Where a song departs from the usual way of opening and closing.
struct SongVariants {
    /// Who calls `startSpine`.
    enum class Ambience { byTimeline, withMusic, secondAfterMusic };

    /// When the screen report and the banner come: after the spoken title, before it, or before the song's folder is
    /// even chosen.
    enum class Reports { afterSpokenTitle, beforeSpokenTitle, first };

    bool setsUpOnEnter = false; ///< Not before the fade towards the song, but when that starts.
    Reports reports = Reports::afterSpokenTitle;
    int frontZ = 2; ///< Of the lyric line and the Home button.

    double titleScale = 1;
    double titleWipe = 1.5; ///< Seconds; the music starts two seconds later.
    TitleSparkle sparkle = TitleSparkle::glow();
    bool startStateAfterTitle = false; ///< `statAwal` comes once the title and its sparkle are made, not before.
    Ambience ambience = Ambience::byTimeline;

    bool keepsBannerAtEnd = false;
    bool interstitialAfterSilence = false; ///< The closing asks for it last, not first.
    bool interstitialOnReplay = false;     ///< A replay asks for one of its own, before the closing does.
};

} // namespace sonarin
