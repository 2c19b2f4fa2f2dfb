#pragma once

#include "scenes/songs/SongScene.h"

#include <array>

namespace sonarin {

/// A picture story about keeping rules. Four icons stay underneath, and each line lays a picture of its own over them.
class SceneLaguE1AturanYukDipatuhi final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguE1AturanYukDipatuhi>(); }

    SceneLaguE1AturanYukDipatuhi();

private:
    /// Over the pictures at z 0, whenever those were added.
    static constexpr int overlayZ = 1;

    /// The tag of `layerScene`: the word that the chorus shows next.
    enum Word { noWordYet, ketertiban, keamanan, kedamaian, ketentraman, kedamaianLong };
    /// The tag of `bgScene2a`.
    enum Verse { firstVerse = 1, laterVerse };

    void buildStage() override;
    void addIntroAndIcons();
    void addVillage();
    void addCast();
    void songEnd() override;
    void startSpine() override;
    void playAnim(int step) override;

    // These are transparent until a step fades them in.
    Skeleton* addHandshake();
    std::array<Sprite*, 3> addVillageClouds(int z);

    // The introduction
    void officerFliesAbout();
    // The steps of its endless motions; other numbers do nothing.
    /// Gives the officer a new animation at random after leg 1, 2 or 3 of his walk.
    void animasiAwal(int leg);
    /// Icon 1 to 4 starts to bob.
    void animasiIkon(int number);
    Sprite* icon(int number) const;

    // The chorus
    void nextIconPulses();
    void setTagLayer();
    void wordAppears();
    void friendsShakeHands(double longerBy);
    void familySitsTogether();
    void backdropAppears(std::string_view picture, double hold);
    void wordSlidesIn(std::string_view picture, double y, double wait);

    // The verses
    void showVillage(double hold);
    void neighboursHopInTurn();
    void bottleGoesInTheBin();
    void motorbikeRidesThroughTown();
    void friendsQuarrel();
    void friendsMakeUp();
    void childGreetsParents();
    void childrenTalkKindly();
    void officerShowsTheRules();
    void neighboursDance();

    Sprite* bgScene2a = nullptr;
    Sprite* bgScene2b = nullptr;
    Skeleton* sceneIntro = nullptr;

    Sprite* bgScene1a = nullptr;
    Sprite* bgScene1b = nullptr;
    Layer* layerScene2 = nullptr;
    Sprite* ikonKetertiban = nullptr;
    Sprite* ikonKeamanan = nullptr;
    Sprite* ikonKedamaian = nullptr;
    Sprite* ikonKetentraman = nullptr;
    int indexIkon = 0; ///< The icon that pulsed last; 0 when the first is next.

    Sprite* langitScene7 = nullptr;
    Sprite* bgScene7 = nullptr;
    Sprite* awan1Scene7 = nullptr;
    Sprite* awan2Scene7 = nullptr;
    Sprite* awan3Scene7 = nullptr;
    std::array<Sprite*, 6> bayanganOrang{};
    std::array<Sprite*, 6> orang{};

    Skeleton* matahari = nullptr;
    Skeleton* scene7Dan12 = nullptr;
    Skeleton* scene14dan15 = nullptr;
    Skeleton* scene12Ayah = nullptr;
    Skeleton* scene12Ibu = nullptr;
    Skeleton* cewekCowok1 = nullptr;
    Skeleton* cewekCowok2 = nullptr;
};

} // namespace sonarin
