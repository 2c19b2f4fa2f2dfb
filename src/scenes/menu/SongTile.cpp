/*
 * Shows one song as an icon whose tag holds its state and whose children show what can be done
 * with it. A button offers the download; beginDownload() hides it behind a ring and a label, which
 * showProgress() updates until showFailure() or showCompletion() removes them. The ring pointer
 * doubles as the sign that a download is shown, so late reports to a tile without one change no
 * progress.
 */
#include "scenes/menu/SongTile.h"

#include "catalogue/SongsVar.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Progress.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/TamroRes.h"

#include <fmt/core.h>

#include <utility>

namespace sonarin {
namespace {

constexpr int ringTag = 77;
constexpr int labelTag = 7;

std::unique_ptr<Node> pressedButtonPicture()
{
    constexpr double scale = 0.9;
    auto picture = TamroRes::sprite("ButtonDownload.png");
    picture->setScale(scale);
    picture->setColor(Color::grey);
    // Moves the picture by half of what it loses in size, to keep it centred: at a width of 100 it
    // loses 10 and moves by 5.
    picture->setPosition(picture->contentSize().centre() * (1 - scale));
    return picture;
}

} // namespace

SongTile::SongTile(const SongRecord& song, MenuItem::Callback onDownload) : onDownload_(std::move(onDownload))
{
    // Has to come first, since loadIcon() finds its files through codename(), which reads this
    // object.
    setUserObject(song.codename);
    if (loadIcon()) {
        setTag(song.available ? available : unavailable);
    } else {
        TamroRes::initSprite(this, "icon_dummy.png");
        setTag(placeholder);
    }

    // True when the list is rebuilt during a download. The text holds the place until the next
    // progress report, and no button is made, so `button_` stays null.
    if (SongsVar::isDownloading(song.codename))
        beginDownload("-.-%");
    else if (!SongsVar::isInstalled(song.codename) || song.hasUpdate)
        addButton();
}

const std::string& SongTile::codename() const
{
    // The cast throws unless the user object is a std::string, so a tile's user object must not be
    // used for anything else.
    return std::any_cast<const std::string&>(userObject());
}

bool SongTile::offersDownload() const
{
    return button_ && button_->visible();
}

bool SongTile::showsDownload() const
{
    return ring_ != nullptr;
}

void SongTile::beginDownload(const std::string& text)
{
    setTag(downloading);
    if (button_) {
        button_->setVisible(false);
        button_->setEnabled(false);
    }

    // Expects no ring to be there: a second call would overwrite the pointers and leave the old
    // nodes on the tile.
    ring_ =
        GlobalVar::addChildFromParent(std::make_unique<ProgressRing>(frame(), ProgressRing::Turn::anticlockwise), this);
    ring_->setTag(ringTag);
    ring_->setColor({125, 125, 125});
    // The grey ring starts full, over the icon's own picture, and empties as the download goes on:
    // at 30 percent the label reads 30.0% and the ring stands at 70.
    ring_->setPercent(100);

    const Label::Style style{
        .font = "fonts/Proffesional Edition.ttf", .size = 40, .color = {80, 255, 60}, .box = {125, 125}};
    label_ = GlobalVar::addChildFromParent(std::make_unique<Label>(text, style), this);
    label_->setTag(labelTag);
}

void SongTile::showProgress(double percent)
{
    if (!showsDownload())
        return;
    label_->setText(fmt::format("{:.1f}%", percent));
    ring_->setPercent(100 - percent);
}

void SongTile::showFailure()
{
    if (!showsDownload())
        return;
    removeProgress();
    setTag(available);
    // A tile that was built during the download has no button yet.
    if (!button_)
        addButton();
    button_->setVisible(true);
    button_->setEnabled(true);
}

void SongTile::showCompletion()
{
    if (showsDownload())
        removeProgress();
    // Removes the menu around the button, and the button with it. The pointer is cleared first, so
    // offersDownload() is false from then on and a tap can start the song.
    if (button_)
        std::exchange(button_, nullptr)->parent()->removeFromParent();
}

void SongTile::checkIcon()
{
    // The tag is tested first because this is called several times a second for every tile, and
    // the file system is asked only for placeholders. The new tag then ends the polling.
    if (tag() != placeholder || !files::exists(SongsVar::iconFile(codename())))
        return;
    loadIcon();
    setTag(unavailable);
}

// The downloaded icon, or else the packaged one.
bool SongTile::loadIcon()
{
    const auto tryFile = [this](const std::string& file) { return files::exists(file) && load(file); };
    return tryFile(SongsVar::iconFile(codename())) || tryFile(TamroRes::resolve("icons/" + codename() + ".png"));
}

void SongTile::addButton()
{
    // The negative order puts the button behind the icon, with its centre 120 below the icon's.
    Node* group = addChild(std::make_unique<Menu>(), -3);
    group->setName("BUTTON_DOWNLOAD");
    button_ = group->addChild(
        std::make_unique<MenuItem>(TamroRes::sprite("ButtonDownload.png"), pressedButtonPicture(), onDownload_));
    button_->setPosition(contentSize().centre() + Vec2{0, -120});
    // Stored as a SongTile pointer; the menu's download callback casts to exactly that type.
    button_->setUserObject(this);
}

void SongTile::removeProgress()
{
    // Needs both nodes to be there, so callers ask showsDownload() first.
    std::exchange(ring_, nullptr)->removeFromParent();
    std::exchange(label_, nullptr)->removeFromParent();
}

} // namespace sonarin
