// The readable help source: topics, each opened by a line
//
//   @topic NAME CONTEXT
//
// and followed by its text lines as they are to show (at most kHelpTextWidth characters of
// printable ASCII). In the text, {shown words|NAME} is a cross-reference to the topic NAME.
// Lines that start with '#' before the first topic, and blank lines at the end of a topic, are
// left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/help_file.h"

// The widest line the help window shows without scrolling sideways.
inline constexpr int kHelpTextWidth = 76;

struct THelpSource {
  std::string fileName;  // for messages
  std::string text;
};

// The topics of the sources, in order; nothing, with `error` naming file and line, when a line is
// too wide or not ASCII, a brace is unbalanced, a name or context is given twice, or a
// cross-reference names no topic.
std::optional<std::vector<THelpTopic>> CompileHelp(const std::vector<THelpSource>& sources, std::string& error);
