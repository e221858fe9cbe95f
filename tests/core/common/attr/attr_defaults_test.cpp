/*
 * Tests the behaviour that AttrValue and AttrImplBase give to classes that don't override it:
 * comparing a value with its stored text, and copying a stored value as a run of bits. TextValue
 * supplies the text through ToKiv, and FixedWidthCodec supplies the width.
 */
#include <gtest/gtest.h>

#include "common/attr/attr_value.h"
#include "common/stream/text_output_stream.h"
#include "common/stream/vesk_memory_file.h"
#include "support/common/bytes.h"
#include "support/sample_plugin/fixed_width_codec.h"

namespace {

// A value that is nothing but its escaped text form.
class TextValue : public AttrValue {
 public:
  explicit TextValue(const char* szEscaped) : m_szEscaped(szEscaped) {}

  const char* TypeName() const override { return "Text"; }
  bool FromKiv(const BYTE*, uint32_t) override { return false; }
  bool ToKiv(OutputStream* pOut) const override { return pOut->WriteString(m_szEscaped) >= 0; }
  int FromVesk(FeatureId, const BYTE*, FilePosition, uint32_t) override { return -1; }
  int ToVesk(OutputStream*) const override { return -1; }
  VESK_RESULT_CODE FromFeature(FeatureId) override { return VESK_NOT_SUPPORTED; }
  int GetRelevance(const char*) const override { return -1; }

 private:
  // Borrowed: the text has to outlive the value.
  const char* m_szEscaped;
};

TEST(AttrValue, ComparesItsTextWithoutEscapes) {
  // The escape \2 stands for '=', so the escaped text matches "a=b" but not its own spelling. An
  // unknown escape such as \9 and an empty text do not match even themselves.
  const struct {
    const char* szOwn;
    std::string strOther;
    bool bEqual;
  } cases[] = {{"a\\2b", "a=b", true},
               {"a\\2b", "a\\2b", false},
               {"ab", "a", false},
               {"a\\9", "a\\9", false},
               {"", "", false}};
  for (const auto& c : cases) {
    const auto* pOther = reinterpret_cast<const BYTE*>(c.strOther.c_str());
    EXPECT_EQ(TextValue(c.szOwn).EqualToKiv(pOther, c.strOther.size()), c.bEqual) << c.szOwn;
  }
}

TEST(AttrImplBase, CopiesAsManyBitsAsTheValueMeasures) {
  const BYTE stored[] = {0xA8, 0xFF};
  VeskMemoryFile out;
  EXPECT_EQ(test::FixedWidthCodec(0).CopyValue(&out, stored, 3), 0);
  EXPECT_EQ(test::FixedWidthCodec(-1).CopyValue(&out, stored, 3), -1);
  test::FixedWidthCodec codec(10);
  // Starts at bit 3, lowest bit first: 0xA8 without its low three bits leaves 0x15 in five bits,
  // and 0xFF adds five ones above them. The ten bits 0x3F5 are stored as F5 03, and ByteAlign
  // fills the six left over.
  EXPECT_EQ(codec.CopyValue(&out, stored, 3), 10);
  EXPECT_EQ(out.ByteAlign(), 6u);
  EXPECT_EQ(test::Bytes(out.GetData(), out.GetData() + out.GetDataLength()),
            (test::Bytes{0xF5, 0x03}));

  TextOutputStream refusing;
  EXPECT_EQ(codec.CopyValue(&refusing, stored, 3), -1);
  EXPECT_EQ(codec.CopyValue(nullptr, stored, 3), -1);
  EXPECT_EQ(codec.CopyValue(&out, nullptr, 3), -1);
}

}  // namespace
