#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueListener.h"
#include "catalogue/Package.h"
#include "catalogue/SongsVar.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Worker.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "services/DownloadLimits.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace sonarin {
namespace {

/// The running scene's layer, or one that ignores what it hears.
CatalogueListener& listener()
{
    static CatalogueListener nobody;
    const Scene* scene = sceneManager().runningScene();
    auto* layer = scene ? dynamic_cast<CatalogueListener*>(scene->childByTag(Scene::layerTag)) : nullptr;
    return layer ? *layer : nobody;
}

/// Where an icon arrives, which must not be another song's icon: "temp" and "e" would make "tempe".
std::string iconDraftFile(std::string codename)
{
    do
        codename.insert(0, "temp");
    while (SongsVar::find(codename));
    return SongsVar::iconFile(codename);
}

std::string packageFile(const std::string& codename)
{
    return files::writablePath() + codename + ".zip";
}

/// Only a catalogue replaces the stored one, not an error page.
bool isACatalogue(std::string_view answer)
{
    if (Catalogue::recognises(answer))
        return true;
    log::info("The server's answer is no catalogue, so the stored one stays");
    return false;
}

void settleCatalogue()
{
    GlobalVar::jniHideLoadingDialog();
    SongsVar::registerSongs();
    listener().onCatalogueSettled();
}

} // namespace

int SongsVar::getIdleDownloader()
{
    return static_cast<int>(std::ranges::find(_isDownloading, false) - _isDownloading.begin());
}

void SongsVar::start(Downloader::Task task)
{
    const int slot = getIdleDownloader();
    if (slot == poolSize) {
        task.onError();
        return;
    }

    const Settings::Catalogue& server = settings().catalogue;
    task.url = server.url + "/Rivar/" + task.url;
    task.credentials = {server.user, server.password};
    for (auto* outcome : {&task.onSuccess, &task.onError}) {
        *outcome = [slot, then = std::move(*outcome)] {
            _isDownloading[slot] = false;
            then();
        };
    }
    _downloader[slot] = std::make_unique<Downloader>(std::move(task));
    _isDownloading[slot] = true;
}

void SongsVar::fetchDataFromServer()
{
    start({.url = "songsdata/data.json",
           .destination = catalogueFile(),
           .limits = downloadLimits().catalogue,
           .onSuccess = onCatalogueDownloaded,
           .onError = onCatalogueFailed,
           .accept = isACatalogue});
}

void SongsVar::onCatalogueDownloaded()
{
    settleCatalogue();
}

void SongsVar::onCatalogueFailed()
{
    engine().showMessageBox(connectionTrouble, "Gagal terhubung dengan server");
    settleCatalogue();
}

void SongsVar::downloadIcon(const std::string& codename)
{
    start({.url = "icons/" + net::escape(codename) + ".png",
           .destination = iconDraftFile(codename),
           .limits = downloadLimits().picture,
           .onSuccess = std::bind_front(onSongIconDownloaded, codename),
           .onError = onSongIconFailed});
}

void SongsVar::onSongIconDownloaded(const std::string& codename)
{
    // The menu looks for the icon by itself, so nothing waits for this.
    worker::post([draft = iconDraftFile(codename), icon = iconFile(codename)] {
        if (files::renameDurably(draft, icon) == files::Placed::no)
            log::info("Cannot put {} in place: {}", icon, std::strerror(errno));
    });
}

void SongsVar::downloadSong(const std::string& codename)
{
    start({.url = net::escape(codename) + ".zip",
           .destination = packageFile(codename),
           .limits = downloadLimits().package,
           .onSuccess = std::bind_front(onSongZipDownloaded, codename),
           .onError = std::bind_front(onSongZipFailed, codename),
           .onProgress = std::bind_front(onSongZipProgress, codename)});
}

void SongsVar::onSongZipProgress(const std::string& codename, std::int64_t received, std::int64_t expected)
{
    const std::int64_t wholePercent = expected > 0 ? received * 100 / expected : 0;
    listener().onDownloadProgress(codename, static_cast<double>(wholePercent));
}

void SongsVar::onSongZipDownloaded(const std::string& codename)
{
    // The menu goes on while a worker unpacks, and the song counts as downloading until it stands. Its version is
    // recorded then, before the worker removes the files that it replaced, so that a stop meanwhile does not offer the
    // update again. The package may write only into the song's own folder, which is its path in the catalogue.
    const SONG_STRUCT* song = find(codename);
    if (!song) {
        onSongZipFailed(codename);
        return;
    }
    worker::postLong([codename, archive = packageFile(codename), folder = song->path] {
        const auto unpacked = [codename](bool whole) {
            mainQueue::post([codename, whole] { onSongZipUnpacked(codename, whole); });
        };
        if (!unzipFile(archive, folder, std::bind_front(unpacked, true)))
            unpacked(false);
    });
}

void SongsVar::onSongZipUnpacked(const std::string& codename, bool unpacked)
{
    if (!unpacked) {
        onSongZipFailed(codename);
        return;
    }
    if (const SONG_STRUCT* song = find(codename))
        recordVersion(*song);
    setDownloading(codename, false);
    listener().onDownloadComplete(codename);
}

void SongsVar::onSongZipFailed(const std::string& codename)
{
    setDownloading(codename, false);
    listener().onDownloadFailed(codename);
}

bool SongsVar::unzipFile(const std::string& archive, const std::string& songFolder,
                         const std::function<void()>& inPlace)
{
    const std::string folder = basename(archive);
    return folder != archive && package::unpack(archive, archive.substr(0, folder.size() + 1), songFolder, inPlace);
}

std::string SongsVar::basename(const std::string& path)
{
    return path.substr(0, path.find_last_of("/\\"));
}

} // namespace sonarin
