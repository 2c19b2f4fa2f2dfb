/*
 * Builds the song list from the catalogue's JSON and keeps each song's taken-in version and
 * downloading flag in the store. registerSongs fills SongsData, where find and isInstalled then
 * look, so before it has run no song is found. startAfresh empties the shared static state and has
 * to come first, since registerSongs appends to the list without clearing it.
 */
#include "catalogue/SongsVar.h"

#include "bridge/Bridge.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Package.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

#include <algorithm>

namespace sonarin {
namespace {

std::string versionKey(const std::string& codename)
{
    return "VER_" + codename;
}

std::string downloadingKey(const std::string& codename)
{
    return "downloading" + codename;
}

void checkForNewerApp(const Catalogue& catalogue)
{
    // With no version stored the app counts as 1, so a catalogue that says 2 brings up the dialog
    // and one that says 1 does not.
    if (!catalogue.appVersion || *catalogue.appVersion <= store::getInt("APP_VERSION", 1))
        return;
    if (catalogue.forcedUpdate) {
        SongsVar::shouldExit = true;
        sceneManager().pause();
    }
    bridge::showDialogUpdate(catalogue.forcedUpdate);
}

} // namespace

void SongsVar::startAfresh()
{
    SongsData.clear();
    shouldExit = false;
    _jsonData.clear();
    for (std::unique_ptr<Downloader>& downloader : _downloader)
        downloader.reset();
    _isDownloading = {};
}

void SongsVar::registerSongs()
{
    _jsonData = files::read(files::exists(catalogueFile()) ? catalogueFile() : "default/data.json").value_or("");
    auto catalogue = Catalogue::parse(_jsonData);
    if (!catalogue)
        return;
    checkForNewerApp(*catalogue);

    for (auto& [song, named, versioned] : catalogue->entries) {
        if (named)
            setDownloading(song.codename, false);
        if (versioned) {
            // Zero stands for no version taken in. With 3 stored and 5 in the catalogue the song
            // has an update; with 0 stored, 5 is written as the baseline and no update is flagged.
            const int takenIn = store::getInt(versionKey(song.codename));
            song.hasUpdate = takenIn != 0 && song.version > takenIn;
            if (takenIn == 0)
                store::setInt(versionKey(song.codename), song.version);
        }
        SongsData.push_back(song);
    }
    store::save(); // All the songs' keys in one write, before the menu that follows is built.
    // Needs the full list, because an icon's draft name is chosen by asking find whether another
    // song bears it.
    for (const Catalogue::Entry& entry : catalogue->entries)
        downloadIcon(entry.song.codename);
}

SongsVar::SONG_STRUCT* SongsVar::find(const std::string& codename)
{
    // Searches from the back, so of two entries with one codename the later wins. The pointer goes
    // into SongsData and does not outlast a change to the list.
    const auto found = std::ranges::find(SongsData.rbegin(), SongsData.rend(), codename, &SONG_STRUCT::codename);
    return found == SongsData.rend() ? nullptr : &*found;
}

bool SongsVar::isInstalled(const std::string& codename)
{
    const SONG_STRUCT* song = find(codename);
    return song && files::exists(files::writablePath() + song->path + '/' + package::marker);
}

bool SongsVar::isDownloading(const std::string& codename)
{
    return store::getBool(downloadingKey(codename));
}

void SongsVar::setDownloading(const std::string& codename, bool downloading)
{
    store::setBool(downloadingKey(codename), downloading);
}

std::string SongsVar::iconFile(const std::string& codename)
{
    return files::writablePath() + "icons/" + codename + ".png";
}

std::string SongsVar::catalogueFile()
{
    return files::writablePath() + "songsdata/data.json";
}

void SongsVar::recordVersion(const SONG_STRUCT& song)
{
    store::setInt(versionKey(song.codename), song.version);
    // Goes through the whole list, as find would reach only the last of several records with this
    // codename.
    for (SONG_STRUCT& record : SongsData)
        if (record.codename == song.codename)
            record.hasUpdate = false;
}

} // namespace sonarin
