/*
 * Joins the shared files, the pose and the tracks of one character. update() only moves the
 * tracks' clocks on; the bones are worked out in draw(), which resets the pose and lays each track
 * over it. create() fills in files and pose together, while a default-made skeleton has neither,
 * which is why the methods check for them before use.
 */
#include "skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "skeleton/SkeletonFiles.h"

namespace sonarin {

std::unique_ptr<Skeleton> Skeleton::create(const std::string& jsonFile, const std::string& atlasFile, double scale)
{
    auto files = SkeletonFiles::share(jsonFile, atlasFile);
    // Has to succeed before data() is used, since a faulty file leaves only a fault text and empty
    // data.
    if (!files->load())
        return nullptr;
    auto skeleton = std::make_unique<Skeleton>();
    skeleton->pose_.emplace(files->data());
    // The pose points into data that the files own. Moving the shared pointer leaves that data
    // where it is, so the pose's pointer stays good.
    skeleton->files_ = std::move(files);
    skeleton->loadScale_ = scale;
    return skeleton;
}

std::shared_ptr<void> Skeleton::readAhead(const std::string& jsonFile, const std::string& atlasFile)
{
    auto files = SkeletonFiles::share(jsonFile, atlasFile);
    files->readAhead();
    // The registry behind share() holds weak pointers only, so it is this result that keeps the
    // contents alive until `create` asks for the same pair.
    return files;
}

void Skeleton::setToSetupPose()
{
    if (pose_)
        pose_->resetBones();
    setSlotsToSetupPose();
}

void Skeleton::setSlotsToSetupPose()
{
    if (pose_)
        pose_->resetSlots();
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop)
{
    if (const auto* animation = findAnimation(name))
        tracks_.insert_or_assign(track, Track(*animation, loop));
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop, double delay)
{
    const auto playing = tracks_.find(track);
    if (playing == tracks_.end())
        setAnimation(track, name, loop);
    else if (const auto* animation = findAnimation(name))
        playing->second.queue(*animation, loop, fromSeconds(delay));
}

void Skeleton::switchTo(std::string_view name)
{
    // The whole map is replaced, so tracks with other numbers go too, along with their queues.
    if (const auto* animation = findAnimation(name))
        tracks_ = {{0, Track(*animation, true)}};
    else
        clearTracks();
}

void Skeleton::clearTracks()
{
    // The pose dates from the last draw, and update() may have moved the tracks since. It is
    // brought up to date here because, once the tracks are gone, nothing poses it again.
    poseFromTracks();
    tracks_.clear();
}

std::optional<Description> Skeleton::describe() const
{
    return Description{.kind = "skeleton",
                       .file = files_ ? files_->jsonFile() : "",
                       .animation = tracks_.empty() ? "" : tracks_.begin()->second.animation().name};
}

void Skeleton::update(double seconds)
{
    for (auto& [number, track] : tracks_)
        track.advance(fromSeconds(seconds * timeScale_));
}

void Skeleton::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    if (!pose_ || tint.a == 0)
        return;
    poseFromTracks();
    // Applied inside the node's transform, so the character is sized about its own origin.
    const Transform sized = toWindow * Transform::placement({}, 0, {loadScale_, loadScale_});
    for (const auto& [region, transform, colour] : pose_->pieces())
        list.addFrame({files_->page(region.page), region.pixels}, sized * transform, tint * colour);
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view name) const
{
    if (!files_)
        return nullptr;
    const auto* animation = files_->data().findAnimation(name);
    if (!animation)
        log::errorOnce("The skeleton {} has no animation \"{}\"", files_->jsonFile(), name);
    return animation;
}

void Skeleton::poseFromTracks()
{
    // Without this, a pose left by clearTracks() would fall back to the set-up pose at the next
    // draw.
    if (tracks_.empty())
        return;
    setToSetupPose();
    // The map runs through its tracks in rising order, which is what lays higher tracks over lower
    // ones.
    for (const auto& [number, track] : tracks_)
        pose_->add(track.animation(), track.progress());
}

} // namespace sonarin
