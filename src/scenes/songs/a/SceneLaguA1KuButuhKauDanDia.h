#pragma once

#include "scenes/songs/SongScene.h"

#include <array>

namespace sonarin {

/// A boy and a girl sing among the animals of a village garden, from one morning through the night to the next.
class SceneLaguA1KuButuhKauDanDia final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguA1KuButuhKauDanDia>(); }

    SceneLaguA1KuButuhKauDanDia();

    void startSpine() override;
    void playAnim(int step) override;

private:
    /// How far the day has come. The verses repeat but the day does not, so a step may act in one phase only.
    enum class Phase { morning = 1, afternoon, dogWagged, night, starsOut, birdCrossed };

    void buildStage() override;
    void statAwal() override;
    void songEnd() override;

    void addVillageAndSky();
    void addGarden();

    Phase phase() const;
    void setPhase(Phase phase);

    void childrenPlay(std::string_view boy, std::string_view girl, double girlPace = 1);
    void sunRises();
    void animalsPopUp();
    void animalsHopAndHide();
    void afternoonComes();
    void zoomInOnMole(int bobs, double secondsPerMove);
    void sunSways();
    void nightFalls();
    void zoomOut();
    void starsComeOut();
    void animalsGreetBird();
    void birdFliesBack();
    void animalsLeapUp(double rise, double height);
    void morningComes();

    Sprite* bgPagi = nullptr;
    Sprite* bgSore = nullptr;
    Sprite* bgMalam = nullptr;
    Sprite* gedungPagi = nullptr;
    Sprite* gedungSore = nullptr;
    Sprite* gedungMalam = nullptr;
    Sprite* kelinci = nullptr;
    Sprite* tupai = nullptr;
    Sprite* tikusTanah = nullptr;
    Sprite* anjingBadan = nullptr;
    Sprite* anjingKepala = nullptr;
    Sprite* awan1 = nullptr;
    Sprite* awan2 = nullptr;
    Sprite* awan3 = nullptr;
    Sprite* matahariSinar = nullptr;
    Sprite* matahari = nullptr;
    std::array<Sprite*, 12> bintang{};
    Sprite* bulan = nullptr;
    Skeleton* anakCowok = nullptr;
    Skeleton* anakCewek = nullptr;
    Skeleton* burung = nullptr;
};

} // namespace sonarin
