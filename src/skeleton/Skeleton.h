#pragma once

#include "engine/scene/Node.h"
#include "skeleton/Pose.h"
#include "skeleton/Track.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sonarin {

class SkeletonFiles;

/// A character that plays the animations of a skeleton file. Its origin stands at the node's position.
class Skeleton : public Node {
public:
    /// Null when a file is unusable, which is logged. `scale` sizes the character; the node's own scale stays 1.
    static std::unique_ptr<Skeleton> create(const std::string& jsonFile, const std::string& atlasFile,
                                            double scale = 1);

    /// Has a worker read the two files, and keeps them ready for `create` for as long as the result is held.
    static std::shared_ptr<void> readAhead(const std::string& jsonFile, const std::string& atlasFile);

    /// A stand-in that shows nothing and takes any animation name without a word.
    Skeleton() = default;

    // These last until something plays: a playing skeleton is always posed afresh from its set-up pose.
    void setToSetupPose();
    void setSlotsToSetupPose();

    // An unknown animation name changes nothing else, and is logged once a run. Higher tracks lie over lower ones.

    /// Replaces all that is on the track.
    void setAnimation(int track, std::string_view name, bool loop);

    /// Starts `delay` seconds after the track's last animation ends, or at once on an empty track.
    void addAnimation(int track, std::string_view name, bool loop, double delay = 0);

    /// Drops whatever is playing and loops this animation from its start; an unknown one leaves the pose standing.
    void switchTo(std::string_view name);

    /// The pose stays as it is.
    void clearTracks();

    /// 1 is the animations' own pace, and 0 holds them still.
    void setTimeScale(double timeScale) { timeScale_ = std::max(timeScale, 0.0); }

    std::optional<Description> describe() const override;

protected:
    void update(double seconds) override;
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

private:
    const SkeletonData::Animation* findAnimation(std::string_view name) const;
    void poseFromTracks();

    std::shared_ptr<SkeletonFiles> files_; ///< Null in a stand-in.
    std::optional<Pose> pose_;             ///< None in a stand-in.
    std::map<int, Track> tracks_;
    double loadScale_ = 1;
    double timeScale_ = 1;
};

} // namespace sonarin
