/*
 * Gathers the song classes into one constant table and looks songs up in it. An entry pairs a
 * class's score with the function that makes its scene, so a caller can read the score without
 * building anything. The lookup goes by the number in the score, not by the position in the table.
 */
#include "scenes/songs/SongTable.h"

#include "scenes/songs/a/SceneLaguA1KuButuhKauDanDia.h"
#include "scenes/songs/a/SceneLaguA2KuPunya5Jari.h"
#include "scenes/songs/a/SceneLaguA3LidahDanRasa.h"
#include "scenes/songs/b/SceneLaguB1BerkumpulDiHariRaya.h"
#include "scenes/songs/b/SceneLaguB2KepadamuMamaPapa.h"
#include "scenes/songs/b/SceneLaguB3RuanganDiRumahku.h"
#include "scenes/songs/c/SceneLaguC1AirMengalir.h"
#include "scenes/songs/c/SceneLaguC2BungaMelati.h"
#include "scenes/songs/c/SceneLaguC3HewanKarnivora.h"
#include "scenes/songs/d/SceneLaguD1Handphone.h"
#include "scenes/songs/d/SceneLaguD2KendaraanBermacamMacam.h"
#include "scenes/songs/d/SceneLaguD3MarilahBerlayar.h"
#include "scenes/songs/e/SceneLaguE1AturanYukDipatuhi.h"
#include "scenes/songs/e/SceneLaguE2JagoanSejati.h"
#include "scenes/songs/e/SceneLaguE3Menabung.h"
#include "scenes/songs/f/SceneLaguF1BiriBiriTertinggal.h"
#include "scenes/songs/f/SceneLaguF2HurufAwalKata.h"
#include "scenes/songs/f/SceneLaguF3SuaraHewan.h"
#include "scenes/songs/g/SceneLaguG1EgyptIsFun.h"
#include "scenes/songs/g/SceneLaguG2MyFather.h"
#include "scenes/songs/g/SceneLaguG3BigBigBig.h"

#include <algorithm>

namespace sonarin {

namespace {

// The entry holds a reference to the class's static score. Its address is a constant even though
// the score itself, with its vectors, is not, and that lets the table be constexpr.
template <typename SongClass>
constexpr Song song{SongClass::score, &SongClass::scene};

} // namespace

std::span<const Song> songTable()
{
    // clang-format off
    static constexpr Song songs[] = {
        song<SceneLaguA1KuButuhKauDanDia>,
        song<SceneLaguA2KuPunya5Jari>,
        song<SceneLaguA3LidahDanRasa>,
        song<SceneLaguB1BerkumpulDiHariRaya>,
        song<SceneLaguB2KepadamuMamaPapa>,
        song<SceneLaguB3RuanganDiRumahku>,
        song<SceneLaguC1AirMengalir>,
        song<SceneLaguC2BungaMelati>,
        song<SceneLaguC3HewanKarnivora>,
        song<SceneLaguD1Handphone>,
        song<SceneLaguD2KendaraanBermacamMacam>,
        song<SceneLaguD3MarilahBerlayar>,
        song<SceneLaguE1AturanYukDipatuhi>,
        song<SceneLaguE2JagoanSejati>,
        song<SceneLaguE3Menabung>,
        song<SceneLaguF1BiriBiriTertinggal>,
        song<SceneLaguF2HurufAwalKata>,
        song<SceneLaguF3SuaraHewan>,
        song<SceneLaguG1EgyptIsFun>,
        song<SceneLaguG2MyFather>,
        song<SceneLaguG3BigBigBig>,
    };
    // clang-format on
    return songs;
}

const Song* findSong(int theme, int place)
{
    constexpr int songsPerTheme = 3;
    // Without this check, place 3 of theme 0 would ask for number 4 and find the first song of
    // theme 1.
    if (place < 0 || place >= songsPerTheme)
        return nullptr;
    const auto songs = songTable();
    // Theme 0, place 0 asks for number 1, and theme 2, place 1 for number 8. The theme needs no
    // check of its own: theme 7 asks for 22 or more, beyond the numbers 1 to 21, and ends in null.
    const auto found =
        std::ranges::find(songs, theme * songsPerTheme + place + 1, [](const Song& song) { return song.score.number; });
    // The pointer leads into the static table, so it stays valid and the caller must not delete
    // it.
    return found == songs.end() ? nullptr : &*found;
}

} // namespace sonarin
