/*
 * Files names under three kinds of key, their characters, their sounds and the initials of their
 * readings, and queries them with a prefix that picks the kind: C, H or A. Block lays out the
 * three tables so that their keys follow one another, and the key enums repeat that numbering. The
 * fixture loads the sounds and readings once for the tests to share.
 */
#include <gtest/gtest.h>

#include "plugin/pf_attr/brand_name_v1_impl.h"
#include "self_filed_map.h"
#include "support/plugin/prefix_block_writer.h"
#include "utility/pinyin/pinyin_util.h"

namespace {

using namespace test;
using Entries = std::vector<PrefixEntry>;

constexpr uint16_t kXing = 7;
constexpr uint16_t kLe = 0x0109;

// Characters that share a bucket with a digit count as that digit, so each of interest has its own.
const Entries kCharacters = {{""},   {"3"},  {"4"},  {"a", 30}, {"一"}, {"三"}, {"上"}, {"乐"},
                             {"乔"}, {"叁"}, {"参"}, {"星"},    {"映"}, {"行"}, {"衍"}};

// The 15 entries of kCharacters take keys 0 to 14, so the sounds start at 15 and, after two of
// them, the initials at 17. Adding an entry to one table moves the keys of those behind it.
enum CharacterKey { kThree = 1, kLetters = 3, kSan = 5, kMusic = 7, kFinancialSan = 9, kWalk = 13 };
enum SoundKey { kXingSound = 15, kLeSound };
enum InitialsKey { kOtherInitials = 17, kH, kHl, kHy, kX, kXl, kXy };

Bytes Block(const Entries& vCharacters = kCharacters) {
  PrefixBlockWriter block(7);
  const uint32_t nCharacters = block.AddPrefixTable(vCharacters);
  // A sound is looked up by its two bytes, low byte first: 0x0109 becomes 9, 1.
  const uint32_t nSounds = block.AddPrefixTable({{{kXing, 0}}, {{kLe & 0xFF, kLe >> 8}}});
  const uint32_t nInitials =
      block.AddPrefixTable({{""}, {"h"}, {"hl"}, {"hy"}, {"x"}, {"xl"}, {"xy"}});
  return block.Finish(
      {static_cast<uint32_t>(vCharacters.size() + 1), 3, 8, nCharacters, nSounds, nInitials});
}

BitWriter Name(const std::string& strText) { return BitWriter().TerminatedText(strText); }

class BrandNameV1Test : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<uint16_t> vSounds(0x9FA5 - 0x4E00 + 1, kNoHomophone);
    vSounds[u'行' - 0x4E00] = vSounds[u'星' - 0x4E00] = kXing;
    vSounds[u'乐' - 0x4E00] = kLe;
    BitWriter sounds;
    for (const uint16_t nSound : vSounds) sounds.U16(nSound);

    const TempDir folder;
    PinyinUtil::SetPinyinUtilParam(
        folder.Write("sounds", sounds.Data()).c_str(),
        folder.WriteText("readings", "行 xing|hang\n乐 le|yue\n").c_str());
    // The instance is made here while folder, which holds both files, is still in scope.
    PinyinUtil::GetInstance();
  }
};

TEST_F(BrandNameV1Test, DecodesATextWithItsTag) {
  EncodingCheck<BrandNameV1Impl> check(Block());
  const BrandNameV1& brand = check.Decode(Name("Joe's:chi"));
  const SingleName* pName = nullptr;
  ASSERT_EQ(brand.GetON(&pName), 1u);
  EXPECT_EQ(pName->m_strName, "Joe's");
  EXPECT_EQ(pName->m_strLangTag, "chi");
  EXPECT_EQ(ToKivText(brand), "Joe's:chi");
  EXPECT_EQ(brand.GetRelevance(" Joe's:chi"), 100);
  EXPECT_EQ(brand.GetRelevance("Joes:chi"), 91);
  EXPECT_EQ(check.Copy(Name("")), Bytes{0});

  for (const size_t nTableOffsetField : {12, 16, 20}) {
    Bytes block = Block();
    std::fill_n(block.data() + nTableOffsetField, 4, 0);
    EXPECT_EQ(LoadCommonData(check.GetPlugin(), block), -1);
  }
}

TEST_F(BrandNameV1Test, IsFiledUnderCharactersSoundsAndInitials) {
  // Two readings for each of two characters give four initials: xl, xy, hl and hy. The digit 3
  // also gets kHy, the bucket from hy up to x, into which the s of san falls. Combining the
  // readings of 80 characters in full would take 2 to the 80th strings.
  const std::pair<std::string, Keys> cases[] = {
      {"行-乐", {kWalk, kXingSound, kMusic, kLeSound, kXl, kXy, kHl, kHy}},
      {"行", {kWalk, kXingSound, kX, kH}},
      {"3", {kThree, kFinancialSan, kSan, kOtherInitials, kHy}},
      {"三", {kThree, kFinancialSan, kSan}},
      {"X L\xC3", {kLetters, kXl}},
      {Repeated("行", 80), {kWalk, kXingSound, kXl, kX, kHl, kH}},
      {"", {}}};
  for (const auto& [strName, vKeys] : cases) {
    EXPECT_EQ(SelfFiledMap<BrandNameV1Impl>("Name", Block(), {Name(strName)}).KeysOf(0), vKeys)
        << strName;
  }
}

TEST_F(BrandNameV1Test, IsFoundByEachKindOfQuery) {
  SelfFiledMap<BrandNameV1Impl> map("Name", Block(), {Name("行乐"), Name("星"), Name("3")});
  EXPECT_EQ(map.Find("C:行"), Features{0});
  EXPECT_EQ(map.Find("C:三"), Features{2});
  EXPECT_EQ(map.Find("H:星"), (Features{0, 1}));
  EXPECT_EQ(map.Find("A:xy"), Features{0});

  // The initials xhl are looked up as the pairs xh and hl, and xh falls in the bucket of x. A
  // character query drops letters if it has other characters, and repeats count once.
  const std::pair<std::string, Keys> cases[] = {{"A:", {}},           {"A:x", {kX}},
                                                {"A:xhl", {kX, kHl}}, {"H:三 乐", {kLeSound}},
                                                {"C:a行行", {kWalk}}, {"C:a\xC3", {kLetters}}};
  for (const auto& [strQuery, vKeys] : cases) EXPECT_EQ(map.QueryKeys(strQuery), vKeys) << strQuery;
}

TEST_F(BrandNameV1Test, GivesUpAtTheLimitOfKeys) {
  // Yi syllables, which sort after all digits.
  Entries vCharacters = {{""}, {"3"}, {"4"}, {"三"}, {"叁"}};
  std::string strName;
  for (int i = 0; i < 999; ++i) {
    // The index fills the last two bytes of a three-byte UTF-8 character, six bits each.
    vCharacters.push_back(
        {{'\xEA', static_cast<char>(0x80 + i / 64), static_cast<char>(0x80 + i % 64)}});
    strName += vCharacters.back().m_strText;
  }
  SelfFiledMap<BrandNameV1Impl> map("Name", Block(vCharacters),
                                    {Name(strName), Name(strName + "3")});
  EXPECT_EQ(map.KeysOf(0).value().size(), 999u);
  // The added 3 takes the total past 999 keys, which fails the call and does not shorten the list.
  EXPECT_EQ(map.KeysOf(1), std::nullopt);
  EXPECT_EQ(map.QueryKeys("C:" + strName).value().size(), 999u);
  EXPECT_EQ(map.QueryKeys("C:3" + strName), std::nullopt);
}

}  // namespace
