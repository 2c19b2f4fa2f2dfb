#pragma once

#include "catalogue/SongRecord.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace sonarin {

class Label;
class ProgressRing;

/// A song's icon in the song list, with its download button and, during a download, a ring and a percentage.
class SongTile : public Sprite {
public:
    /// `onDownload` is given the button, whose user object is the tile.
    SongTile(const SongRecord& song, MenuItem::Callback onDownload);

    const std::string& codename() const;

    /// Such tiles stand first in the list.
    bool isProminent() const { return tag() == available || tag() == downloading; }

    bool offersDownload() const;
    bool showsDownload() const;

    /// Hides the button, and shows the full ring with a text.
    void beginDownload(const std::string& text);

    void showProgress(double percent);
    void showFailure();
    void showCompletion();

    /// A placeholder takes the song's icon once that has been downloaded.
    void checkIcon();

private:
    /// Kept in the tag. A tile stays `downloading` when its download is complete.
    enum State : int { unavailable = 10, placeholder = 11, available = 12, downloading = 15 };

    bool loadIcon();
    void addButton();
    void removeProgress();

    MenuItem::Callback onDownload_;
    MenuItem* button_ = nullptr;
    ProgressRing* ring_ = nullptr;
    Label* label_ = nullptr;
};

} // namespace sonarin
