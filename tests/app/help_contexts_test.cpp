/*
 * Holds three sources of help context numbers against each other: the table returned by
 * HelpContexts, the @topic lines of the help text, and the items of the live menu bar. The first
 * test compares table and text in both directions, so an entry missing from either is reported.
 * The second walks the menus and requires a table entry with a hint for what it finds.
 */
#include "app/help_contexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "framework/menu.h"
#include "framework/menu_view.h"
#include "platform/headless_terminal.h"
#include "test_chess_app.h"

namespace {

namespace fs = std::filesystem;

// The readable help text the shipped help file is compiled from.
const fs::path kHelpSources = VM_HELP_SOURCE_DIR;

// Context -> name of every "@topic NAME CONTEXT" line of the help text; a context given twice
// fails the test.
std::map<int, std::string> HelpTextTopics() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kHelpSources)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // A directory is listed in no particular order; sorting makes a duplicate be reported against
  // the same file on every run.
  std::ranges::sort(files);
  std::map<int, std::string> topics;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("@topic ")) continue;
      // Skips the seven characters of "@topic ", leaving the name and the number: "@topic NAME
      // 20002" gives NAME and 20002.
      std::istringstream fields(line.substr(7));
      std::string name;
      int context = -1;
      fields >> name >> context;
      // emplace keeps the first name for a context and returns false for a second, which fails the
      // test but lets the reading go on.
      EXPECT_TRUE(topics.emplace(context, name).second) << file << ": " << line;
    }
  }
  return topics;
}

TEST(HelpContexts, AreTheHelpTextsTopicsUnderTheSameNames) {
  const std::map<int, std::string> topics = HelpTextTopics();
  ASSERT_FALSE(topics.empty()) << kHelpSources;
  const std::span<const THelpContext> contexts = HelpContexts();
  // Starting at -1 lets context 0 come first, and the strict comparison rejects duplicates as well
  // as disorder.
  int previous = -1;
  for (const THelpContext& entry : contexts) {
    EXPECT_GT(entry.context, previous) << entry.topic << ": the table is in number order, each context once";
    previous = entry.context;
    const auto topic = topics.find(entry.context);
    if (topic == topics.end()) {
      ADD_FAILURE() << "no topic for " << entry.context << " " << entry.topic;
    } else {
      EXPECT_EQ(topic->second, entry.topic) << entry.context;
    }
  }
  for (const auto& [context, name] : topics) {
    EXPECT_TRUE(std::ranges::find(contexts, context, &THelpContext::context) != contexts.end())
        << "topic " << name << " " << context << " is not in the table";
  }
}

// The menu bar's submenus and items, with the submenus' items.
void CollectItems(const TMenu& menu, std::vector<const TMenuItem*>& items) {
  // Adds a submenu before its own items and skips dividing lines, which carry no context. The
  // pointers refer into the menu, so they are valid only while it exists.
  for (const TMenuItem& item : menu.items) {
    if (item.IsLine()) continue;
    items.push_back(&item);
    if (item.IsSubMenu()) CollectItems(*item.subMenu, items);
  }
}

TEST(HelpContexts, EveryMenuAndMenuItemHasOneWithAHint) {
  platform::THeadlessTerminal terminal{80, 25};
  // Constructing the application creates the menu bar read through TProgram::menuBar below.
  TTestChessApp app{terminal};
  std::vector<const TMenuItem*> items;
  CollectItems(*TProgram::menuBar->Menu(), items);
  ASSERT_FALSE(items.empty());
  const std::span<const THelpContext> contexts = HelpContexts();
  for (const TMenuItem* item : items) {
    const auto entry = std::ranges::find(contexts, item->helpCtx, &THelpContext::context);
    // Must stop the test when nothing is found, because the next line reads through the iterator.
    ASSERT_TRUE(entry != contexts.end()) << item->name << " " << item->helpCtx;
    EXPECT_FALSE(entry->hint.empty()) << item->name;
  }
}

}  // namespace
