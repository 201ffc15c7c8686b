/*
 * Runs GroupReader over literal texts and checks the values, the messages and the line numbers it
 * reports. Most tests walk a table and build a fresh reader for each case, since a reader moves
 * only forward and has no defined position after a failure. BeginGroup stands between reads where
 * the jump to a fresh line matters. Several tests go on to read a number from the next line, which
 * shows that the item before it left the reader in the right place.
 */
#include "common/group_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common {
namespace {

// Reads `count` reals as one group and returns them.
std::vector<float> ReadReals(GroupReader& reader, int count) {
  std::vector<float> values;
  // Skips what an earlier call left on its last line, so calls in a row read groups in a row.
  reader.BeginGroup();
  for (int i = 0; i < count; ++i) {
    // A value the tables do not use: if a read fails, it stays in the result and the comparison
    // fails too, beside the reader's own message.
    float v = -999.0f;
    EXPECT_TRUE(reader.ReadReal(&v, "Value")) << reader.Error();
    values.push_back(v);
  }
  return values;
}

// Each text is read as a group of three and then a group of two. In "1 2 3 99 98" the second group
// must start at 4, because BeginGroup drops the 99 and 98. A comma before a line end, as in
// "2,\r\n3", belongs to the separator and adds no empty item. "1D2" is 100, and "-0" compares
// equal to 0.
TEST(GroupReader, SeparatorsLineEndsAndContinuation) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<float> first;   // group of three values
    std::vector<float> second;  // next group of two values
  };
  const Case cases[] = {
      {"blanks", "1 2 3\r\n4 5\r\n", {1, 2, 3}, {4, 5}},
      {"commas with blanks", "1, 2 ,3\r\n4,5\r\n", {1, 2, 3}, {4, 5}},
      {"group continues on the next lines", "1\r\n\r\n2 3\r\n4 5", {1, 2, 3}, {4, 5}},
      {"rest of the last line is skipped", "1 2 3 99 98\r\n4 5 97\r\n", {1, 2, 3}, {4, 5}},
      {"bare LF", "1 2 3\n4 5\n", {1, 2, 3}, {4, 5}},
      {"bare CR", "1 2 3\r4 5\r", {1, 2, 3}, {4, 5}},
      {"tabs and a trailing comma", "\t1\t2,\r\n3,\r\n4 5", {1, 2, 3}, {4, 5}},
      {"number forms", "-.5 +2.5E+01 5.55E-06\r\n1D2 -0\r\n", {-0.5f, 25.0f, 5.55E-06f}, {100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReader reader(c.text, "F");
    EXPECT_EQ(c.first, ReadReals(reader, 3));
    EXPECT_EQ(c.second, ReadReals(reader, 2));
  }
}

TEST(GroupReader, LineOfTheLastValue) {
  GroupReader reader("\r\n1\r\n\r\n2 3\r\n", "F");
  EXPECT_EQ(0, reader.Line());
  float v = 0;
  reader.BeginGroup();
  ASSERT_TRUE(reader.ReadReal(&v, "A"));
  EXPECT_EQ(2, reader.Line());
  ASSERT_TRUE(reader.ReadReal(&v, "B"));
  EXPECT_EQ(4, reader.Line());
}

TEST(GroupReader, Integers) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Both ends of the 32-bit range are taken, and one above the top is refused. The lowest value is
  // written as a subtraction because 2147483648 does not fit an int. The twenty nines would
  // overflow 64 bits too if all their digits were added up.
  const Case cases[] = {
      {"7", true, 7},
      {"-12", true, -12},
      {"+3", true, 3},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2.5", false, 0},
      {"2.", false, 0},
      {"1E+01", false, 0},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"-", false, 0},
      {"x", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GroupReader reader(c.text, "F");
    // A refused item must leave the caller's variable alone, so 77 is expected back.
    int32_t value = 77;
    EXPECT_EQ(c.ok, reader.ReadInteger(&value, "Count"));
    EXPECT_EQ(c.ok ? c.value : 77, value);
  }
}

TEST(GroupReader, ErrorsNameFileLineAndValue) {
  struct Case {
    const char* name;
    const char* text;
    bool integer;
    const char* error;
  };
  // The text with the control byte is split in two literals because a hex escape takes in the hex
  // digits that follow it. The item has 28 bytes; the message shows 24 of them, a "?" and 23
  // digits, and then "...".
  const Case cases[] = {
      {"real for an integer", "\r\n\r\n 2.5\r\n", true,
       "ZOLT$, line 3: expected an integer for SlabCaseCount, found \"2.5\""},
      {"text for a number", "1\r\nabc\r\n", false,
       "ZOLT$, line 2: expected a number for SlabCaseCount, found \"abc\""},
      {"number followed by text", "1\r\n12kips\r\n", false,
       "ZOLT$, line 2: expected a number for SlabCaseCount, found \"12kips\""},
      {"early end", "1\r\n\r\n", false, "ZOLT$, line 3: the file ends before SlabCaseCount"},
      {"empty item", "1,,3\r\n", false,
       "ZOLT$, line 1: expected a number for SlabCaseCount, found an empty item"},
      {"too large for a real", "1\r\n1E+39\r\n", false,
       "ZOLT$, line 2: the number \"1E+39\" for SlabCaseCount is too large"},
      {"control bytes and long items are cut",
       "1\r\n\x01"
       "234567890123456789012345678\r\n",
       false,
       "ZOLT$, line 2: expected a number for SlabCaseCount, found "
       "\"?23456789012345678901234...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReader reader(c.text, "ZOLT$");
    reader.BeginGroup();
    bool ok = true;
    // Two reads, ending at the first failure. In most cases the first takes the 1 and the second
    // meets the fault: in "1,,3" the 1 takes one comma with it, so the next item is empty. The
    // integer case fails on its first read.
    for (int i = 0; i < 2 && ok; ++i) {
      if (c.integer) {
        int32_t v = 0;
        ok = reader.ReadInteger(&v, "SlabCaseCount");
      } else {
        float v = 0;
        ok = reader.ReadReal(&v, "SlabCaseCount");
      }
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(c.error, reader.Error());
  }
}

TEST(GroupReader, FailNamesTheLineOfTheLastValue) {
  GroupReader reader("1\r\n2\r\n", "inputs.def");
  float v = 0;
  ASSERT_TRUE(reader.ReadReal(&v, "A"));
  reader.BeginGroup();
  ASSERT_TRUE(reader.ReadReal(&v, "B"));
  // A caller can refuse a value that was read without error; Fail returns false and builds the
  // message from the line of that value.
  EXPECT_FALSE(reader.Fail("B is wrong"));
  EXPECT_EQ("inputs.def, line 2: B is wrong", reader.Error());
}

TEST(GroupReader, LineText) {
  GroupReader reader("  Route 9, north\r\n\r\n1\r\n", "F");
  std::string text;
  reader.BeginGroup();
  ASSERT_TRUE(reader.ReadLineText(&text));
  EXPECT_EQ("  Route 9, north", text);
  // ReadLineText has already moved to the second line, so this must not move again; otherwise the
  // empty line would be lost and Line() would not be 2.
  reader.BeginGroup();
  ASSERT_TRUE(reader.ReadLineText(&text));
  EXPECT_EQ("", text);
  EXPECT_EQ(2, reader.Line());
  float v = 0;
  reader.BeginGroup();
  ASSERT_TRUE(reader.ReadReal(&v, "A"));
  EXPECT_EQ(1.0f, v);
  reader.BeginGroup();
  EXPECT_FALSE(reader.ReadLineText(&text, "Title"));
  EXPECT_EQ("F, line 4: the file ends before Title", reader.Error());
}

TEST(GroupReader, TextItems) {
  struct Case {
    const char* name;
    const char* text;
    const char* item;
  };
  const Case cases[] = {
      {"leading blanks skipped, up to a comma", "   Route 9, north\r\n7", "Route 9"},
      {"whole line, inner and trailing blanks kept", "Route 9 north  \r\n7", "Route 9 north  "},
      {"empty line is an empty item", "\r\n7", ""},
      {"blank line is an empty item", "   \r\n7", ""},
      {"quoted item keeps its comma", " \"Route 9, north\" , x\r\n7", "Route 9, north"},
      {"unclosed quote runs to the line end", "\"Route 9, north\r\n7", "Route 9, north"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReader reader(c.text, "F");
    // The old text makes sure that an empty item is really written, and not just left from before.
    std::string item = "old";
    reader.BeginGroup();
    ASSERT_TRUE(reader.ReadTextItem(&item));
    EXPECT_EQ(c.item, item);
    EXPECT_EQ(1, reader.Line());
    // The next group starts on line 2.
    float v = 0;
    // What follows the item, such as ", north" or ", x", must be skipped here, and an empty first
    // line must count as used up; both lead to the 7.
    reader.BeginGroup();
    ASSERT_TRUE(reader.ReadReal(&v, "A")) << reader.Error();
    EXPECT_EQ(7.0f, v);
  }
}

// Several text items taken from one line end where only blanks are left.
TEST(GroupReader, TextItemsOfOneLine) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"one item", "Year", {"Year"}},
      {"comma-separated items", "Year, PSR,Cracking", {"Year", "PSR", "Cracking"}},
      {"a trailing comma and blanks end the line", "a,  ", {"a"}},
      {"an empty item between commas", "a,,b", {"a", "", "b"}},
      {"quoted items keep blanks and commas",
       "\"   Age, years\" ,\"  x\"",
       {"   Age, years", "  x"}},
      {"a blank line is one empty item", "   ", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReader reader(c.text, "F");
    std::vector<std::string> items;
    // Reads before it tests, because a blank line counts as one empty item. For "a,  " the first
    // read takes the comma, AtLineEnd then sees only blanks, and the loop ends with one item.
    do {
      std::string item;
      ASSERT_TRUE(reader.ReadTextItem(&item));
      items.push_back(item);
    } while (!reader.AtLineEnd());
    EXPECT_EQ(c.items, items);
  }
  EXPECT_TRUE(GroupReader("", "F").AtLineEnd()) << "an empty text has ended";
}

// A name is written back without quotes and read back up to its first comma, so a quoted
// name is taken only when it would come back the same.
TEST(GroupReader, NameItems) {
  struct Case {
    const char* name;
    const char* text;
    const char* item;   // nullptr: refused
    const char* error;  // the message when refused
  };
  // The two refusals show different text: the comma message quotes the item without its quotes,
  // the other quotes the line from the opening quote on, hence the doubled quotes. An unquoted
  // name may hold quotes, since they mean something only at its start.
  const Case cases[] = {
      {"unquoted name ends at its comma", "  SITE 7, RAMP B\r\n7", "SITE 7", ""},
      {"quoted name without a comma", "\"  SITE 7 RAMP B\"\r\n7", "SITE 7 RAMP B", ""},
      {"blanks at the end of a quoted name stay", "\"SITE 7  \"\r\n7", "SITE 7  ", ""},
      {"quoted name, then a comma and more", "\"SITE 7\", x\r\n7", "SITE 7", ""},
      {"quoted name, then blanks", " \"SITE 7\"   \r\n7", "SITE 7", ""},
      {"unclosed quote without a comma", "\"SITE 7\r\n7", "SITE 7", ""},
      {"unquoted name holding quotes", "SITE \"7\"\r\n7", "SITE \"7\"", ""},
      {"quoted name holding a comma", "\"  SITE 7, RAMP B\"\r\n7", nullptr,
       "D.DEF, line 1: a quoted ProjectName may not hold a comma, found \"  SITE 7, RAMP B\""},
      {"unclosed quote holding a comma", "\"SITE 7, B\r\n7", nullptr,
       "D.DEF, line 1: a quoted ProjectName may not hold a comma, found \"SITE 7, B\""},
      {"quoted name holding a quote", "\"SITE \"7\" B\"\r\n7", nullptr,
       "D.DEF, line 1: a quoted ProjectName may not hold a double quote, found "
       "\"\"SITE \"7\" B\"\""},
      {"quoted name and more after it", "\"SITE\" 7\r\n7", nullptr,
       "D.DEF, line 1: a quoted ProjectName may not hold a double quote, found "
       "\"\"SITE\" 7\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReader reader(c.text, "D.DEF");
    std::string item;
    reader.BeginGroup();
    if (c.item == nullptr) {
      EXPECT_FALSE(reader.ReadNameItem(&item));
      EXPECT_EQ(c.error, reader.Error());
      // No further read after a refusal, because the position is then unspecified.
      continue;
    }
    ASSERT_TRUE(reader.ReadNameItem(&item)) << reader.Error();
    EXPECT_EQ(c.item, item);
    float v = 0;
    reader.BeginGroup();
    ASSERT_TRUE(reader.ReadReal(&v, "A")) << reader.Error();
    EXPECT_EQ(7.0f, v);
  }
  GroupReader empty("", "D.DEF");
  std::string item;
  EXPECT_FALSE(empty.ReadNameItem(&item));
  EXPECT_EQ("D.DEF, line 1: the file ends before ProjectName", empty.Error());
}

// The reader keeps only the line it is on: a text of four million empty lines, mixed line
// ends, still ends at the right line number.
TEST(GroupReader, CountsLinesOfALongTextWithoutAnIndex) {
  std::string text;
  for (int i = 0; i < 1000000; ++i) {
    text += "\n\r\n\r\r\n";
  }
  GroupReader reader(text, "big.def");
  float value = 0.0f;
  EXPECT_FALSE(reader.ReadReal(&value, "SlabCaseCount"));
  EXPECT_EQ("big.def, line 4000001: the file ends before SlabCaseCount", reader.Error());
}

TEST(GroupReader, EmptyTextEndsAtOnce) {
  GroupReader reader("", "F");
  std::string text;
  reader.BeginGroup();
  EXPECT_FALSE(reader.ReadTextItem(&text));
  EXPECT_EQ("F, line 1: the file ends before ProjectName", reader.Error());
}

TEST(GroupReader, AtEndOnlyWhenNoItemIsLeft) {
  struct Case {
    const char* name;
    const char* text;  // one value, then what follows it
    bool atEnd;
  };
  // A comma straight after the value belongs to its separator, so in "1,," the second comma starts
  // an empty item and the text has not ended.
  const Case cases[] = {
      {"nothing after the value", "1", true},
      {"blank lines and blanks after it", "1 \r\n  \r\n\t\r\n", true},
      {"a second value on the line", "1 2\r\n", false},
      {"a value on a later line", "1\r\n\r\n 2", false},
      {"text after it", "1\r\nend", false},
      {"a lone comma after the separator", "1,,", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReader reader(c.text, "T");
    float v = 0.0f;
    ASSERT_TRUE(reader.ReadReal(&v, "Value"));
    EXPECT_EQ(c.atEnd, reader.AtEnd());
    // AtEnd may cross several lines while it looks for an item, but Line() stays with the last
    // value read, so a message about that value still names its line.
    EXPECT_EQ(1, reader.Line());
  }
}

}  // namespace
}  // namespace common
