// The dm directory lister, run as the built program on a folder of its own with input that
// is not a terminal (so it lists and ends without waiting for keys).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/test_files.h"

namespace {

namespace fs = std::filesystem;

// What one run of dm printed and how it ended. The status is the raw wait status from pclose,
// where 0 means a normal exit with code 0. It stays -1 when the pipe cannot be opened, so a test
// that expects 0 fails then as well.
struct Listing {
  std::string text;
  int status = -1;
};

Listing RunDm(const fs::path& folder) {
  // dm lists "." and takes no folder argument, so the shell changes folder first. Input from
  // /dev/null is not a terminal, which keeps dm from waiting for keys.
  std::string command = "cd '" + folder.string() + "' && '" VORLANE_BIN "/dm' </dev/null";
  Listing listing;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return listing;
  }
  char buffer[4096];
  size_t got = 0;
  // Reading goes on to the end of the output before pclose, so dm can never be cut off by a closed
  // pipe. The buffer has no closing zero, hence the append by count.
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    listing.text.append(buffer, got);
  }
  listing.status = pclose(pipe);
  return listing;
}

class DmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Ready());
    root_ = scratch_.Path();
  }
  void WriteFile(const std::string& name, size_t bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before dm looks at its size.
    std::ofstream(root_ / name, std::ios::binary) << std::string(bytes, 'x');
  }
  common::ScratchDir scratch_{"dm-test"};
  fs::path root_;
};

TEST_F(DmTest, ListsNameSizeAndDateInNameOrder) {
  WriteFile("ZOLT.OUT", 1234567);
  WriteFile("inputs.def", 12);
  WriteFile(".hidden", 5);
  fs::create_directory(root_ / "CAI");
  std::string longName(60, 'n');
  WriteFile(longName, 1);

  Listing listing = RunDm(root_);
  ASSERT_EQ(0, listing.status) << listing.text;
  const std::string& text = listing.text;
  EXPECT_NE(std::string::npos, text.find(root_.string())) << "names the folder";

  char today[16];
  time_t now = time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(today, sizeof today, "%Y-%m-%d", &local);

  // The blanks are part of the search: a line starts with one and the name is padded after it, so
  // a match is a whole name and not a piece of the folder's path.
  size_t cai = text.find(" CAI ");
  size_t inputs = text.find(" inputs.def ");
  size_t zolt = text.find(" ZOLT.OUT ");
  ASSERT_NE(std::string::npos, cai) << text;
  ASSERT_NE(std::string::npos, inputs) << text;
  ASSERT_NE(std::string::npos, zolt) << text;
  // By bytes "Z" (0x5A) would come before "i" (0x69); compared in lower case, "z" comes after it.
  EXPECT_LT(cai, inputs) << "sorted without regard to case";
  EXPECT_LT(inputs, zolt);
  std::string zoltLine = text.substr(zolt, text.find('\n', zolt) - zolt);
  EXPECT_NE(std::string::npos, zoltLine.find("1,234,567")) << zoltLine;
  EXPECT_NE(std::string::npos, zoltLine.find(today)) << zoltLine;
  std::string caiLine = text.substr(cai, text.find('\n', cai) - cai);
  EXPECT_NE(std::string::npos, caiLine.find("<DIR>")) << caiLine;
  EXPECT_EQ(std::string::npos, text.find(".hidden"));
  // The column has 40 cells: of the 60 letters 39 are kept and "~" takes the last cell.
  EXPECT_NE(std::string::npos, text.find(std::string(39, 'n') + "~")) << "long name cut";
  // 1234567 + 12 + 1 = 1234580: the 5 bytes of the hidden file and the folder's own size are not
  // in the sum.
  EXPECT_NE(std::string::npos, text.find("3 file(s), 1,234,580 bytes; 1 folder(s)"));
  EXPECT_EQ(std::string::npos, text.find("Press any key")) << "no key wait without a terminal";
}

// The cells a listing line takes: its UTF-8 characters, one cell each.
size_t CellsOf(const std::string& line) {
  size_t cells = 0;
  for (char c : line) {
    cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return cells;
}

TEST_F(DmTest, ListsUtf8NamesAndKeepsTheSizesInOneColumn) {
  struct Case {
    const char* name;
    std::string file;
    std::string shown;
  };
  const Case cases[] = {
      {"ASCII", "plain.def", "plain.def"},
      {"accented letters", "t\u00ebst.def", "t\u00ebst.def"},
      {"more accents", "\u00fcn\u00efc\u00f6d\u00e9.def", "\u00fcn\u00efc\u00f6d\u00e9.def"},
      {"a letter the screens cannot show", "\u65e5\u672c.txt", "??.txt"},
      {"a byte that is not UTF-8", "bad\xff.bin", "bad?.bin"},
      {"a control character", "tab\tname", "tab?name"},
      {"a long name of wide letters",
       std::string(30, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
                              "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
       std::string(30, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9~"},
  };
  for (const Case& c : cases) {
    WriteFile(c.file, 12345);
  }
  Listing listing = RunDm(root_);
  ASSERT_EQ(0, listing.status) << listing.text;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t at = listing.text.find(" " + c.shown + " ");
    ASSERT_NE(std::string::npos, at) << listing.text;
    const std::string line = listing.text.substr(at, listing.text.find('\n', at) - at);
    // " " + 40 cells of name + " " + 14 cells of size: the size ends in cell 56.
    const size_t size = line.find("12,345");
    ASSERT_NE(std::string::npos, size) << line;
    // The prefix runs through the last of the six characters of "12,345". It is measured in cells
    // because an accented letter has two bytes but takes one cell.
    EXPECT_EQ(56u, CellsOf(line.substr(0, size + 6))) << line;
  }
}

TEST_F(DmTest, ManyFilesAndAnEmptyFolderEndWithoutWaiting) {
  Listing empty = RunDm(root_);
  EXPECT_EQ(0, empty.status);
  EXPECT_NE(std::string::npos, empty.text.find("0 file(s), 0 bytes; 0 folder(s)"));
  // 80 names and the four lines around them exceed the 24 lines of a default page, so paging would
  // show here if it did not depend on a terminal. Counting from 100 makes f179.txt the last name.
  for (int i = 0; i < 80; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%d.txt", 100 + i);
    WriteFile(name, 1);
  }
  Listing many = RunDm(root_);
  EXPECT_EQ(0, many.status);
  EXPECT_NE(std::string::npos, many.text.find("f179.txt"));
  EXPECT_NE(std::string::npos, many.text.find("80 file(s)"));
}

}  // namespace
