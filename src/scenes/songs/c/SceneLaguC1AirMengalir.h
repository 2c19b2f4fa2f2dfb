#pragma once

#include "scenes/songs/SongScene.h"

namespace sonarin {

/// Two children by a river, and a look at where its water goes under the ground.
class SceneLaguC1AirMengalir final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguC1AirMengalir>(); }

    SceneLaguC1AirMengalir();

private:
    /// The trees pulse once, to the opening line, and bob from then on.
    enum class RiverPhase { introduction, singing };

    void buildStage() override;
    void buildRiver();
    void buildUnderground();
    void statAwal() override;
    void drainSoil();

    void startSpine() override;
    void playAnim(int step) override;

    // The steps
    void verseBegins();
    void verseGoesOn();
    void oneFishSwimsBy();
    void waterPoursIn();
    void descendIntoSoil();
    void plantsStandStill();
    void childrenWatchTheFish();
    void finale();

    // Their parts
    void bothPlay(std::string_view animation, double timeScale = 1);
    void bothJumpAfter(double seconds);
    void treesKeepTime();
    void tidiesUp(Skeleton* child, Skeleton* other, Vec2 zoomShift);
    void bothFishSwimBy();

    RiverPhase riverPhase = RiverPhase::introduction;

    // The river view, in `layerScene`.
    Sprite* background = nullptr;
    Sprite* bgBelakang = nullptr;
    Sprite* awan1 = nullptr;
    Sprite* awan2 = nullptr;
    Sprite* awan3 = nullptr;
    Sprite* pohonA = nullptr;
    Sprite* pohonB = nullptr;
    Sprite* rumputPohonA = nullptr;
    Sprite* rumputPohonB = nullptr;
    Sprite* airSungaiA = nullptr;
    Sprite* airSungaiB = nullptr;
    Sprite* ikanA = nullptr; ///< Under the water.
    Sprite* ikanB = nullptr; ///< Over it.
    Sprite* bgDepan = nullptr;
    Sprite* kursi = nullptr;
    Skeleton* anakCowok = nullptr;
    Skeleton* anakCewek = nullptr;
    Sprite* tongSampahA = nullptr;
    Sprite* tongSampahB = nullptr;
    Sprite* foreground = nullptr;

    // The underground view, which the river view covers. Its water shows through gaps in the soil.
    Layer* layerScene2 = nullptr;
    Sprite* frame2Air2A = nullptr;
    Sprite* frame2Air2B = nullptr;
    Sprite* frame2LangitA = nullptr;
    Sprite* frame2LangitB = nullptr;
    Sprite* frame2AirA = nullptr;
    Sprite* frame2AirB = nullptr;
    Sprite* frame2BG1 = nullptr;
    Sprite* frame2BG2 = nullptr;
    Sprite* frame2BG3 = nullptr;

    // What lies in the soil.
    Sprite* frame2Batu1 = nullptr;
    Sprite* frame2CacingA = nullptr;
    Sprite* frame2CacingB = nullptr;
    Sprite* frame2CacingC = nullptr;
    Sprite* frame2TulangA = nullptr;
    Sprite* frame2TulangB = nullptr;
    Sprite* frame2Berlian = nullptr;
    Sprite* frame2TulangIkan = nullptr;
};

} // namespace sonarin
