/*
 * Tests how PluginLoader finds libraries in a directory, loads them and passes their encodings to
 * an AttrMgr. The files are made in temporary directories, some of them copied from real
 * libraries. A load that fails must report 0 or false and leave what the loader already holds.
 */
#include "common/attr/plugin_loader.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "common/attr/attr_impl_base.h"
#include "common/attr/attr_mgr.h"
#include "support/common/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(PluginLoader, TakesFilesWhoseNameEndsInSo) {
  const test::TempDir dir;
  for (const char* szName : {"a.so", "b.so.so", "libc.so.1", "d.sox", "so"}) {
    dir.WriteText(szName, "");
  }
  // A directory with a fitting name is not a plugin.
  fs::create_directory(dir.Path("folder.so"));

  std::vector<std::string> vPaths;
  // vPaths is used for both rounds, so a search has to replace its content; the second round
  // checks that a trailing slash isn't doubled.
  for (const std::string& strDir : {dir.Path(), dir.Path() + '/'}) {
    EXPECT_EQ(PluginLoader::SearchPlugin(strDir.c_str(), vPaths), 2u);
    EXPECT_THAT(vPaths, testing::UnorderedElementsAre(dir.Path("a.so"), dir.Path("b.so.so")));
  }
  EXPECT_EQ(PluginLoader::SearchPlugin(dir.Path("missing").c_str(), vPaths), 0u);
  EXPECT_EQ(PluginLoader::SearchPlugin(nullptr, vPaths), 0u);
}

TEST(PluginLoader, RegistersTheEncodingsOfARealLibrary) {
  const test::TempDir dir;
  fs::copy_file(SAMPLE_PLUGIN_PATH, dir.Path("sample.so"));
  PluginLoader loader;
  ASSERT_EQ(loader.Load(dir.Path().c_str()), 1u);
  AttrMgr registry;
  ASSERT_TRUE(loader.RegisterEncodings(registry));
  EXPECT_EQ(registry.GetCount(), 2u);

  const RegisterAttrImpl* pRecord = registry.FindEncoding({"FixedWidth", 0x03001000});
  ASSERT_NE(pRecord, nullptr);
  // The codec has to go back through the destroy function of its own record. Declared after the
  // loader, it is destroyed first, while the loader still holds its code.
  const std::unique_ptr<AttrImplBase, void (*)(AttrImplBase*)> pCodec(pRecord->m_pfnCreate(),
                                                                      pRecord->m_pfnDestroy);
  EXPECT_EQ(pCodec->BitSize(nullptr, FeatureId(), nullptr, 0, 0), 16);
}

TEST(PluginLoader, FailsOnAnythingElseAndKeepsWhatItHolds) {
  const test::TempDir empty, garbage, foreign;
  garbage.WriteText("text.so", "no library");
  fs::copy_file(PLAIN_LIBRARY_PATH, foreign.Path("plain.so"));

  PluginLoader loader;
  ASSERT_TRUE(loader.LoadPlugin(SAMPLE_PLUGIN_PATH));
  testing::internal::CaptureStderr();
  for (const auto* pDir : {&empty, &garbage, &foreign}) {
    EXPECT_EQ(loader.Load(pDir->Path().c_str()), 0u);
  }
  EXPECT_FALSE(loader.LoadPlugin(""));
  // The empty directory prints nothing; text.so fails to load, and plain.so loads but has no
  // ListEncoding.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(testing::StartsWith("Load library error " + garbage.Path("text.so")),
                             testing::HasSubstr("Load function error ListEncoding, ")));
  // One library: the sample, since the failed ones were not kept.
  EXPECT_EQ(loader.UnLoad(), 1u);
  EXPECT_EQ(loader.UnLoad(), 0u);
}

}  // namespace
