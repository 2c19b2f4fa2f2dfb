#pragma once

#include "scenes/songs/SongScene.h"

#include <array>

namespace sonarin {

/// In English: eight animals take turns on a rock, each with the word that describes it.
/// The parade passes twice, and the tag of `layerScene` tells which pass is running.
class SceneLaguG3BigBigBig final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguG3BigBigBig>(); }

    SceneLaguG3BigBigBig() : SongScene(score) {}

private:
    static constexpr std::size_t paradeSize = 8;

    void buildStage() override;
    void statAwal() override;
    void playAnim(int step) override;

    // Animals are counted from 0.
    void everyoneTakesABow();
    void hops(std::size_t animal);
    void rocksAndHops(std::size_t animal);
    void sways(std::size_t animal);
    void turtlePlodsOff();
    void snailEndsThePass();
    void finale();

    /// The animal jumps in, bobs and jumps out again; each jump takes `jump` seconds and each half of a bob `bob`.
    void takesABow(std::size_t animal, double wait, double jump, double bob, int bobs);
    void walksOff(std::size_t animal, int waddles, double walk, Vec2 shadowShift);
    void showLabel(std::size_t animal, int pulses);
    void zoomInAndOut();
    bool inFirstPass() const;

    Sprite* bg1 = nullptr; ///< Covers the second background until the second pass.
    Sprite* bg2 = nullptr;
    Sprite* batuTengah = nullptr;               ///< The rock.
    std::array<Sprite*, paradeSize> bayangan{}; ///< The shadows.
    std::array<Sprite*, paradeSize> hewan{};    ///< The animals.
    std::array<Sprite*, paradeSize> text{};     ///< The labels.
};

} // namespace sonarin
