#pragma once

#include "scenes/songs/SongScene.h"

namespace sonarin {

/// A child sings to her parents in the living room, while days and nights pass outside the window.
class SceneLaguB2KepadamuMamaPapa final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguB2KepadamuMamaPapa>(); }

    SceneLaguB2KepadamuMamaPapa() : SongScene(score, {.titleScale = 0.85}) {}

private:
    /// The parents follow the child's lines only in the second half of the song.
    enum class Phase { childAlone = 1, withParents };

    void buildStage() override;
    void statAwal() override;
    void startSpine() override;
    void playAnim(int step) override;

    void addView();
    void addRoom();

    // The steps
    void dayBegins();
    void verseBegins();
    void nightPasses();
    void familyGathers();
    void parentsJoinIn();
    void familySingsTogether();
    void finale();

    // Their parts
    void curtainsOpen();
    void gardenWakes();
    void childSings(std::string_view child, std::string_view parents);
    void parentsPlay(std::string_view animation);
    void childAppears();
    void parentsAppear();
    void birdFliesPast(double wait, double seconds, double drop);
    void animalsRun();
    void animalsHopInTurn(int hops);

    // The view through the window (jendela).
    Sprite* jendelaLangit = nullptr;
    Sprite* jendelaLangit2 = nullptr;
    Sprite* bulan = nullptr;
    Sprite* jendelaPegunungan = nullptr;
    Sprite* jendelaPager = nullptr;
    Sprite* semakDepan = nullptr;
    Sprite* jendelaKelinci = nullptr;
    Sprite* jendelaTupai = nullptr;
    Sprite* rumput1 = nullptr;
    Sprite* rumput2 = nullptr;
    Sprite* jendelaAwan1 = nullptr;
    Sprite* jendelaAwan2 = nullptr;
    Sprite* jendelaAwan3 = nullptr;
    Skeleton* matahari = nullptr;
    Skeleton* burung = nullptr;

    // The room.
    Sprite* jendelaPintu1 = nullptr;
    Sprite* jendelaPintu2 = nullptr;
    Sprite* jendelaFrame = nullptr;
    Sprite* bg = nullptr;
    Sprite* jendelaKordenKanan = nullptr;
    Sprite* jendelaKordenKiri = nullptr;
    Sprite* jendelaAtap = nullptr;
    Skeleton* anak = nullptr;
    Skeleton* ayah = nullptr;
    Skeleton* ibu = nullptr;

    Phase phase = Phase::childAlone;
    bool animalRunArmed = false; ///< The animals come out with the next verse.
};

} // namespace sonarin
