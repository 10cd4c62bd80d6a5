// helpc SOURCE... -o VMHELP.HLP: the help file from the readable help text (help_source.h).
// Exit status 2, with one line naming the file and line, on any fault; the output is then left
// as it was.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_file.h"
#include "help_source.h"

namespace {

constexpr int kExitFailure = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "helpc: %s\n", message.c_str());
  return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<THelpSource> sources;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
      continue;
    }
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) return Fail("cannot read " + std::string(arg));
    sources.push_back({std::string(arg), {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
  }
  if (output.empty() || sources.empty()) return Fail("usage: helpc SOURCE... -o VMHELP.HLP");
  std::string error;
  const auto topics = CompileHelp(sources, error);
  if (!topics) return Fail(error);
  const std::string bytes = EncodeHelpFile(*topics);
  const std::string temporary = output + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::remove(temporary.c_str());
      return Fail("cannot write " + output);
    }
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::remove(temporary.c_str());
    return Fail("cannot write " + output);
  }
  return 0;
}
