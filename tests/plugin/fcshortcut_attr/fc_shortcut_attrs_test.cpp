#include <gtest/gtest.h>

#include "common/stream/vesk_memory_file.h"
#include "common/time/time_point.h"
#include "plugin/fcshortcut_attr/fc_shortcut_attr_impl.h"
#include "plugin/fcshortcut_attr_compression/fc_shortcut_attr_ex_impl.h"
#include "support/common/period_writer.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/route_answers.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

// One shortcut with every field, assembled by hand in both forms.
class FullShortcut : public testing::Test {
 protected:
  static constexpr FeatureId kOwn{0, 0};
  static constexpr uint32_t kPlainWord = 0x06B7'F11E;
  static constexpr uint32_t kCompressedWord = 0x67FE'2C1E;

  std::string Answers() const {
    return "class 4, type 0/12, category 255, speed 30, flow 1, side 2, through, toll, hov, "
           "unpaved\n"
           "length 500, highway 400, bridge 30, tunnel 20, down 3.33+, count 6\n"
           "first: at -1 2, next 1.3+, angle 90, grade 7, up 4.44+, restriction 8, restriction c\n"
           "last: at 3 -4, next 2.4-, angle 270, grade 8, up 4.44-, restriction 80000005\n"
           "time: offset -5, shift 1, daylight bytes 1, rule 1 bytes " +
           std::to_string(m_period.size()) + "\n";
  }

  static Bytes PlainTable() { return BitWriter().U32(2).U32(0).U32(kPlainWord).Data(); }

  BitWriter PlainRecord() const {
    BitWriter out;
    out.Align().U32(1).Bits(0b011111, 6).Bits(90, 10).Bits(270, 10).Bits(0b11, 6);
    out.U16(1).U16(2).U32(500).U32(3).U32(4).U32(6).U32(0).EdgeId({{3, 33}, 1});
    out.U8(0x21).U32(0x80000005).U32(0x08).U32(0x0C);
    out.U32(1).I32(-5).I32(1).Sized({0xAA}).U32(1).Sized(m_period);
    out.U16(7).U16(8).U8(5).Id({4, 44}).U32(400).U32(30).U32(20);
    return out.I32(-1).I32(2).I32(3).I32(-4);
  }

  Bytes CompressedTables() const {
    const Bytes tables[] = {m_words.Table(),     m_connected.Table(), m_upLinks.Table(),
                            m_downLinks.Table(), m_lengths.Table(),   m_counts.Table()};
    BitWriter out;
    for (const Bytes& table : tables) out.U32(table.size());
    for (const Bytes& table : tables) out.Append(table);
    BitWriter times = BitWriter().U32(2).U32(2).U32(0).U32(m_period.size()).U32(0).U32(9);
    return out.Sized(times.Append(m_period).I32(-5).I32(1).U8(0xAA).Data()).Data();
  }

  BitWriter CompressedRecord() const {
    BitWriter out;
    m_words.Write(out.Align(), kCompressedWord).Flag(true).Bits(2, 2).Flag(true);
    m_connected.Write(out.Flag(true), kOwn, {1, 3});
    m_connected.Write(out.Flag(false), kOwn, {2, 4});
    for (const int32_t nLength : {500, 400, 30, 20}) m_lengths.Write(out, nLength);
    m_counts.Write(out, 6).U8(0x21).Align().U32(0x80000005).U32(0x08).U32(0x0C);
    out.Flag(true).U16(1).U16(1).U32(1).U16(1).U16(7).U16(8).Bits(16, 6).Bits(48, 6);
    m_upLinks.Write(out.Bits(5, 3), kOwn, {4, 44});
    return Finish(out);
  }

  // A record up to its length, with a word that is not in the table.
  BitWriter Escaped(uint32_t nWord) const {
    BitWriter out;
    return m_lengths.Write(m_words.WriteCatchAll(out.Align()).U32(nWord).Bits(0, 4), 20);
  }

  BitWriter Finish(BitWriter out) const {
    return m_downLinks.Write(out.Flag(true), kOwn, {3, 33}).I32(-1).I32(2).I32(3).I32(-4);
  }

  const Bytes m_period = Lasting("h7", "h2");
  const HuffmanWriter<uint32_t> m_words{{kCompressedWord, 7}, CatchAll::kYes};
  const FeatIdWriter m_connected{{{kOwn, {1, 3}}, {kOwn, {2, 4}}}};
  const FeatIdWriter m_upLinks{{{kOwn, {4, 44}}}};
  const FeatIdWriter m_downLinks{{{kOwn, {3, 33}}, {kOwn, {3, 900}}}};
  const GroupWriter m_lengths{{500, 400, 30, 20}};
  const GroupWriter m_counts{{6, 2}};
};

TEST_F(FullShortcut, GivesTheSameAnswersPlainAndCompressed) {
  EncodingCheck<FcShortcutAttrImpl> plain(PlainTable());
  EXPECT_EQ(RouteAnswers(plain.Decode(PlainRecord())), Answers());
  EXPECT_EQ(plain.Copy(PlainRecord()), PlainRecord().Data());

  EncodingCheck<FcShortcutAttrExImpl> compressed(CompressedTables());
  const BitWriter record = CompressedRecord();
  EXPECT_EQ(RouteAnswers(compressed.Decode(record)), Answers());
  EXPECT_EQ(compressed.GetPlugin().GetBitsize(record.Data().data(), 0),
            static_cast<int>(record.BitCount()));
}

TEST_F(FullShortcut, IsFilteredByTimeOnlyWhenCompressed) {
  EncodingCheck<FcShortcutAttrImpl> plainCheck(PlainTable());
  EncodingCheck<FcShortcutAttrExImpl> compressedCheck(CompressedTables());
  const RouteAttrsValue& plain = plainCheck.Decode(PlainRecord());
  const RouteAttrsValue& compressed = compressedCheck.Decode(CompressedRecord());
  for (const int nHour : {6, 8}) {
    const uint32_t nTime = TimePoint{2024, 1, 1, nHour}.ToSeconds();
    const Restriction* pFirst = nullptr;
    EXPECT_EQ(plain.GetRestrictions(&pFirst, true, nTime), 1u);
    EXPECT_EQ(compressed.GetRestrictions(&pFirst, true, nTime), nHour == 8 ? 0u : 1u);
  }
}

TEST_F(FullShortcut, LeavesNothingBehindInAPlainValue) {
  EncodingCheck<FcShortcutAttrImpl> check(PlainTable());
  fcShortcutAttrs& shortcut = check.Decode(PlainRecord());
  const Bytes bare(39 + 16 + 1);
  EXPECT_EQ(shortcut.FromVesk(kOwn, bare.data(), 0, 3), 5 + 55 * 8);
  EXPECT_EQ(RouteAnswers(shortcut),
            "type 4/1, category 255\ndown 0.0-\nfirst: at 0 0\nlast: at 0 0\n");
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(2).Append(bare)));
}

TEST_F(FullShortcut, IsWrittenAsItWasReadOnceItsWordIsInTheTable) {
  EncodingCheck<FcShortcutAttrImpl> check(PlainTable());
  fcShortcutAttrs& shortcut = check.NewValue();
  check.GetPlugin().AddToCommonData(nullptr, {}, &shortcut);
  VeskMemoryFile out;
  EXPECT_EQ(shortcut.ToVesk(&out), -1);

  ASSERT_GT(shortcut.FromVesk(kOwn, PlainRecord().Data().data(), 0, 0), 0);
  EXPECT_EQ(shortcut.ToVesk(&out), -1);
  check.GetPlugin().AddToCommonData(nullptr, {}, &shortcut);
  const Bytes written = ToVeskBytes(shortcut);
  ASSERT_EQ(shortcut.FromVesk(kOwn, written.data(), 0, 0), static_cast<int>(written.size() * 8));
  EXPECT_EQ(RouteAnswers(shortcut), Answers());
  const Bytes stored = PlainRecord().Data();
  EXPECT_EQ(Bytes(written.begin() + 4, written.end()), Bytes(stored.begin() + 4, stored.end()));
}

TEST_F(FullShortcut, CompressedRecordsMayEscapeTheirWordAndHideAList) {
  EncodingCheck<FcShortcutAttrExImpl> check(CompressedTables());
  const std::string strRest = "length 20, down 3.33+\nfirst: at -1 2\nlast: at 3 -4";
  EXPECT_EQ(RouteAnswers(check.Decode(Finish(Escaped(0x8800'0000)))),
            "type 4/4, category 255, ferry\n" + strRest + "\n");
  // The first end has a count, but the word announces only the last.
  const BitWriter record = Escaped(1 << 20).U8(0xFF).U8(1).U8(1).Align().U32(4).U32(8).Flag(false);
  EXPECT_EQ(RouteAnswers(check.Decode(Finish(record))),
            "type 4/1, category 255\n" + strRest + ", restriction 4\n");
}

TEST_F(FullShortcut, OnlyASuccessfulCompressedDecodingIsRemembered) {
  EncodingCheck<FcShortcutAttrExImpl> check(CompressedTables());
  FcShortcutAttrsEx& shortcut = check.NewValue();
  const Bytes unknownZone =
      Finish(Escaped(1 << 20).U8(0).Align().Flag(true).U16(1).U16(9).U32(1).U16(1)).Data();
  EXPECT_EQ(shortcut.FromVesk(kOwn, unknownZone.data(), 0, 0), -1);
  EXPECT_EQ(shortcut.FromVesk(kOwn, unknownZone.data(), 0, 0), -1);

  const int nBits = shortcut.FromVesk(kOwn, CompressedRecord().Data().data(), 0, 0);
  EXPECT_EQ(shortcut.FromVesk(kOwn, unknownZone.data(), 0, 0), nBits);
  EXPECT_EQ(RouteAnswers(shortcut), Answers());
}

TEST_F(FullShortcut, IsMeasuredEvenWhenItsTimeRulesAreUnknown) {
  EncodingCheck<FcShortcutAttrExImpl> check(CompressedTables());
  const BitWriter record =
      Finish(Escaped(1 << 20).U8(0).Align().Flag(true).U16(2).U16(9).Append(Bytes(12)));
  EXPECT_EQ(check.GetPlugin().BitSize(nullptr, kOwn, record.Data().data(), 0, 0),
            static_cast<int>(record.BitCount()));
}

TEST_F(FullShortcut, AnswersLikeANewValueOnceCleared) {
  const auto expectCleared = [](auto&& check, const BitWriter& record) {
    const std::string strBlank = RouteAnswers(check.NewValue());
    auto& shortcut = check.Decode(record);
    shortcut.Clear();
    EXPECT_EQ(RouteAnswers(shortcut), strBlank);
  };
  expectCleared(EncodingCheck<FcShortcutAttrImpl>(PlainTable()), PlainRecord());
  expectCleared(EncodingCheck<FcShortcutAttrExImpl>(CompressedTables()), CompressedRecord());
}

TEST(FcShortcutAttrsEx, NeedsAtLeastOneTable) {
  FcShortcutAttrExImpl plugin;
  EXPECT_EQ(LoadCommonData(plugin, BitWriter().Append(Bytes(24)).Sized(Bytes(8)).Data()), -1);
}

}  // namespace
}  // namespace test
