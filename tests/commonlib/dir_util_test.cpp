/*
 * Runs the directory and file helpers against real files in a temporary folder: creating and
 * deleting trees, matching names, replacing text, telling file types apart and copying. Many cases
 * check that a refused call returns false and leaves its surroundings as they were.
 */
#include "io/dir_util.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/common/deadline.h"
#include "support/common/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(VkDirUtil, CreatesWholePathsAndReportsWhenItCannot) {
  const test::TempDir dir;
  EXPECT_TRUE(VkDirUtil::CreateFullPath(dir.Path("a/b/c").c_str()));
  EXPECT_TRUE(VkDirUtil::CreateFullPath(dir.Path("a/x/").c_str()));
  EXPECT_TRUE(fs::is_directory(dir.Path("a/b/c")) && fs::is_directory(dir.Path("a/x")));
  // A folder that already exists counts as success.
  EXPECT_TRUE(VkDirUtil::CreateDir(dir.Path("a").c_str()));
  EXPECT_FALSE(VkDirUtil::IsFile(dir.Path("a").c_str()));
  EXPECT_FALSE(VkDirUtil::CreateDir(dir.Path("no/parent").c_str()));

  const std::string strFile = dir.WriteText("file", "");
  // A plain file in the way is a failure, both as the last part of the path and in the middle.
  EXPECT_FALSE(VkDirUtil::CreateFullPath(strFile.c_str()));
  EXPECT_FALSE(VkDirUtil::CreateFullPath((strFile + "/below").c_str()));

  std::string strDeep = dir.Path();
  // Adds 101 levels but just 202 characters, so it is the depth that is refused here.
  for (int i = 0; i < 101; ++i) strDeep += "/d";
  EXPECT_FALSE(VkDirUtil::CreateFullPath(strDeep.c_str()));
}

TEST(VkDirUtil, DeletesATreeWithoutFollowingLinks) {
  const test::TempDir dir;
  fs::create_directories(dir.Path("tree/sub"));
  fs::create_directories(dir.Path("outside"));
  dir.WriteText("tree/sub/file", "");
  const std::string strKept = dir.WriteText("outside/kept", "");
  fs::create_directory_symlink(dir.Path("outside"), dir.Path("tree/link"));

  // The plain call refuses a folder that still has entries.
  EXPECT_FALSE(VkDirUtil::DeleteDir(dir.Path("tree").c_str()));
  EXPECT_FALSE(VkDirUtil::DeleteDirRecursively(dir.Path("tree/link").c_str()));
  // With a slash at the end the system would resolve the link to the folder behind it, so this
  // spelling is tried separately.
  EXPECT_FALSE(VkDirUtil::DeleteDirRecursively(dir.Path("tree/link/").c_str()));
  EXPECT_TRUE(VkDirUtil::DeleteDirRecursively(dir.Path("tree").c_str()));
  EXPECT_FALSE(fs::exists(dir.Path("tree")));
  EXPECT_TRUE(fs::exists(strKept));
  EXPECT_FALSE(VkDirUtil::DeleteDirRecursively(dir.Path("tree").c_str()));
}

TEST(VkDirUtil, MatchesWholeFileNamesInAnyCase) {
  const test::TempDir dir;
  // axvesk would match if the dot stood for any character, and map10.dat if the question mark took
  // two.
  const std::vector<std::string> vAll = {"a.vesk", "b.Vesk",   "a.vesk.tmp",
                                         "axvesk", "map1.dat", "map10.dat"};
  for (const std::string& strName : vAll) dir.WriteText(strName, "");
  // Its name fits two of the patterns, yet no case expects it, as folders are not listed.
  fs::create_directory(dir.Path("folder.vesk"));

  const struct {
    const char* szPattern;
    std::vector<std::string> vExpected;
  } cases[] = {{"*", vAll},
               {"*.VESK", {"a.vesk", "b.Vesk"}},
               {"map?.dat", {"map1.dat"}},
               {"a**p", {"a.vesk.tmp"}},
               {"[bc].*", {"b.Vesk"}},
               {"vesk", {}}};
  // Shared by the cases, so names left over from an earlier call would fail the next, above all
  // the last one, which expects none.
  std::vector<std::string> vNames;
  for (const auto& c : cases) {
    EXPECT_TRUE(VkDirUtil::GetFilesNameWithWildcard(dir.Path().c_str(), c.szPattern, vNames));
    EXPECT_THAT(vNames, testing::UnorderedElementsAreArray(c.vExpected)) << c.szPattern;
  }
  // A bracket without its end is an error, not an empty result.
  EXPECT_FALSE(VkDirUtil::GetFilesNameWithWildcard(dir.Path().c_str(), "[a", vNames));
  EXPECT_FALSE(VkDirUtil::GetFilesNameWithWildcard(dir.Path("a.vesk").c_str(), "*", vNames));
}

TEST(VkDirUtil, NeverSearchesInsertedText) {
  // Replacing a dot with text that holds a dot would never end if the result were searched again.
  // In the third case aaa gives aa, where a second look would shorten it to a. Empty search text
  // changes nothing.
  const struct {
    const char *szText, *szFrom, *szTo, *szExpected;
  } cases[] = {{"a..b", ".", "\\.", "a\\.\\.b"},
               {"aaa", "a", "", ""},
               {"aaa", "aa", "a", "aa"},
               {"ab", "", "x", "ab"}};
  for (const auto& c : cases) {
    std::string strText = c.szText;
    EXPECT_TRUE(VkDirUtil::StringReplaceAll(strText, c.szFrom, c.szTo));
    EXPECT_EQ(strText, c.szExpected);
  }
}

TEST(VkDirUtil, TellsARegularFileFromWhateverElseAPathNames) {
  const test::TempDir dir;
  const std::string strFile = dir.WriteText("file", "");
  ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  fs::create_symlink(strFile, dir.Path("link"));
  // Points to a file that does not exist, so neither check accepts it.
  fs::create_symlink(dir.Path("gone"), dir.Path("broken"));
  const struct {
    std::string strPath;
    bool bFile;
    bool bRegular;
  } cases[] = {{strFile, true, true},
               {dir.Path("link"), true, true},
               {dir.Path("pipe"), true, false},
               {dir.Path(), false, false},
               {dir.Path("broken"), false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(VkDirUtil::IsFile(c.strPath.c_str()), c.bFile) << c.strPath;
    EXPECT_EQ(VkDirUtil::IsRegularFile(c.strPath.c_str()), c.bRegular) << c.strPath;
  }
  EXPECT_FALSE(VkDirUtil::IsRegularFile(nullptr));
}

TEST(VkDirUtil, CopiesAFileButNotOntoItself) {
  const test::TempDir dir;
  test::Bytes content(40000);
  // The pattern repeats after 251 bytes, which divides no power of two, so a block copied to the
  // wrong place would show.
  for (size_t i = 0; i < content.size(); ++i) content[i] = i % 251;
  const std::string strSource = dir.Write("source", content);
  // Longer than the source, so a copy that did not cut the old content would leave a tail.
  const std::string strCopy = dir.Write("copy", test::Bytes(50000));

  EXPECT_TRUE(VkDirUtil::VkCopyFile(strSource.c_str(), strCopy.c_str(), true));
  EXPECT_FALSE(VkDirUtil::VkCopyFile(dir.Path("missing").c_str(), strCopy.c_str(), true));
  ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  // Opening a pipe without a writer can block for ever, hence the deadline.
  const test::PipeDeadline deadline;
  EXPECT_FALSE(VkDirUtil::VkCopyFile(dir.Path("pipe").c_str(), strCopy.c_str(), true));
  // The two failed copies must have left the earlier content in place.
  EXPECT_EQ(test::ReadFile(strCopy), content);
  // The same file under another spelling: opening it for writing would empty it before it was
  // read.
  EXPECT_FALSE(VkDirUtil::VkCopyFile(strSource.c_str(), dir.Path("./source").c_str(), false));
  EXPECT_EQ(test::ReadFile(strSource), content);
}

TEST(VkDirUtil, GivesTheCurrentDirectory) {
  char* szPath = nullptr;
  // The size includes the closing NUL, and the caller frees the buffer.
  EXPECT_EQ(VkDirUtil::GetCurrentDirPath(&szPath), fs::current_path().string().size() + 1);
  EXPECT_STREQ(szPath, fs::current_path().c_str());
  std::free(szPath);
}

}  // namespace
