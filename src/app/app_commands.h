// The application's own commands (their help contexts: app/help_contexts.h).
#pragma once

#include <cstdint>

// Commands are told apart by number alone, so a new one must not repeat a value used here, by the
// framework or by another module whose commands reach the same handlers.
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
