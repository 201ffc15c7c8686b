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

namespace {

namespace fs = std::filesystem;

struct Listing {
  std::string text;
  int status = -1;
};

Listing RunDm(const fs::path& folder) {
  std::string command = "cd '" + folder.string() + "' && '" VORLANE_BIN "/dm' </dev/null";
  Listing listing;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return listing;
  }
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    listing.text.append(buffer, got);
  }
  listing.status = pclose(pipe);
  return listing;
}

class DmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dm_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  void WriteFile(const std::string& name, size_t bytes) {
    std::ofstream(root_ / name, std::ios::binary) << std::string(bytes, 'x');
  }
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

  size_t cai = text.find(" CAI ");
  size_t inputs = text.find(" inputs.def ");
  size_t zolt = text.find(" ZOLT.OUT ");
  ASSERT_NE(std::string::npos, cai) << text;
  ASSERT_NE(std::string::npos, inputs) << text;
  ASSERT_NE(std::string::npos, zolt) << text;
  EXPECT_LT(cai, inputs) << "sorted without regard to case";
  EXPECT_LT(inputs, zolt);
  std::string zoltLine = text.substr(zolt, text.find('\n', zolt) - zolt);
  EXPECT_NE(std::string::npos, zoltLine.find("1,234,567")) << zoltLine;
  EXPECT_NE(std::string::npos, zoltLine.find(today)) << zoltLine;
  std::string caiLine = text.substr(cai, text.find('\n', cai) - cai);
  EXPECT_NE(std::string::npos, caiLine.find("<DIR>")) << caiLine;
  EXPECT_EQ(std::string::npos, text.find(".hidden"));
  EXPECT_NE(std::string::npos, text.find(std::string(39, 'n') + "~")) << "long name cut";
  EXPECT_NE(std::string::npos, text.find("3 file(s), 1,234,580 bytes; 1 folder(s)"));
  EXPECT_EQ(std::string::npos, text.find("Press any key")) << "no key wait without a terminal";
}

TEST_F(DmTest, ManyFilesAndAnEmptyFolderEndWithoutWaiting) {
  Listing empty = RunDm(root_);
  EXPECT_EQ(0, empty.status);
  EXPECT_NE(std::string::npos, empty.text.find("0 file(s), 0 bytes; 0 folder(s)"));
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
