#pragma once

#include "scenes/songs/SongScene.h"

#include <array>
#include <initializer_list>

namespace sonarin {

/// The sheep left behind: five cross a hill, and at first only three come back.
/// The meadow is `layerScene`; hiding it uncovers the hill, which is `layerScene2`.
class SceneLaguF1BiriBiriTertinggal final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguF1BiriBiriTertinggal>(); }

    SceneLaguF1BiriBiriTertinggal() : SongScene(score, {.ambience = SongVariants::Ambience::withMusic}) {}

private:
    static constexpr std::size_t flockSize = 5;

    enum class Way { away, home };

    /// How one sheep, counted from 0, takes the three legs of the hill path.
    struct Crossing {
        std::size_t sheep;
        double delay;
        std::array<double, 3> seconds;
        std::array<int, 3> jumps;
    };

    void buildStage() override;
    void startSpine() override;
    void playAnim(int step) override;
    void addHill();
    void addMeadow();
    void addMeadowSheep();
    void addFlowers();

    void flockPlaysOnTheMeadow();
    void flockCrossesTheHill();
    void threeComeHome();
    void whereAreTheOthers();
    void lastTwoComeHome();
    void twoPlayOnTheMeadow();
    void flockCrossesOnceMore();

    void breezeBlows();
    void hopOnTheSpot(std::size_t sheep);
    void face(std::size_t sheep, Way way);
    void cross(Way way, std::initializer_list<Crossing> crossings);
    void zoomOut();

    // The meadow.
    Sprite* awan1 = nullptr; ///< The sky with its clouds.
    Sprite* frame1Bukit = nullptr;
    Sprite* frame1Bangunan = nullptr;
    Sprite* frame1Kincir = nullptr; ///< The windmill's sails.
    Sprite* frame1RumputDepan = nullptr;
    Sprite* matahari = nullptr; ///< The sun.
    Sprite* matahariBayangan = nullptr;
    Sprite* pohonDepan = nullptr; ///< The tree.
    std::array<Sprite*, 2> rumput{};
    std::array<Sprite*, 6> frame1BatangBunga{}; ///< The stems of the flowers.
    std::array<Sprite*, 2> bungaKuning{};
    std::array<Sprite*, 2> bungaPink{};
    std::array<Sprite*, 2> bungaPutih{};
    std::array<Skeleton*, flockSize> biriBiri{};
    std::array<Sprite*, flockSize> bayanganBiriFrame1{}; ///< Their shadows.

    // The hill.
    Layer* layerScene2 = nullptr;
    Sprite* awan2 = nullptr;
    Sprite* frame2BukitBelakang = nullptr;
    Sprite* frame2Kincir = nullptr;
    Sprite* frame2BukitDepan = nullptr;
    Sprite* botol = nullptr;
    Sprite* fosil = nullptr;
    Sprite* tulang1 = nullptr;
    Sprite* tulang2 = nullptr;
    Sprite* tulangIkan = nullptr;
    std::array<Sprite*, flockSize> biri{};
    std::array<Sprite*, flockSize> biriBayangan{};
    Sprite* tandaTanya = nullptr; ///< The question mark.
};

} // namespace sonarin
