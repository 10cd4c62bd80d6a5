// Commands of the Chess Camera window.
#pragma once

#include <cstdint>

// A frame's command is this base plus its number, so frames 1 to 32 take 20201 to 20232. The
// camera's other commands start above that range, at 20234, and a new one must stay out of it.
inline constexpr std::uint16_t cmFrameBase = 20200;  // + frame number 1 ... 32
inline constexpr std::uint16_t cmShowCamera = 20234;
inline constexpr std::uint16_t cmHideCamera = 20235;
inline constexpr std::uint16_t cmPrintFilm = 20236;
inline constexpr std::uint16_t cmClearFrame = 20237;
inline constexpr std::uint16_t cmMoveFrame = 20238;
inline constexpr std::uint16_t cmInvertFrame = 20239;
inline constexpr std::uint16_t cmSaveFilm = 20240;
inline constexpr std::uint16_t cmSaveFilmAs = 20241;
inline constexpr std::uint16_t cmLoadFilm = 20242;
inline constexpr std::uint16_t cmFilmFormat = 20243;
inline constexpr std::uint16_t cmNewFilm = 20244;

inline constexpr std::uint16_t hcCamera = 10003;
