/*
 * Checks the lookup of pinyin readings, homophone keys and initials for Chinese characters, and
 * the building of search strings from those initials. The fixture writes two small files, and a
 * PinyinUtil loads them: one holds 16-bit keys by code point, the other a line of readings per
 * character. The last test covers the shared instance, whose file names are static state.
 */
#include "utility/pinyin/pinyin_util.h"

#include <gtest/gtest.h>

#include "support/common/temp_dir.h"

namespace {

using Texts = std::vector<std::string>;
using Letters = std::vector<char>;

class Pinyin : public testing::Test {
 protected:
  // The order of the members matters: the directory must exist before the files are written, and
  // both files before m_pinyin loads them.
  const test::TempDir m_dir;
  // Low byte first, the keys are 0x1234 for U+4E00, 0xFFFF (no key) for U+4E01 and 7 for U+4E02.
  // The odd last byte makes no key.
  const std::string m_strHomophones = m_dir.Write("keys", {0x34, 0x12, 0xFF, 0xFF, 7, 0, 9});
  const std::string m_strReadings = m_dir.WriteText("readings",
                                                    "\xEF\xBB\xBF中 zhong|zhang \t\n"
                                                    "\nx\n一\n丁|\n"
                                                    "行 old\n"
                                                    "行 xing|hang|\n"
                                                    "乐\tle||yue");
  const PinyinUtil m_pinyin{m_strHomophones, m_strReadings};
};

TEST_F(Pinyin, ReadsTheReadingsOfEachLine) {
  EXPECT_EQ(*m_pinyin.get_pinyin(u'中'), (Texts{"zhong", "zhang"}));
  // The later line for a character replaces the earlier one, and a bar at the end adds no reading,
  // though an empty one between two bars is kept.
  EXPECT_EQ(*m_pinyin.get_pinyin(u'行'), (Texts{"xing", "hang"}));
  EXPECT_EQ(*m_pinyin.get_pinyin(u'乐'), (Texts{"le", "", "yue"}));
  EXPECT_EQ(*m_pinyin.getFirstPinyin(u'行'), "xing");
  EXPECT_EQ(m_pinyin.get_pinyin(u'一'), nullptr);
  EXPECT_EQ(m_pinyin.getFirstPinyin(u'丁'), nullptr);
}

TEST_F(Pinyin, GivesTheHomophoneKeysThatTheFileHas) {
  EXPECT_EQ(m_pinyin.getHomophone(PointerWord{"一", 3}), 0x1234);
  EXPECT_EQ(m_pinyin.getHomophone(0x4E02), 7);
  for (const uint16_t nCodePoint : {0x4DFF, 0x4E01, 0x4E03, 0x9FA6}) {
    EXPECT_EQ(m_pinyin.getHomophone(nCodePoint), kNoHomophone);
  }
  // Two bytes are not the whole of this three-byte character.
  EXPECT_EQ(m_pinyin.getHomophone(PointerWord{"一", 2}), kNoHomophone);
}

TEST_F(Pinyin, AppendsAsciiInitialsAndReplacesForOthers) {
  const std::pair<std::string, Letters> cases[] = {
      {"中", {'z'}},     {"乐", {'l', 'y'}}, {"b", {'?', 'b'}}, {"9", {'?', '9', 'j'}},
      {" ", {'?', ' '}}, {"-", {}},          {"é", {}},         {"国", {}}};
  // Initials that repeat are given once, so zhong and zhang yield one z, and the empty reading
  // yields none. A digit gives itself and the initial of its reading.
  for (const auto& [strCharacter, vExpected] : cases) {
    Letters vInitials = {'?'}, vInPlace = {'?'};
    m_pinyin.getFirstChars(strCharacter, vInitials);
    EXPECT_EQ(vInitials, vExpected) << strCharacter;
    const PointerWord word = {strCharacter.data(), static_cast<uint8_t>(strCharacter.size())};
    m_pinyin.getFirstChars(word, vInPlace);
    // A space is where the two overloads differ: this one clears the list.
    EXPECT_EQ(vInPlace, strCharacter == " " ? Letters{} : vExpected) << strCharacter;
  }
}

TEST_F(Pinyin, CombinesInitials) {
  // The first character varies fastest, and the count is the product of the initials: 2 * 1 * 2 =
  // 4. Marks and characters without a reading are skipped, a cut character at the end is dropped,
  // but é fails the whole text.
  const struct {
    std::string strText;
    int nResult;
    Texts vStrings;
  } cases[] = {{"行中乐", 4, {"XZL", "HZL", "XZY", "HZY"}},
               {"a-1", 2, {"A1", "AY"}},
               {"a b\xE4", 1, {"A B"}},
               {"", 0, {}},
               {"国.", 0, {}},
               {"aé", -1, {}}};
  for (const auto& c : cases) {
    Texts vStrings = {"old"};
    EXPECT_EQ(m_pinyin.GetPinyiStrings(c.strText, vStrings), c.nResult) << c.strText;
    EXPECT_EQ(vStrings, c.vStrings);
  }

  Texts vStrings;
  // Each 0 has two initials, which would make 2 to the power of 64 strings, so the limit must act
  // while they are built.
  m_pinyin.GetPinyiStrings(std::string(64, '0'), vStrings);
  ASSERT_EQ(vStrings.size(), PinyinUtil::kMaxPinyinStrings);
  EXPECT_EQ(vStrings[1], "L" + std::string(63, '0'));
}

TEST_F(Pinyin, KnowsNoChineseWithoutItsFiles) {
  const PinyinUtil missing(m_dir.Path("none"), m_dir.Path());
  Texts vStrings;
  EXPECT_EQ(missing.GetPinyiStrings("中", vStrings), 0);
  EXPECT_EQ(missing.getHomophone(u'一'), kNoHomophone);
}

TEST_F(Pinyin, TheInstanceUsesTheFilesNamedBeforeItsFirstUse) {
  // A null name leaves the other file's setting alone. Both calls must come before the first
  // GetInstance in the process, so no earlier test may use the instance.
  PinyinUtil::SetPinyinUtilParam(m_strHomophones.c_str(), nullptr);
  PinyinUtil::SetPinyinUtilParam(nullptr, m_strReadings.c_str());
  EXPECT_EQ(PinyinUtil::GetInstance()->getHomophone(u'一'), 0x1234);
  PinyinUtil::SetPinyinUtilParam("none", "none");
  EXPECT_NE(PinyinUtil::GetInstance()->get_pinyin(u'中'), nullptr);
}

}  // namespace
