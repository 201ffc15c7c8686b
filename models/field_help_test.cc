// The field help table: how a prompt finds its entry, and that every entry fits its box.
#include "models/field_help.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "models/design_inputs.h"

namespace models {
namespace {

TEST(FindFieldHelp, TakesThePromptAsTheScreenShowsIt) {
  const FieldHelpEntry* shoulder = FindFieldHelp("Non-dimensional Stiffness (AGG/kl): ");
  // Stops here on null, because the comparisons of `shoulder` below would also hold if each lookup
  // returned null.
  ASSERT_NE(nullptr, shoulder);
  // Blanks, the colon and letter case do not matter; each prompt of a field finds it.
  EXPECT_EQ(shoulder, FindFieldHelp("  non-dimensional   stiffness (AGG/kl)  :"));
  EXPECT_EQ(shoulder, FindFieldHelp("Non-dimensional stiffness (AGG/kl)"));
  EXPECT_EQ(FindFieldHelp("Thickness of the Slab (inches)       : "),
            FindFieldHelp("Slab Thickness (inches)"));
  // A prompt cut short finds nothing: the part in parentheses belongs to it.
  EXPECT_EQ(nullptr, FindFieldHelp("Non-dimensional Stiffness"));
  EXPECT_EQ(nullptr, FindFieldHelp(""));
  // Once the blanks and the colon are dropped nothing is left, and an empty topic must not match
  // an entry.
  EXPECT_EQ(nullptr, FindFieldHelp(" : "));
}

TEST(FieldHelpLines, EveryEntryFitsItsBoxAndNoPromptHasTwoEntries) {
  std::set<std::string> prompts;
  for (const FieldHelpEntry& entry : FieldHelpTable()) {
    const std::string topics = entry.Topics;
    SCOPED_TRACE(topics);
    // A field with one prompt has no '|': find then gives npos, and substr takes the whole string.
    const std::vector<std::string> lines = FieldHelpLines(topics.substr(0, topics.find('|')));
    // Six lines are the least a box can have: the title and one line for each of the five labels
    // looked for below.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_LE(lines.size(), 22u) << "the box leaves rows for its frame and the help line";
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), FieldHelpWidth) << line;
    }
    // "Unit:" is not asked for, since a field may have none.
    for (const char* label : {"Meaning:", "Allowed:", "Starts at:", "Effect:", "Used by:"}) {
      bool found = false;
      for (const std::string& line : lines) {
        found = found || line.rfind(label, 0) == 0;
      }
      EXPECT_TRUE(found) << label;
    }
    size_t at = 0;
    // Walks the prompts between the bars. For "A|B" (size 3), the first pass takes "A" and sets
    // `at` to 2; the second finds no bar, so `bar` is 3, takes "B" and sets `at` to 4, which ends
    // the loop.
    while (at <= topics.size()) {
      const size_t bar = std::min(topics.find('|', at), topics.size());
      const std::string prompt = topics.substr(at, bar - at);
      // Compares addresses, so the lookup must return a pointer into the table itself, not to a
      // copy.
      EXPECT_EQ(&entry, FindFieldHelp(prompt)) << "\"" << prompt << "\" finds another entry";
      EXPECT_TRUE(prompts.insert(prompt).second) << prompt;
      at = bar + 1;
    }
  }
}

// The allowed values of a design input are the bounds table's, in the unit the screen shows.
TEST(FieldHelpLines, DesignInputsShowTheScreenBoundsOfTheBoundsTable) {
  const auto allowed = [](std::string_view topic) {
    for (const std::string& line : FieldHelpLines(topic)) {
      if (line.rfind("Allowed:", 0) == 0) {
        return line;
      }
    }
    return std::string();
  };
  EXPECT_EQ("Allowed:   8 to 100", allowed("Slab Length (feet)")) << "inches shown as feet";
  // The literal is split before the F because a hex escape takes every hex digit that follows:
  // "\xF8F" would be read as one character.
  EXPECT_EQ("Allowed:   2E-06 to 1E-05", allowed("Alpha (strain / \xF8"
                                                 "F)"));
  EXPECT_EQ("Allowed:   1 to 40", allowed("Design Life, years (max. 20)"));
  EXPECT_EQ("Allowed:   0 to 5000000", allowed("Avg 18-kip ESAL's in first year (millions)"))
      << "the joint analysis's own traffic, not in the table";
  // Every input of the table has its field's entry.
  for (const DesignInputInfo& info : DesignInputTable) {
    SCOPED_TRACE(info.Name);
    const InputBounds bounds = ScreenBounds(info.Input);
    bool shown = false;
    for (const FieldHelpEntry& entry : FieldHelpTable()) {
      const std::string topics = entry.Topics;
      const std::string line = allowed(topics.substr(0, topics.find('|')));
      // The slab length bounds are held in inches, so 96 is shown as 8 feet.
      const float perShown = info.Input == DesignInput::SlabLength ? 12.0f : 1.0f;
      // Only the start of the line has to match, as an entry's own text may follow the bounds.
      shown = shown ||
              line.rfind("Allowed:   " + common::Trim(common::NumberText(bounds.Min / perShown)) +
                             " to " + common::Trim(common::NumberText(bounds.Max / perShown)),
                         0) == 0;
    }
    EXPECT_TRUE(shown);
  }
}

TEST(FieldHelpLines, BreaksAtBlanksUnderItsLabel) {
  const std::vector<std::string> lines = FieldHelpLines("Coefficient of Variation");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ("Coefficient of Variation", lines[0]);
  EXPECT_EQ(0u, lines[1].rfind("Meaning:   How much", 0));
  // The meaning goes on on the next line, indented under the label's text.
  EXPECT_EQ(std::string(11, ' '), lines[2].substr(0, 11));
  // The text starts right at column 11, the width of the longest label, "Starts at:", and one
  // blank.
  EXPECT_NE(' ', lines[2][11]);
  EXPECT_TRUE(FieldHelpLines("no such field").empty());
}

}  // namespace
}  // namespace models
