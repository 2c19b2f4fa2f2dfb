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

private:
    /// How far the day has come. The verses repeat but the day does not, so a step may act in one phase only.
    enum class Phase { morning = 1, afternoon, dogWagged, night, starsOut, birdCrossed };

    void buildStage() override;
    void statAwal() override;
    void songEnd() override;
    void startSpine() override;
    void playAnim(int step) override;

    void addVillageAndSky();
    void addGarden();

    Phase phase() const;
    void setPhase(Phase phase);

    // The steps
    void animalsPopUp();
    void animalsHopAndHide();
    void afternoonComes();
    void moleBobsSlowly();
    void moleBobsQuickly();
    void chorusGoesOn();
    void chorusEnds();
    void morningComes();

    // Their parts
    void childrenPlay(std::string_view boy, std::string_view girl, double girlPace = 1);
    void sunRises();
    void zoomInOnMole(int bobs, double secondsPerMove);
    void sunSways();
    void nightFalls();
    void zoomOut();
    void starsComeOut();
    void animalsGreetBird();
    void birdFliesBack();
    void animalsLeapUp(double rise, double height);

    // The village and its sky: in the morning (pagi), the afternoon (sore) and the night (malam).
    Sprite* bgPagi = nullptr;
    Sprite* bgSore = nullptr;
    Sprite* bgMalam = nullptr;
    Sprite* gedungPagi = nullptr;
    Sprite* gedungSore = nullptr;
    Sprite* gedungMalam = nullptr;
    Sprite* awan1 = nullptr;
    Sprite* awan2 = nullptr;
    Sprite* awan3 = nullptr;
    Sprite* matahariSinar = nullptr;
    Sprite* matahari = nullptr;
    std::array<Sprite*, 12> bintang{};
    Sprite* bulan = nullptr;

    // The garden.
    Sprite* frameDepan = nullptr;
    Sprite* tikusTanah = nullptr; ///< The mole.
    Sprite* tanahTikus = nullptr;
    Sprite* bayanganRumahAnjing = nullptr;
    Sprite* bgBelakangAnjing = nullptr;
    Sprite* anjingBadan = nullptr;  ///< The dog's body,
    Sprite* anjingKepala = nullptr; ///< its head
    Sprite* rumahAnjing = nullptr;  ///< and its kennel.
    Sprite* kelinci = nullptr;      ///< The rabbit.
    Sprite* rumputKelinci = nullptr;
    Sprite* tupai = nullptr; ///< The squirrel.
    Sprite* rumputTupai = nullptr;

    Skeleton* anakCowok = nullptr;
    Skeleton* anakCewek = nullptr;
    Skeleton* burung = nullptr;
};

} // namespace sonarin
