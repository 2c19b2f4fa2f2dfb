#include "content/sound/Style.h"

#include "content/sound/Named.h"

namespace sonarin::content {
namespace {

enum DrumKey {
    kick = 36,
    rim = 37,
    snare = 38,
    hiHat = 42,
    pedalHat = 44,
    ride = 51,
    tambourine = 54,
    highBongo = 60,
    lowBongo = 61,
    mutedConga = 62,
    highConga = 63,
    lowConga = 64,
    maracas = 70,
    woodBlock = 76,
    shaker = 82,
};

// clang-format off
const Style styles[] = {
    {.name = "march",
     .bass =    {"tuba",          "R--.....F--....."},
     .chords = {{"piano",         "....x-......x-.."}},
     .drums =  {{kick,            "x.......x......."},
                {snare,           "....o.......o.o."}}},
    {.name = "pop",
     .bass =    {"electric-bass", "R----.R-R---F--."},
     .chords = {{"piano",         "x--.o-x--.o-x-.."}},
     .drums =  {{kick,            "x.....o.x......."},
                {rim,             "....x.......x..."},
                {hiHat,           "x.o.x.o.x.o.x.o."}},
     .drumLevel = -11},
    {.name = "swing",
     .bass =    {"upright-bass",  "R---T---F---T---"},
     .chords = {{"piano",         "x---..o-....o-.."}},
     .drums =  {{ride,            "x...x.o.x...x.o."},
                {pedalHat,        "....x.......x..."}},
     .drumLevel = -15,
     .offBeat = 0.65},
    {.name = "lullaby",
     .bass =    {"upright-bass",  "R-------R-------"},
     .chords = {{"harp",          "1-2-3-4-3-2-3-2-"}},
     .drums =  {{shaker,          "....o.......o..."}},
     .drumLevel = -23},
    {.name = "folk",
     .bass =    {"upright-bass",  "R-----..F-----.."},
     .chords = {{"steel-guitar",  "x---x-o---o-x-o-"}},
     .drums =  {{kick,            "o.......o......."},
                {tambourine,      "....x.......x..."}},
     .drumLevel = -15},
    {.name = "calypso",
     .bass =    {"electric-bass", "R----.T-F---F--."},
     .chords = {{"marimba",       "..x-..x-..o-x-o-"}},
     .drums =  {{maracas,         "x.o.x.o.x.o.x.o."},
                {highBongo,       "x.....x.....o..."},
                {lowBongo,        "............x.o."}}},
    {.name = "keroncong",
     .bass =    {"pizzicato",     "R---..F-R-..T-F-"},
     .chords = {{"guitar",        "1-2-3-2-1-2-3-2-"},
                {"banjo",         "..o...x...o...x."}},
     .drums =  {{mutedConga,      "....o.....o.o..."}},
     .drumLevel = -18},
    {.name = "gamelan",
     .bass =    {"upright-bass",  "R-------F-------"},
     .chords = {{"vibraphone",    "1---3---1---3---"},
                {"kalimba",       "..4-..2-..4-..3-"}},
     .drums =  {{lowConga,        "x.......o.....o."},
                {highConga,       "....o.o.....x..."},
                {woodBlock,       "....o.......o..."}}},
    {.name = "caravan",
     .bass =    {"upright-bass",  "R----.F-R---F--."},
     .chords = {{"guitar",        "1-x-..x-1---x-.."}},
     .drums =  {{lowConga,        "x.......x......."},
                {highBongo,       "..x...x.....x..."},
                {tambourine,      "....o.......o.o."}},
     .drumLevel = -11},
};
// clang-format on

} // namespace

const Style& styleNamed(std::string_view name)
{
    return named(styles, name);
}

} // namespace sonarin::content
