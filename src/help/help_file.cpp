/*
 * Encodes help topics to bytes, decodes them, and serves them by context. A THelpFile made from a
 * path passes the file through DecodeHelpFile, which accepts all of it or nothing, and then fills
 * its map in Take; one made from topics goes straight to Take. After a failed load the map is
 * empty, so GetTopic still answers, with its fallback topic. Both directions of the format test
 * cross-references with FitsLine.
 */
#include "help/help_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "util/byte_stream.h"
#include "util/system_names.h"

namespace {

constexpr std::string_view kMagic("VMHELP\x1A\x01", 8);
constexpr std::size_t kMaxLine = 255;

// The line index is tested first because the second statement uses it. In a line of 255
// characters, column 250 with length 5 still fits and length 6 does not.
bool FitsLine(const THelpCrossRef& ref, const std::vector<std::string>& lines) {
  if (ref.line < 0 || ref.line >= static_cast<int>(lines.size()) || ref.column < 0 || ref.length <= 0) return false;
  return ref.column + ref.length <= static_cast<int>(lines[static_cast<std::size_t>(ref.line)].size());
}

bool ReadTopic(TByteReader& in, THelpTopic& topic) {
  int context = 0;
  int lineCount = 0;
  if (!in.U16(context) || !in.U16(lineCount)) return false;
  topic.context = static_cast<std::uint16_t>(context);
  for (int i = 0; i < lineCount; ++i) {
    std::string line;
    if (!in.PString(line)) return false;
    topic.lines.push_back(std::move(line));
  }
  int refCount = 0;
  if (!in.U16(refCount)) return false;
  for (int i = 0; i < refCount; ++i) {
    THelpCrossRef ref;
    int target = 0;
    if (!in.U16(ref.line) || !in.U8(ref.column) || !in.U8(ref.length) || !in.U16(target)) return false;
    ref.target = static_cast<std::uint16_t>(target);
    // The check needs the topic's lines, which the format therefore puts before the references.
    if (!FitsLine(ref, topic.lines)) return false;
    topic.crossRefs.push_back(ref);
  }
  // The file may list references in any order; they are brought into reading order here.
  std::stable_sort(topic.crossRefs.begin(), topic.crossRefs.end(), [](const auto& a, const auto& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  return true;
}

}  // namespace

std::string EncodeHelpFile(const std::vector<THelpTopic>& topics) {
  TByteWriter out;
  out.Bytes(kMagic);
  out.U16(static_cast<int>(topics.size()));
  for (const THelpTopic& topic : topics) {
    out.U16(topic.context);
    out.U16(static_cast<int>(topic.lines.size()));
    // References are tested against the cut lines: one at column 250 with length 10 is dropped
    // even if the original line had 300 characters.
    std::vector<std::string> lines;
    for (const std::string& line : topic.lines) {
      lines.push_back(line.substr(0, kMaxLine));
      out.PString(lines.back());
    }
    // Filtered before writing, since the count that precedes the references must match those
    // written.
    std::vector<THelpCrossRef> refs;
    std::copy_if(topic.crossRefs.begin(), topic.crossRefs.end(), std::back_inserter(refs),
                 [&lines](const THelpCrossRef& ref) { return FitsLine(ref, lines); });
    out.U16(static_cast<int>(refs.size()));
    for (const THelpCrossRef& ref : refs) {
      out.U16(ref.line);
      out.U8(ref.column);
      out.U8(ref.length);
      out.U16(ref.target);
    }
  }
  return out.Take();
}

std::optional<std::vector<THelpTopic>> DecodeHelpFile(std::string_view bytes) {
  // An input shorter than the magic gives a shorter substr, which compares unequal.
  if (bytes.size() > kMaxHelpFileSize || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  TByteReader in(bytes.substr(kMagic.size()));
  int count = 0;
  if (!in.U16(count)) return std::nullopt;
  std::vector<THelpTopic> topics(static_cast<std::size_t>(count));
  for (THelpTopic& topic : topics) {
    if (!ReadTopic(in, topic)) return std::nullopt;
  }
  if (!in.AtEnd()) return std::nullopt;
  // Sorting a copy brings equal contexts side by side while the topics keep their file order.
  std::vector<std::uint16_t> contexts;
  for (const THelpTopic& topic : topics) contexts.push_back(topic.context);
  std::sort(contexts.begin(), contexts.end());
  if (std::adjacent_find(contexts.begin(), contexts.end()) != contexts.end()) return std::nullopt;
  return topics;
}

THelpFile::THelpFile(const std::string& path) {
  std::ifstream in;
  if (!path.empty()) in.open(NameToSystem(path), std::ios::binary);
  if (!in.is_open()) {
    status_ = stInitError;
    return;
  }
  std::string bytes;
  char block[65536];
  // A short last block puts the stream in a failed state but still counts its bytes; the next read
  // then yields 0. Reading stops once the limit is passed, and DecodeHelpFile refuses the excess.
  while (bytes.size() <= kMaxHelpFileSize && in.read(block, sizeof block).gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
  }
  const auto topics = in.bad() ? std::nullopt : DecodeHelpFile(bytes);
  if (!topics) {
    status_ = stReadError;
    return;
  }
  Take(*topics);
}

THelpFile::THelpFile(const std::vector<THelpTopic>& topics) { Take(topics); }

void THelpFile::Take(const std::vector<THelpTopic>& topics) {
  // emplace keeps the first topic when a context occurs twice.
  for (const THelpTopic& topic : topics) topics_.emplace(topic.context, topic);
}

const THelpTopic& THelpFile::GetTopic(std::uint16_t context) const {
  // Static, so that the returned reference stays valid after the call.
  static const THelpTopic noTopic{0, {"", "  No help available in this context."}, {}};
  const auto found = topics_.find(context);
  return found != topics_.end() ? found->second : noTopic;
}
