#pragma once

/// The packaged files that are named in more than one place.
namespace sonarin::packaged {

inline constexpr const char* headingFont = "fonts/GROBOLD.ttf";
inline constexpr const char* numberFont = "fonts/glen bold.ttf";

inline constexpr const char* sparkle = "particle/PartikelKilau.png";
inline constexpr const char* star = "particle/PartikelBintang.png";

/// Marks a link that leads out of the app.
inline constexpr const char* linkBadge = "native_data/AdColor.png";

} // namespace sonarin::packaged
