#pragma once

#include "scenes/songs/SongScene.h"

#include <initializer_list>

namespace sonarin {

/// A jasmine flower dances in a garden while the sun crosses the sky.
class SceneLaguC2BungaMelati final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguC2BungaMelati>(); }

    SceneLaguC2BungaMelati() : SongScene(score, {.ambience = SongVariants::Ambience::withMusic}) {}

private:
    void buildStage() override;
    void startSpine() override;
    void playAnim(int step) override;

    // The steps
    void sunSetsOff();
    void flowerLeansLeftAndRight();
    void flowerLeansForthAndBack();
    void flowerEndsItsDance();

    /// The flower plays these one after another, and keeps repeating the last.
    void dance(std::initializer_list<std::string_view> animations);
    void moveSun(const Action& motion);
    void zoomIn();
    void zoomOutLater();

    Sprite* bg = nullptr;
    Sprite* awanAtasA = nullptr;
    Sprite* awanAtasB = nullptr;
    Sprite* awanBawahA = nullptr;
    Sprite* awanBawahB = nullptr;
    Sprite* matahariSinar = nullptr;
    Sprite* matahari = nullptr;
    Sprite* pohonA = nullptr;
    Sprite* pohonB = nullptr;
    Sprite* pagar = nullptr;
    Sprite* semak = nullptr;
    Skeleton* bungaMelati = nullptr;
    bool zoomedIn = false; ///< The way back out is still to be started.
};

} // namespace sonarin
