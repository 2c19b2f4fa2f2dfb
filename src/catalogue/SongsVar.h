#pragma once

#include "catalogue/SongRecord.h"
#include "engine/net/Downloader.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sonarin {

/// The songs that the app knows of, and everything that it fetches from the catalogue server.
/// Outcomes go to the running scene's layer, if that is a `CatalogueListener`.
class SongsVar {
public:
    using SONG_STRUCT = SongRecord;

    static constexpr int poolSize = 100;

    /// The title of the message boxes that say why the catalogue may be old.
    static constexpr const char* connectionTrouble = "Koneksi Internet Bermasalah";

    SongsVar() = delete;

    /// At launch. A launch after an earlier one in the same process, as the Java side may make, finds nothing of that
    /// run's: no songs, no download under way, no update that would end the app.
    static void startAfresh();

    /// In catalogue order.
    static inline std::vector<SONG_STRUCT> SongsData;

    /// The catalogue demands an update, so the app ends when it next returns to the foreground.
    static inline bool shouldExit = false;

    // The catalogue

    /// Reads the stored catalogue, or else the packaged one, checks for a newer app and fetches every song's icon.
    /// Once in a run.
    static void registerSongs();

    /// The last song of that codename, or null.
    static SONG_STRUCT* find(const std::string& codename);

    static bool isInstalled(const std::string& codename);
    static bool isDownloading(const std::string& codename);
    static void setDownloading(const std::string& codename, bool downloading);

    /// Where the song's icon is once it has been downloaded.
    static std::string iconFile(const std::string& codename);

    // Downloads. One that finds no free slot has failed by the time the call returns.

    /// Registers the songs when the fetch has ended, well or not.
    static void fetchDataFromServer();

    static void downloadIcon(const std::string& codename);
    static void downloadSong(const std::string& codename);

    /// The first free slot of the pool; `poolSize` when there is none.
    static int getIdleDownloader();

    /// Unpacks the archive into the folder that holds it, where the song's folder is `songFolder`. `inPlace` is called
    /// as soon as the song stands, as `package::unpack` says.
    static bool unzipFile(const std::string& archive, const std::string& songFolder,
                          const std::function<void()>& inPlace = {});

    /// What comes before the last slash or backslash; the whole path when it has neither.
    static std::string basename(const std::string& path);

private:
    static std::string catalogueFile();
    static void recordVersion(const SONG_STRUCT& song);

    /// The task's address is a path below the series' folder on the server. It has both outcomes.
    static void start(Downloader::Task task);

    static void onCatalogueDownloaded();
    static void onCatalogueFailed();
    static void onSongIconDownloaded(const std::string& codename);
    static void onSongIconFailed() {} ///< The tile keeps the picture that it has.
    static void onSongZipProgress(const std::string& codename, std::int64_t received, std::int64_t expected);
    static void onSongZipDownloaded(const std::string& codename);
    static void onSongZipUnpacked(const std::string& codename, bool unpacked);
    static void onSongZipFailed(const std::string& codename);

    static inline std::string _jsonData;
    static inline std::array<std::unique_ptr<Downloader>, poolSize> _downloader;
    static inline std::array<bool, poolSize> _isDownloading{};
};

} // namespace sonarin
