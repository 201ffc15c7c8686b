// The field help table: how a prompt finds its entry, and that every entry fits its box.
#include "models/field_help.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace models {
namespace {

TEST(FindFieldHelp, TakesThePromptAsTheScreenShowsIt) {
  const FieldHelpEntry* shoulder = FindFieldHelp("Non-dimensional Stiffness (AGG/kl): ");
  ASSERT_NE(nullptr, shoulder);
  // Blanks, the colon and letter case do not matter; each prompt of a field finds it.
  EXPECT_EQ(shoulder, FindFieldHelp("  non-dimensional   stiffness (AGG/kl)  :"));
  EXPECT_EQ(shoulder, FindFieldHelp("Non-dimensional stiffness (AGG/kl)"));
  EXPECT_EQ(FindFieldHelp("Thickness of the Slab (inches)       : "),
            FindFieldHelp("Slab Thickness (inches)"));
  EXPECT_EQ(nullptr, FindFieldHelp("Non-dimensional Stiffness"));
  EXPECT_EQ(nullptr, FindFieldHelp(""));
  EXPECT_EQ(nullptr, FindFieldHelp(" : "));
}

TEST(FieldHelpLines, EveryEntryFitsItsBoxAndNoPromptHasTwoEntries) {
  std::set<std::string> prompts;
  for (const FieldHelpEntry& entry : FieldHelpTable()) {
    const std::string topics = entry.Topics;
    SCOPED_TRACE(topics);
    const std::vector<std::string> lines = FieldHelpLines(topics.substr(0, topics.find('|')));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_LE(lines.size(), 22u) << "the box leaves rows for its frame and the help line";
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), FieldHelpWidth) << line;
    }
    for (const char* label : {"Meaning:", "Allowed:", "Starts at:", "Effect:", "Used by:"}) {
      bool found = false;
      for (const std::string& line : lines) {
        found = found || line.rfind(label, 0) == 0;
      }
      EXPECT_TRUE(found) << label;
    }
    size_t at = 0;
    while (at <= topics.size()) {
      const size_t bar = std::min(topics.find('|', at), topics.size());
      const std::string prompt = topics.substr(at, bar - at);
      EXPECT_EQ(&entry, FindFieldHelp(prompt)) << "\"" << prompt << "\" finds another entry";
      EXPECT_TRUE(prompts.insert(prompt).second) << prompt;
      at = bar + 1;
    }
  }
}

TEST(FieldHelpLines, BreaksAtBlanksUnderItsLabel) {
  const std::vector<std::string> lines = FieldHelpLines("Coefficient of Variation");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ("Coefficient of Variation", lines[0]);
  EXPECT_EQ(0u, lines[1].rfind("Meaning:   How much", 0));
  // The meaning goes on on the next line, indented under the label's text.
  EXPECT_EQ(std::string(11, ' '), lines[2].substr(0, 11));
  EXPECT_NE(' ', lines[2][11]);
  EXPECT_TRUE(FieldHelpLines("no such field").empty());
}

}  // namespace
}  // namespace models
