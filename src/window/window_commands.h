// Commands of the Chess Window and the notifications its board view and move panel send it.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t cmWhiteResigns = 20100;
inline constexpr std::uint16_t cmBlackResigns = 20101;
inline constexpr std::uint16_t cmWhiteLostOnTime = 20102;
inline constexpr std::uint16_t cmBlackLostOnTime = 20103;
inline constexpr std::uint16_t cmDrawAgreed = 20104;
inline constexpr std::uint16_t cmDrawByRepetition = 20105;
inline constexpr std::uint16_t cmForward = 20106;
inline constexpr std::uint16_t cmReverse = 20107;
inline constexpr std::uint16_t cmPrintGame = 20108;
inline constexpr std::uint16_t cmEditGameInfo = 20109;
inline constexpr std::uint16_t cmEditFormatInfo = 20110;
inline constexpr std::uint16_t cmAddNotes = 20111;
inline constexpr std::uint16_t cmUndoEdit = 20112;  // takes back the last change to the game
inline constexpr std::uint16_t cmRedoEdit = 20113;  // makes the change undone last again
inline constexpr std::uint16_t cmSaveGame = 20114;
inline constexpr std::uint16_t cmSaveGameAs = 20115;
inline constexpr std::uint16_t cmMarkMove = 20116;
inline constexpr std::uint16_t cmTakePhoto = 20117;
inline constexpr std::uint16_t cmEditComment = 20118;
inline constexpr std::uint16_t cmListVariations = 20119;  // the variations of the displayed move
inline constexpr std::uint16_t cmMainLine = 20120;        // from a variation back to the main line
// Broadcast by a Chess Window asked for a photo, with itself as the info; the camera answers it.
inline constexpr std::uint16_t cmPhotoRequest = 20233;

inline constexpr std::uint16_t cmBoardMove = 30100;
inline constexpr std::uint16_t cmGoToPly = 30101;    // a move clicked in the panel's score
inline constexpr std::uint16_t cmTypedNote = 30102;  // a note typed after the move the panel played
inline constexpr std::uint16_t cmCycleDisplay = 30103;
inline constexpr std::uint16_t cmTypedMove = 30200;

inline constexpr std::uint16_t hcChessWindow = 10002;
