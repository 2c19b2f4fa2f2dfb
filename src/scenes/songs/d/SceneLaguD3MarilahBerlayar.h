#pragma once

#include "scenes/songs/SongScene.h"

#include <array>

namespace sonarin {

/// A voyage among islands, gulls and dolphins. Beneath it hangs a calendar, whose months are torn off as they pass.
class SceneLaguD3MarilahBerlayar final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguD3MarilahBerlayar>(); }

    SceneLaguD3MarilahBerlayar() : SongScene(score, {.titleScale = 1.1}) {}

private:
    /// How far the song has come, kept as the tag of `layerScene`.
    enum Leg { firstLeg = 1, secondLeg, lastLeg };
    using Band = std::array<Sprite*, 2>;
    static constexpr int months = 12;

    void buildStage() override;
    void addCalendar();
    void addSeascape();
    void addShip();
    void addNearWater();
    Band addBand(std::string_view picture, double y) const;
    Skeleton* addCharacter(std::string_view name, Vec2 position, double scale = 1, int z = 0) const;
    std::array<Node*, 8> shipParts() const;

    void statAwal() override;
    void startSpine() override;
    void shipRidesTheWaves();

    void playAnim(int step) override;
    void voyageGoesOn();
    void crewWatchesTheGulls();
    void monthsPass();
    void crewGreets();
    void crewDances();
    void shipSailsAway();

    void gullsCross(Action flight);
    void playLumba();
    void addRipple(Vec2 position, double scale, Action spreading);
    void tearOff(int page, double wait);
    /// A touch always takes the top page of the full calendar, even when that is gone already.
    void playKalender() { tearOff(months, 0); }

    bool onTouchBegan(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    Band bgKalender{};
    Sprite* tempatKalender = nullptr;
    std::array<Sprite*, months> kalenderBayangan{};
    std::array<Sprite*, months> kalender{}; ///< Page 12, the last, is on top.

    Sprite* langit = nullptr;
    Skeleton* matahari = nullptr;
    Sprite* awan1 = nullptr;
    Sprite* awan2 = nullptr;
    Band pulau{};
    Band laut{};
    Band airDepanKapal{};

    Sprite* kapalAtas = nullptr;
    Sprite* kapalBawah = nullptr;
    Sprite* kapalJangkar = nullptr;
    Skeleton* cewek = nullptr;
    Skeleton* cowok = nullptr;
    Skeleton* kapten = nullptr;
    Skeleton* bendera = nullptr;
    Skeleton* riakAir = nullptr;

    Skeleton* lumba = nullptr;
    Sprite* lumbaPenutup = nullptr;
    Skeleton* burung = nullptr;
};

} // namespace sonarin
