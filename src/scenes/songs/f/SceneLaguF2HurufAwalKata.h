#pragma once

#include "scenes/songs/SongScene.h"

#include <array>

namespace sonarin {

/// The letters A to H: a girl reads under her desk lamp, each letter gets a lesson with a word that begins
/// with it, and between the lessons the letters hop across her book.
class SceneLaguF2HurufAwalKata final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguF2HurufAwalKata>(); }

    SceneLaguF2HurufAwalKata() : SongScene(score, {.reports = SongVariants::Reports::first, .titleScale = 0.85}) {}

private:
    enum Letter { A, B, C, D, E, F, G, H, letterCount };

    void buildStage() override;
    void statAwal() override;
    void startSpine() override;
    void playAnim(int step) override;

    void addFirstLesson();
    void addDesk();
    void addParadeLetters();

    void lampLightsUp();
    void swingLamp(double wait, int times, double seconds);
    void girlReads();
    void teach(Letter letter);
    /// The letter and the three after it hop across the book, the first of those after `followersWait`.
    void lettersParade(Letter leader, double followersWait, int lampSwings);
    void lastLettersHopAgain();
    /// The finale: all eight words are written once more.
    void coba();

    Sprite* bgFrame1 = nullptr;    ///< The room.
    Sprite* foreground = nullptr;  ///< The desk.
    Sprite* lampuTiang = nullptr;  ///< The lamp's pole,
    Sprite* lampuSinar = nullptr;  ///< its light,
    Sprite* lampuKepala = nullptr; ///< its head
    Sprite* lampuKaki = nullptr;   ///< and its foot.
    Sprite* bgHitam = nullptr;     ///< The dark in which the song opens.
    std::array<Sprite*, letterCount> huruf{};
    Layer* layerScene2 = nullptr; ///< Holds a still of the first lesson, behind the room.
    Sprite* bgFrame2 = nullptr;
    Sprite* hurufA = nullptr;
    Sprite* hurufA1 = nullptr;
    Sprite* apel = nullptr;
    Skeleton* kertas = nullptr; ///< The book.
    Skeleton* anak = nullptr;   ///< The girl.
};

} // namespace sonarin
