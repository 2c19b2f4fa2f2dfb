#pragma once

#include "scenes/songs/SongTable.h"
#include "services/GlobalVar.h"
#include "support/AppTest.h"

namespace sonarin::test {

/// Plays a song of the song table in the real app.
class SongTest : public AppTest {
protected:
    static const Song& song(int number);

    /// The button in the window's corner, and the one on the replay panel.
    static void tapHome() { engine().tap({59, 709}); }
    static void tapHomeOnPanel() { engine().tap(GlobalVar::at({428, 203})); }

    /// Launches the app if need be, and unpacks the song's built package as a download would.
    void install(const Song& song);

    /// Installs the song, lets its scene enter and plays on until the music has just started.
    void startSong(int number);

    /// Plays on to a time counted from the start of the music.
    void playTo(double seconds, double step = 1.0 / 60);

    /// Where a node stands in the 1024 x 768 layout; `index` chooses among those of one file, in drawing order.
    static Vec2 positionOf(std::string_view ending, std::size_t index = 0);

private:
    bool launched_ = false;
    Duration musicStart_{};
};

} // namespace sonarin::test
