/*
 * Writes a small XML document to a temporary folder, loads it before each test, and checks what
 * handles, typed settings and overrides report. Dotted paths lead down from the root element, and
 * a search without a match gives an empty handle instead of an error. Load replaces what the
 * object held, so tests reload in place; the plugin list is parsed from a handle into the loaded
 * document.
 */
#include "config/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>

#include "config/attr_mgr_setting.h"
#include "support/common/deadline.h"
#include "support/common/temp_dir.h"

namespace {

constexpr char kEnvironment[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<VeskEnv list="a,,b c," empty="" on="TRUE" off="False" maybe="yes" count="12abc" word="abc"
         huge="99999999999" ratio="-2.5e1x">
  <!-- plugins -->
  <AttrMgr path="first"><Deep/></AttrMgr>
  <Other/>
  <AttrMgr path="second"><Hidden/></AttrMgr>
</VeskEnv>)";

class ConfigFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_file.Load(m_strPath)); }

  // Stands first because the next member's initializer writes into this folder.
  test::TempDir m_dir;
  std::string m_strPath = m_dir.WriteText("env.xml", kEnvironment);
  VeskConfigFile m_file;
};

TEST_F(ConfigFileTest, GivesAPathToTheFirstOfLikeNamedSiblingsOnly) {
  const VeskConfigHandle first = m_file.GetConfigHandle("VeskEnv.AttrMgr");
  EXPECT_STREQ(first.GetSetting("path"), "first");
  EXPECT_EQ(m_file.GetConfigHandle("VeskEnv").GetChildHandle(), first);
  EXPECT_STREQ(first.GetSiblingHandle().GetName(), "Other");
  EXPECT_STREQ(m_file.GetConfigHandle("VeskEnv.AttrMgr.Deep").GetName(), "Deep");
  EXPECT_TRUE(m_file.GetConfigHandle("VeskEnv.AttrMgr.Hidden").IsEmpty());
  // Hidden sits in the second AttrMgr, which a path cannot name; stepping to the sibling by name
  // passes over Other and reaches it.
  EXPECT_FALSE(first.GetSiblingHandle("AttrMgr").GetChildHandle("Hidden").IsEmpty());
  EXPECT_STREQ(first.GetChildHandle("None").GetChildHandle().GetSiblingHandle().GetName(), nullptr);
}

TEST_F(ConfigFileTest, FindsElementsFromAnyNodeOfTheDocument) {
  const VeskXmlHandle other = m_file.GetConfigHandle("VeskEnv.Other").ToXmlHandle();
  EXPECT_EQ(VeskConfigHandle(other.GetHandle("VeskEnv.AttrMgr").ToElement()),
            m_file.GetConfigHandle("VeskEnv.AttrMgr"));
  // The search starts at the document whichever node it is called on, so AttrMgr without its root
  // finds nothing, and neither does a path with an empty last step.
  for (const char* szPath : {"AttrMgr", "VeskEnv.None.Deep", "VeskEnv.", ""}) {
    EXPECT_TRUE(other.GetHandle(szPath).IsEmpty()) << szPath;
  }
  EXPECT_TRUE(other.GetHandle(nullptr).IsEmpty());
  EXPECT_TRUE(VeskXmlHandle().GetHandle("VeskEnv").IsEmpty());
}

TEST_F(ConfigFileTest, ConvertsSettingsAndLeavesDefaultsAlone) {
  // The value is passed by copy, so each call starts from its own default and shows whether
  // FindSetting wrote to it.
  const auto Expect = [&](const char* szName, auto value, bool bFound, decltype(value) expected) {
    EXPECT_EQ(m_file.FindSetting("VeskEnv", szName, value), bFound) << szName;
    EXPECT_EQ(value, expected) << szName;
  };
  Expect("count", 7, true, 12);
  Expect("word", 7, true, 0);
  Expect("huge", 7, true, INT_MAX);
  // Empty text leaves a number's default in place, yet counts as a found list without items below.
  Expect("empty", 7, false, 7);
  Expect("ratio", 1.5, true, -25.0);
  Expect("missing", 1.5, false, 1.5);
  Expect("on", false, true, true);
  Expect("off", true, true, false);
  Expect("maybe", true, false, true);
  const std::vector<std::string> vDefault = {"default"};
  Expect("list", vDefault, true, {"a", "", "b c", ""});
  Expect("empty", vDefault, true, {});
  Expect("missing", vDefault, false, vDefault);
}

TEST_F(ConfigFileTest, AppliesOverridesUpToTheFirstThatFails) {
  // The last dot parts the element's path from the attribute's name; the key without a dot becomes
  // an attribute of that name on VeskEnv.
  ASSERT_TRUE(m_file.Load(m_strPath, {{"VeskEnv.AttrMgr.path", "mine"}, {"VeskEnv", "bare"}}));
  EXPECT_STREQ(m_file.FindSetting("VeskEnv.AttrMgr", "path"), "mine");
  EXPECT_STREQ(m_file.FindSetting("VeskEnv", "VeskEnv"), "bare");

  // The first override is applied, None matches no element, and the third is not reached. The
  // document stays loaded, unlike after a file that cannot be read.
  EXPECT_FALSE(
      m_file.Load(m_strPath, {{"VeskEnv.a", "1"}, {"VeskEnv.None.b", "2"}, {"VeskEnv.c", "3"}}));
  EXPECT_STREQ(m_file.FindSetting("VeskEnv", "a"), "1");
  EXPECT_STREQ(m_file.FindSetting("VeskEnv", "c"), nullptr);
  EXPECT_FALSE(m_file.UpdateSetting("VeskEnv", "", "nameless"));
}

TEST_F(ConfigFileTest, HoldsNothingAfterAFailedLoad) {
  ASSERT_EQ(mkfifo(m_dir.Path("pipe").c_str(), 0600), 0);
  const test::PipeDeadline deadline;
  for (const std::string& strPath :
       {std::string(), m_dir.Path(), m_dir.Path("missing"), m_dir.Path("pipe"),
        m_dir.WriteText("empty", ""), m_dir.WriteText("cut", "<VeskEnv><A>"),
        m_dir.WriteText("rootless", "<!-- none -->")}) {
    // Good content goes in first, so the empty handle below must result from the failed load.
    ASSERT_TRUE(m_file.Load(m_strPath));
    EXPECT_FALSE(m_file.Load(strPath)) << strPath;
    EXPECT_TRUE(m_file.GetConfigHandle("VeskEnv").IsEmpty()) << strPath;
  }
}

TEST_F(ConfigFileTest, ListsPluginDirectoriesUpToTheFirstWithoutAPath) {
  AttrMgrSetting setting;
  ASSERT_TRUE(setting.Parse(m_file.GetConfigHandle("VeskEnv.AttrMgr")));
  ASSERT_EQ(setting.GetPluginPathCount(), 2u);
  EXPECT_STREQ(setting.GetPluginPath(1), "second");

  // The new list replaces the two earlier paths and keeps "a", although Parse fails at the second
  // element.
  ASSERT_TRUE(m_file.Load(m_dir.WriteText("f", R"(<E><AttrMgr path="a"/><AttrMgr/></E>)")));
  EXPECT_FALSE(setting.Parse(m_file.GetConfigHandle("E.AttrMgr")));
  EXPECT_EQ(setting.GetPluginPathCount(), 1u);
  EXPECT_FALSE(setting.Parse(VeskConfigHandle()));
}

}  // namespace
