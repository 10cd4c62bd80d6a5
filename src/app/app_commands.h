// The application's own commands and the help contexts of the desktop, the menus and the
// standard System items.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t cmChangeDirectory = 2007;
inline constexpr std::uint16_t cmRenameFile = 10001;
inline constexpr std::uint16_t cmDeleteFile = 10002;
inline constexpr std::uint16_t cmCopyFile = 10003;
inline constexpr std::uint16_t cmShowPrinterInfo = 10004;
inline constexpr std::uint16_t cmPrintDesktop = 10005;
inline constexpr std::uint16_t cmHelpIndex = 10006;
inline constexpr std::uint16_t cmAbout = 10009;
inline constexpr std::uint16_t cmUsingHelp = 10010;
inline constexpr std::uint16_t cmSupport = 10011;

inline constexpr std::uint16_t hcDesktop = 10001;
inline constexpr std::uint16_t hcMenuFirst = 20000;
inline constexpr std::uint16_t hcMenuLast = 20056;
inline constexpr std::uint16_t hcUsingHelp = 20013;
inline constexpr std::uint16_t hcChangeDir = 65286;
inline constexpr std::uint16_t hcDosShell = 65287;
inline constexpr std::uint16_t hcExit = 65288;
