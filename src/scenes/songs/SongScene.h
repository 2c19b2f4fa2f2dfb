#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "scenes/songs/SongScore.h"
#include "scenes/songs/SongVariants.h"
#include "services/GlobalVar.h"

namespace sonarin {

class Menu;
class MenuItem;
class ProgressBar;
class Skeleton;
class Sprite;

/// The frame of every song: the spoken title and the title wipe, the music with its timeline and lyric lines, the
/// replay panel and the way out. A song adds its score, its stage and its choreography.
class SongScene : public Layer {
public:
    /// Starts the motions that go on through the whole song.
    virtual void startSpine() {}
    /// Plays a step of the choreography.
    virtual void playAnim(int /*step*/) {}

protected:
    static constexpr Vec2 centre = GlobalVar::layoutCentre;

    /// The score must outlive the scene.
    explicit SongScene(const SongScore& score, SongVariants variants = {});

    /// The body of a song's `scene()`.
    template <std::derived_from<SongScene> Song>
    static std::unique_ptr<Scene> create()
    {
        return stage(std::make_unique<Song>(), &Song::scene);
    }

    /// Adds `layerScene` and all else that is the song's own. The lyric line and the Home button are added after it.
    virtual void buildStage() = 0;
    /// Puts the stage into the state in which the title finds it.
    virtual void statAwal() {}
    /// Sets the background moving, once the opening is under way.
    virtual void startBackground() {}
    /// Shows the replay panel. A song that stops or hides something at its end wraps this.
    virtual void songEnd();

    // For building the stage. Files are those of the song's folder, and positions those of the 1024 x 768 layout.
    // What is missing or corrupt shows nothing, and the song plays on.

    /// The logical path of one of the song's pictures.
    std::string path(std::string_view picture) const;
    Sprite* addPicture(Node* parent, std::string_view picture, Vec2 position, int z = 0) const;
    /// From "spine/NAME.json" and "spine/NAME.atlas", in its set-up pose.
    static Skeleton* addSkeleton(Node* parent, std::string_view name, Vec2 position, double scale = 1, int z = 0);
    static Layer* addLayer(Node* parent, int z = 0);
    /// A picture on the song's own layer that `progressTo` uncovers from the left.
    ProgressBar* addWipePicture(std::string_view picture, Vec2 position, int z);

    // These are transparent until a step fades them in. The skeleton loops its animation meanwhile.

    Sprite* addUnseenPicture(Node* parent, std::string_view picture, Vec2 position = centre, int z = 0) const;
    static Skeleton* addUnseenSkeleton(Node* parent, std::string_view name, std::string_view animation, Vec2 position,
                                       double scale = 1, int z = 0);

    void onEnter() override;
    bool onTouchBegan(Vec2 point) override;

    Layer* layerScene = nullptr;
    MenuItem* buttonHome = nullptr;

private:
    enum class CloseMode { toMenu, replay };
    using Factory = std::unique_ptr<Scene> (*)();

    static std::unique_ptr<Scene> stage(std::unique_ptr<SongScene> song, Factory freshCopy);

    void setUp();
    void report();
    void readAhead();
    void addLyricLine();
    void addHomeButton();

    void playOpening();
    void addTitle();
    void afterOpening();
    Action timeline();
    void playLirik(int number);
    void unfreeze() { frozen = false; }

    void ButtonHomeCallback(Node* sender);
    void ButtonReplayCallback(Node* sender);
    void playClosing();
    void afterClosing();

    const SongScore& score_;
    SongVariants variants_;
    Factory freshCopy_ = nullptr;
    std::vector<std::shared_ptr<void>> readAhead_; ///< Keeps the song's files in memory until it is left.

    CloseMode closeMode = CloseMode::toMenu;
    bool frozen = false; ///< Replay is refused.
    Sprite* lirikPlain = nullptr;
    ProgressBar* lirikHighlight = nullptr;
    Menu* menuHome = nullptr;
};

/// In a timeline: plays a step of the choreography.
inline Direction anim(int number)
{
    return step(&SongScene::playAnim, number);
}

} // namespace sonarin
