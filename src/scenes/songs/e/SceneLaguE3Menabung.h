#pragma once

#include "scenes/songs/SongScene.h"

#include <array>

namespace sonarin {

/// Song 15, on saving: a boy fills his chicken money box, shares what he has and takes the rest to the bank.
/// Each verse lays its own pictures over a sky that never stops sliding down.
class SceneLaguE3Menabung final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguE3Menabung>(); }

    SceneLaguE3Menabung() : SongScene(score) {}

private:
    void buildStage() override;
    void songEnd() override;
    void startSpine() override;
    void playAnim(int step) override;

    void addFallingMoney();
    void addCoins();
    void addWallClock();

    /// Lays a full-window picture over the sky for a while.
    void overlay(std::string_view picture, double hold, int z = 1, double fade = 0.2);
    /// Some steps come in pairs, and take turns while the verse runs as the song has it.
    enum class Turn { first, second, neither };
    Turn takeTurn();
    /// Runs the form of a paired step whose turn it is.
    void inTurn(void (SceneLaguE3Menabung::*first)(), void (SceneLaguE3Menabung::*second)());
    void tambahan();

    void boyDancesInHisRoom();
    void boyCallsHisFriends();
    void motherGivesPocketMoney();
    void boyTossesCoins();
    void charityBoxShines();
    void boyShares();
    void moneyBoxOverflows();
    void boyGoesToTheBank();
    void savingsPileUp();
    void tellerServes();
    void tellerShowsThePassbook();
    void farewellAtHome();
    void farewellAtTheBank();
    void farewellAmongFriends();

    std::array<Sprite*, 2> bg{};
    std::array<Sprite*, 2> cahaya{}; ///< The rays of light.
    Sprite* celenganAyam = nullptr;  ///< The chicken money box.
    std::array<Sprite*, 8> uang{};   ///< The falling banknotes.
    Sprite* kotakAmal = nullptr;     ///< The charity box.
    Sprite* jamDinding = nullptr;    ///< The wall clock.
    Sprite* jamDindingDetik = nullptr;
    Skeleton* anak = nullptr;     ///< The boy, from `startSpine` on.
    Skeleton* matahari = nullptr; ///< The sun, likewise.
    std::array<Skeleton*, 10> koin{};
    Skeleton* mas = nullptr; ///< The bank's teller.
};

} // namespace sonarin
