// Tags to game information and back, dates, characters and the names of imported game files.
#include <gtest/gtest.h>

#include "pgn/pgn_charset.h"
#include "pgn/pgn_names.h"
#include "pgn/pgn_tags.h"

namespace {

TPgnGame WithTags(std::vector<TPgnTag> tags) {  // for the file names
  TPgnGame game;
  game.tags = std::move(tags);
  return game;
}

TEST(PgnTags, FillTheGameInformation) {
  TGameInfo info;
  // Both ? and - stand for an unknown value and leave the field empty, as Round and BlackElo show.
  TagsToGameInfo(std::vector<TPgnTag>({{"Event", "Linares"},
                                       {"Date", "1994.03.15"},
                                       {"Round", "?"},
                                       {"White", "Abcdefghij Abcdefghij Abcdefg Xyz"},
                                       {"Black", "M\xC3\xBCller"},
                                       {"WhiteElo", "2805"},
                                       {"BlackElo", "-"},
                                       {"ECO", "B90"},
                                       {"Opening", "Sicilian"},
                                       {"Variation", "Najdorf"}}),
                 info);
  EXPECT_EQ(info.Tournament.View(), "Linares");
  EXPECT_EQ(info.TournDate.View(), "03/15/94");
  EXPECT_EQ(info.RoundNum.View(), "");
  // The two words of ten letters, the seven letters and the blanks between them make 29, so the
  // cut at 30 ends on a blank, which goes too.
  EXPECT_EQ(info.White.View(), "Abcdefghij Abcdefghij Abcdefg");  // cut to 30, no trailing blank
  EXPECT_EQ(info.Black.View(), "M\x81ller");
  EXPECT_EQ(info.WhiteRating.View(), "2805");
  EXPECT_EQ(info.BlackRating.View(), "");
  // The opening's name and variation win over the ECO code when they are given; the code serves
  // alone, as C41 does below.
  EXPECT_EQ(info.Opening.View(), "Sicilian, Najdorf");

  // A long value whose cut leaves only an unknown marker is unknown, as its export would read back.
  TagsToGameInfo(
      std::vector<TPgnTag>({{"White", "?" + std::string(40, ' ') + "A"}, {"Black", "-" + std::string(29, ' ') + "B"}}),
      info);
  // Cut to 30 characters, the value is a ? and 29 blanks. Trimming leaves the ?, so the test for
  // an unknown value has to come after the cut. The same happens to Black, where the B is
  // character 31.
  EXPECT_EQ(info.White.View(), "");
  EXPECT_EQ(info.Black.View(), "");

  TagsToGameInfo(std::vector<TPgnTag>({{"ECO", "C41"}}), info);
  EXPECT_EQ(info.Opening.View(), "C41");
  EXPECT_EQ(info.White.View(), "");
}

TEST(PgnTags, WriteTheSevenTagRosterFirst) {
  TGameInfo info;
  info.White = "Smith";
  info.Black = "Say \"hi\"";
  info.BlackRating = "2100";
  info.Opening = "E97";
  std::vector<std::string> written;
  for (const TPgnTag& tag : GameInfoToTags(info)) written.push_back(tag.name + "=" + tag.value);
  // Roster tags are written even when unknown, while an empty WhiteElo is left out. The Result is
  // not among the tags made here. An opening text in the form of an ECO code goes into the ECO
  // tag, and quotes stay without backslashes in the value.
  EXPECT_EQ(written, (std::vector<std::string>{"Event=?", "Site=?", "Date=????.??.??", "Round=?", "White=Smith",
                                               "Black=Say \"hi\"", "BlackElo=2100", "ECO=E97"}));
}

TEST(PgnTags, Dates) {
  // Game dates are month/day/year with two digits for the year, so a PGN date has to be complete
  // and real to be taken. Points and hyphens both separate its parts.
  const std::pair<const char*, const char*> toGame[] = {
      {"1994.03.15", "03/15/94"},
      {"2023-12-01", "12/01/23"},
      {"1994.??.??", ""},
      {"????.??.??", ""},
      {"1994.02.30", ""},
      {"94.03.15", ""},
      {"2000.01.01", ""},  // year 00 is no date here
      {"", ""},
      // only the years that come back as they went in: 1950 to 2049
      {"1950.01.01", "01/01/50"},
      {"2049.12.31", "12/31/49"},
      {"1949.12.31", ""},
      {"2050.01.01", ""},
      {"1858.11.02", ""},
  };
  for (const auto& [pgn, game] : toGame) EXPECT_EQ(PgnDateToGameDate(pgn), game) << pgn;
  EXPECT_EQ(GameDateToPgnDate("03/15/94"), "1994.03.15");
  EXPECT_EQ(GameDateToPgnDate("12/01/23"), "2023.12.01");
  EXPECT_EQ(GameDateToPgnDate("  /  /  "), "????.??.??");
  EXPECT_EQ(GameDateToPgnDate(""), "????.??.??");
  EXPECT_EQ(GameDateToPgnDate("11/02/  "), "????.11.02");
  // Without a year, February 29 is kept because some years have it. February 30 is in no year, so
  // nothing of that date is kept.
  EXPECT_EQ(GameDateToPgnDate("02/29/  "), "????.02.29");
  EXPECT_EQ(GameDateToPgnDate("02/30/  "), "????.??.??");
}

TEST(PgnTags, AWholeDateTheGameFileCannotGiveBackIsDroppedAndSaidSo) {
  const std::pair<const char*, const char*> cases[] = {
      {"1858.11.02", "date 1858.11.02 dropped: a game file's date keeps only the years 1950 to 2049"},
      {"2050.06.01", "date 2050.06.01 dropped: a game file's date keeps only the years 1950 to 2049"},
      {"2000.01.01", "date 2000.01.01 dropped: a game file's date has no year ending in 00"},
  };
  for (const auto& [date, said] : cases) {
    TGameInfo info;
    // The caller learns of the loss only through the returned messages, one for each dropped date;
    // the field itself is left empty.
    EXPECT_EQ(TagsToGameInfo(std::vector<TPgnTag>({{"Date", date}}), info), std::vector<std::string>{said});
    EXPECT_EQ(info.TournDate.length, 0) << date;
  }
  // Kept, or not known in the first place: nothing to say.
  for (const char* date : {"1999.05.11", "2024.01.31", "1858.??.??", "????.??.??", "1858.02.30"}) {
    // 1858.02.30 is not a day of the calendar, so it counts as unknown rather than as a dropped
    // date, although its year is out of range too.
    TGameInfo info;
    EXPECT_TRUE(TagsToGameInfo(std::vector<TPgnTag>({{"Date", date}}), info).empty()) << date;
  }
}

TEST(PgnTags, ResultsAndEndStates) {
  // The states name the side that lost or was stalemated, so a checkmated White gives Black the
  // point. A game still going on gives *.
  EXPECT_EQ(ResultOfState(stWhiteCheckmated), "0-1");
  EXPECT_EQ(ResultOfState(stBlackResigns), "1-0");
  EXPECT_EQ(ResultOfState(stWhiteLostOnTime), "0-1");
  EXPECT_EQ(ResultOfState(stBlackStalemated), "1/2-1/2");
  EXPECT_EQ(ResultOfState(stDrawByRepetition), "1/2-1/2");
  EXPECT_EQ(ResultOfState(stWhiteToMove), "*");
  // The flag chooses a loss on time over a resignation. A result does not tell how the game ended,
  // so a checkmate does not come back as one when its result is turned into a state again.
  EXPECT_EQ(StateOfResult("1-0", false), stBlackResigns);
  EXPECT_EQ(StateOfResult("0-1", true), stWhiteLostOnTime);
  EXPECT_EQ(StateOfResult("1/2-1/2", false), stDrawAgreed);
  EXPECT_EQ(StateOfResult("*", false), stNoSide);
  // Text that is no PGN result is treated like *.
  EXPECT_EQ(StateOfResult("2-0", false), stNoSide);
}

TEST(PgnCharset, ReadsUtf8AndLatin1AndKeepsEveryCharacterInARecordText) {
  EXPECT_EQ(PgnTextToCp437("M\xC3\xBCller"), "M\x81ller");              // UTF-8
  // The byte FC cannot start a UTF-8 character, so it is read as ISO 8859-1.
  EXPECT_EQ(PgnTextToCp437("M\xFCller"), "M\x81ller");                  // ISO 8859-1
  EXPECT_EQ(PgnTextToCp437("\xE2\x94\x80\x01\xE2\x82\xAC"), "\xC4??");  // box line, control, euro
  // The choice is made character by character: the lone FC is converted while the sound UTF-8 pair
  // in the same text is kept.
  EXPECT_EQ(PgnTextToUtf8("M\xFCller M\xC3\xBCller"), "M\xC3\xBCller M\xC3\xBCller");
  // Characters the screen lacks become stand-ins, which give them back.
  EXPECT_EQ(Utf8ToRecordText("Benk\xC5\x91 M\xC3\xBCller"),
            "Benk\x7F"
            "C5\x7F"
            "91 M\x81ller");
  for (const char* text : {"Benk\xC5\x91", "\xC5\x81ukasz", "M\xC3\xBCller", "\xE2\x94\x80\xE2\x82\xAC"}) {
    EXPECT_EQ(RecordTextToUtf8(Utf8ToRecordText(text)), text);
  }
  int lost = 0;
  // Latin-1 has the accented a but not the second name's last letter, which becomes ? and adds one
  // to lost.
  EXPECT_EQ(Utf8ToLatin1("Polg\xC3\xA1r Benk\xC5\x91", lost), "Polg\xE1r Benk?");
  EXPECT_EQ(lost, 1);
}

TEST(PgnCharset, TellsTheEncodingOfAFile) {
  EXPECT_EQ(PgnTextEncoding("\xEF\xBB\xBF[Event \"x\"]"), TTextEncoding::Utf8WithBom);
  EXPECT_EQ(PgnTextEncoding("[White \"Polg\xC3\xA1r\"]"), TTextEncoding::Utf8);
  // E1 would have to be followed by continuation bytes in UTF-8, and the letter r is none. Plain
  // ASCII, as in the next line, counts as UTF-8.
  EXPECT_EQ(PgnTextEncoding("[White \"Polg\xE1r\"]"), TTextEncoding::Latin1);
  EXPECT_EQ(PgnTextEncoding("1. e4 *"), TTextEncoding::Utf8);
}

TEST(PgnNames, FromPlayersAndRoundOrNumbered) {
  // The name before the comma is used, and the point in the round becomes an underscore.
  EXPECT_EQ(GameFileStem(WithTags({{"White", "Kasparov, Garry"}, {"Black", "Karpov, Anatoly"}, {"Round", "3.1"}}), 7),
            "Kasparov-Karpov-R3_1");
  EXPECT_EQ(GameFileStem(WithTags({{"White", "van Wely"}, {"Black", "O'Kelly"}}), 7), "van_Wely-O_Kelly");
  // A run of characters that do not fit a file name turns into one underscore, and none is left at
  // the start, so the slashes and points of a path do not get into the name.
  EXPECT_EQ(GameFileStem(WithTags({{"White", "../../etc/passwd"}, {"Black", "x/y"}}), 7), "etc_passwd-x_y");
  // One unknown player is enough to fall back on the number, which is filled up to four digits. A
  // longer number, as in the last check, is not cut.
  EXPECT_EQ(GameFileStem(WithTags({{"White", "Smith"}, {"Black", "?"}}), 7), "GAME0007");
  // Accented letters stay, in UTF-8 or ISO 8859-1 tags; letters CP437 lacks do not.
  EXPECT_EQ(GameFileStem(WithTags({{"White", "Müller, Jürgen"},
                                   {"Black",
                                    "Sch\xE4"
                                    "fer"}}),
                         7),
            "M\x81ller-Sch\x84"
            "fer");
  EXPECT_EQ(GameFileStem(WithTags({{"White", "Łukasz"}, {"Black", "Dvořák"}}), 7), "ukasz-Dvo_\xA0k");
  EXPECT_EQ(GameFileStem(WithTags({}), 12345), "GAME12345");
}

}  // namespace
