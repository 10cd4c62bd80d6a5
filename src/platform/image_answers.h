// The terminal's answers to the start-up queries that tell whether it draws images: the kitty
// graphics query, the primary device attributes (CSI c) and the cell size in pixels (CSI 16 t). Pure: the backend sends
// the queries and hands over what came back.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The queries, the device attributes last: every terminal answers those, so their answer ends
// the wait. The kitty query asks about a 1 x 1 image of id 31 without storing it.
inline constexpr char kImageQueries[] = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[c";

struct TImageAnswers {
  bool attributes = false;  // the device attributes came
  bool sixel = false;       // ... and list sixel graphics (4)
  bool kitty = false;       // the kitty query was answered OK
  int cellWidth = 0;        // pixels of a cell; 0 when not told
  int cellHeight = 0;
  std::string other;  // every byte that is no answer (keys typed meanwhile), in order
};

// Reads the answers out of the bytes: "ESC [ ? P ; ... c", "ESC [ 6 ; height ; width t" and
// "ESC _ G i=31 ; message ESC \" (a message of at most 200 printable characters, "OK" or an
// error). A sequence that is not exactly of these forms (other characters, numbers of more than
// five digits, a cell size outside 1-512) is no answer and stays among the other bytes.
TImageAnswers ParseImageAnswers(std::string_view bytes);

}  // namespace platform
