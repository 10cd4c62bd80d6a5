#include "help_source.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace {

// A cross-reference whose target is still a name.
struct TPendingRef {
  std::size_t topic;
  THelpCrossRef ref;
  std::string target;
  std::string where;
};

class TCompiler {
 public:
  explicit TCompiler(std::string& error) : error_(error) {}

  bool Line(const std::string& where, std::string_view line) {
    if (line.starts_with("@topic")) return StartTopic(where, line);
    if (topics_.empty()) {
      if (line.empty() || line.starts_with('#')) return true;
      return Fail(where, "text before the first @topic");
    }
    return TextLine(where, line);
  }

  std::optional<std::vector<THelpTopic>> Finish() {
    for (THelpTopic& topic : topics_) {
      while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();
    }
    for (TPendingRef& pending : refs_) {
      const auto target = contexts_.find(pending.target);
      if (target == contexts_.end()) {
        Fail(pending.where, "no topic named " + pending.target);
        return std::nullopt;
      }
      pending.ref.target = target->second;
      topics_[pending.topic].crossRefs.push_back(pending.ref);
    }
    return std::move(topics_);
  }

 private:
  bool Fail(const std::string& where, const std::string& message) {
    error_ = where + ": " + message;
    return false;
  }

  bool StartTopic(const std::string& where, std::string_view line) {
    std::istringstream words{std::string(line.substr(6))};
    std::string name;
    std::string number;
    std::string extra;
    words >> name >> number >> extra;
    unsigned context = 0;
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), context);
    if (name.empty() || !extra.empty() || fault != std::errc() || end != number.data() + number.size() ||
        context > 0xFFFF) {
      return Fail(where, "expected @topic NAME CONTEXT");
    }
    if (!contexts_.emplace(name, static_cast<std::uint16_t>(context)).second) return Fail(where, "topic " + name + " twice");
    if (!usedContexts_.insert(context).second) return Fail(where, "context " + number + " twice");
    topics_.push_back(THelpTopic{static_cast<std::uint16_t>(context), {}, {}});
    return true;
  }

  bool TextLine(const std::string& where, std::string_view line) {
    THelpTopic& topic = topics_.back();
    std::string shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c < ' ' || c > '~') return Fail(where, "only printable ASCII is allowed");
      if (c == '}') return Fail(where, "'}' without '{'");
      if (c != '{') {
        shown += c;
        continue;
      }
      const std::size_t bar = line.find('|', i);
      const std::size_t close = line.find('}', i);
      if (bar == std::string_view::npos || close == std::string_view::npos || bar > close ||
          line.substr(i + 1, close - i - 1).find('{') != std::string_view::npos || bar == i + 1) {
        return Fail(where, "a cross-reference is written {shown words|NAME}");
      }
      THelpCrossRef ref{static_cast<int>(topic.lines.size()), static_cast<int>(shown.size()),
                        static_cast<int>(bar - i - 1), 0};
      refs_.push_back({topics_.size() - 1, ref, std::string(line.substr(bar + 1, close - bar - 1)), where});
      shown += line.substr(i + 1, bar - i - 1);
      i = close;
    }
    if (static_cast<int>(shown.size()) > kHelpTextWidth) {
      return Fail(where, "line wider than " + std::to_string(kHelpTextWidth) + " characters");
    }
    topic.lines.push_back(std::move(shown));
    return true;
  }

  std::string& error_;
  std::vector<THelpTopic> topics_;
  std::map<std::string, std::uint16_t> contexts_;
  std::set<unsigned> usedContexts_;
  std::vector<TPendingRef> refs_;
};

}  // namespace

std::optional<std::vector<THelpTopic>> CompileHelp(const std::vector<THelpSource>& sources, std::string& error) {
  TCompiler compiler(error);
  for (const THelpSource& source : sources) {
    std::istringstream lines(source.text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!compiler.Line(source.fileName + ":" + std::to_string(number), line)) return std::nullopt;
    }
  }
  return compiler.Finish();
}
