// The readable help source: topics, each opened by a line
//
//   @topic NAME CONTEXT
//
// and followed by its text. Lines that start with a blank show as written; the other lines are
// joined into paragraphs, which a blank line or an indented line ends, and filled into lines of at
// most kHelpTextWidth characters. Only printable ASCII is allowed. In the text,
// {shown words|NAME} is a cross-reference to the topic NAME; it is never split between lines.
// Lines that start with '#' before the first topic, and blank lines at the end of a topic, are
// left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_file.h"

// The widest line the help window shows without scrolling sideways.
inline constexpr int kHelpTextWidth = 76;

struct THelpSource {
  std::string fileName;  // for messages
  std::string text;
};

// The topics of the sources, in order; nothing, with `error` naming file and line, when a line is
// or word too wide or not ASCII, a brace is unbalanced, a name or context is given twice, or a
// cross-reference names no topic.
std::optional<std::vector<THelpTopic>> CompileHelp(const std::vector<THelpSource>& sources, std::string& error);
