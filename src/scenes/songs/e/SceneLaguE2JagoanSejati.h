#pragma once

#include "scenes/songs/SongScene.h"

namespace sonarin {

/// A boy on a rock acts out what makes a true hero.
class SceneLaguE2JagoanSejati final : public SongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguE2JagoanSejati>(); }

    SceneLaguE2JagoanSejati() : SongScene(score, {.reports = SongVariants::Reports::beforeSpokenTitle}) {}

private:
    void buildStage() override;

    /// Cuts short what the hero is doing and starts a step. Each step leads to the next by itself, up to step 9;
    /// what it started on other nodes runs to its end.
    void playJagoan(int step);
    Action goOnTo(int step);

    void heroDancesIn();
    void heroTakesOff();
    void heroLands();
    void heroHopsProudly(int nextStep);
    void heroIsKind();
    void heroHasIdeas();
    void heroSings();
    void parentsJoinHim();
    void heroCheersIndonesia();
    void heroDances(int hops);

    /// Gives the hero a picture, centred on `position`.
    void pose(std::string_view picture, Vec2 position);
    /// The same, but from then on he stretches and shrinks about his feet.
    void stand(std::string_view picture, Vec2 position = {512, 394});
    void jagoanFireworks();
    /// A picture in front of the hero, which removes itself after its part.
    Sprite* addCompanion(std::string_view picture, Vec2 position, Action part);
    void addParent(std::string_view picture, Vec2 position, double wait, int breaths);

    Sprite* bgSceneLagu = nullptr;
    Sprite* batu = nullptr;
    Sprite* jagoan = nullptr;
    Sprite* foreground = nullptr;
};

} // namespace sonarin
