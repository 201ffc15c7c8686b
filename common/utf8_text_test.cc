// Well-formed UTF-8 told from the rest, and each stray byte replaced by U+FFFD.
#include "common/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

TEST(ValidUtf8, ReplacesEachByteOutsideAWellFormedSequence) {
  struct Case {
    const char* name;
    std::string text;
    std::string valid;  // what ValidUtf8 gives; equal to `text` when well-formed
  };
  // A std::string rather than a literal, so that the rows below can join it to literals with +.
  const std::string r = "\xef\xbf\xbd";
  // After a failure ValidUtf8 moves on by one byte, so a bad sequence gives one mark per byte: E0
  // 80 AF fails because E0 needs a second byte from A0, then 80 and AF each fail as leads, three
  // marks in all.
  const Case cases[] = {
      {"ASCII", "x.OUT", "x.OUT"},
      {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
       "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      {"a Latin-1 byte", "x\xffy.OUT", "x" + r + "y.OUT"},
      {"a stray continuation byte", "a\x80", "a" + r},
      {"a cut sequence at the end", "a\xe2\x82", "a" + r + r},
      {"a cut sequence before ASCII", "\xc3z", r + "z"},
      {"an overlong slash", "\xc0\xaf", r + r},
      {"an overlong three-byte form", "\xe0\x80\xaf", r + r + r},
      {"a surrogate", "\xed\xa0\x80", r + r + r},
      {"above U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.valid, ValidUtf8(c.text));
    // The expected verdict follows from the row: only text that needs no replacement may be judged
    // well-formed.
    EXPECT_EQ(c.valid == c.text, IsWellFormedUtf8(c.text));
    EXPECT_TRUE(IsWellFormedUtf8(ValidUtf8(c.text)));
  }
}

}  // namespace
}  // namespace common
