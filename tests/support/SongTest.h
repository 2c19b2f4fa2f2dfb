#pragma once

#include "scenes/songs/SongTable.h"
#include "support/AppTest.h"

namespace sonarin::test {

/// Plays a song of the song table in the real app, from its built folder.
class SongTest : public AppTest {
protected:
    /// Launches the app, installs the song and lets its scene enter.
    void start(const Song& song);

    /// The same by the song's number, and plays on until the music has just started.
    void startSong(int number);

    /// Plays on to a time counted from the start of the music.
    void playTo(double seconds);

    /// Where a node stands in the 1024 x 768 layout.
    static Vec2 positionOf(std::string_view ending, std::size_t index = 0);

private:
    double musicStart_ = 0;
};

} // namespace sonarin::test
