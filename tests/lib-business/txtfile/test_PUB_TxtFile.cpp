// The TXT export file: appending, line feeds, UTF-8 as it stands, and the failures
// that must not count as a written file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"

using BalanceBusiness::PUB_TxtFormatApplication_C;
using Lines = std::vector<std::string>;

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TxtFile : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return m_root.folder() + "/" + name; }
  TestSupport::SandboxRoot m_root;
};

TEST_F(TxtFile, TwoPublicationsFollowEachOtherLineByLine) {
  const std::string path = Path("result.txt");
  Lines first{"WEIGHING", "1 N       100.000 g"};
  Lines second{"",
               "Temperature   21.5 \xC2\xB0"
               "C"};
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile(path, first), 1);
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile(path, second), 1);
  // No byte-order mark, no carriage return, the degree sign as its UTF-8 bytes.
  EXPECT_EQ(Read(path),
            "WEIGHING\n1 N       100.000 g\n\nTemperature   21.5 \xC2\xB0"
            "C\n");
}

TEST_F(TxtFile, AnExistingFileKeepsItsContent) {
  const std::string path = Path("kept.txt");
  {
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBF"
           "head\n";
  }
  Lines lines{"next"};
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile(path, lines), 1);
  EXPECT_EQ(Read(path),
            "\xEF\xBB\xBF"
            "head\nnext\n");
}

TEST_F(TxtFile, AnEmptyListCreatesTheFileAndSucceeds) {
  const std::string path = Path("empty.txt");
  Lines none;
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile(path, none), 1);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Read(path), "");
}

TEST_F(TxtFile, AMissingFolderGivesZeroAndNoFile) {
  const std::string path = Path("missing/result.txt");
  Lines lines{"line"};
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile(path, lines), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

// The always-full device accepts the open and refuses the bytes only when the buffer
// goes out: the failed flush is a failed publication.
TEST_F(TxtFile, AFullMediumGivesZero) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Lines lines{"short line"};
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile("/dev/full", lines), 0);
  Lines many(2000, std::string(100, 'x'));  // more than one buffer
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTxtFile("/dev/full", many), 0);
}

}  // namespace
