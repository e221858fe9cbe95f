/*
 * Reads phone numbers whose count field has a width taken from the common data, and works out that
 * width when the common data is written. AddToCommonData must have seen the values before
 * WriteCommonData runs, because the width follows from the largest count among them. Each number
 * is either packed digits or, behind a mark, a text.
 */
#include "plugin/pf_attr/phone_number_v2_impl.h"

#include "common/stream/record_writer.h"
#include "utility/codec/vstring.h"

namespace {

constexpr int32_t kNoNumbers = -1;
constexpr uint32_t kMarkBits = 4;
constexpr uint32_t kTextMark = 0xF;
constexpr uint32_t kMinNumberBits = kMarkBits + kBitsPerByte;

int32_t CountBitsFor(int nLargestCount) {
  // The width has two special values: -1 when no value held a number, and 0 when no value held
  // more than one, in which case no count is stored and ParseCount supplies 1.
  if (nLargestCount == 0) return kNoNumbers;
  return nLargestCount == 1 ? 0 : static_cast<int32_t>(SignificantBits(nLargestCount));
}

void ParseNumber(BitCursor& in, std::string* pNumber) {
  // Peeks through a copy of the cursor, because ParsePackedDigits must still start at these four
  // bits; only the text form skips them.
  if (BitCursor(in).Bits(kMarkBits) != kTextMark) {
    ParsePackedDigits(in, pNumber);
    return;
  }
  in.Skip(kMarkBits);
  if (pNumber) {
    VString::Read(in, *pNumber);
  } else {
    VString::Skip(in);
  }
}

}  // namespace

int PhoneNumberV2Impl::Load(CommonDataReader& in) {
  const auto nCountBits = in.Value<int32_t>();
  // The comparison is signed, so that the -1 written by CountBitsFor passes.
  if (!in.Ok() || nCountBits > int{kMaxFieldBits}) return in.Fail();
  m_nCountBits = nCountBits;
  return in.BytesRead();
}

bool PhoneNumberV2Impl::AddToCommonData(VeskReader*, FeatureId, AttrValue* pValue) {
  if (const auto* pNumbers = dynamic_cast<const AttrPhoneNumber*>(pValue)) {
    m_nLargestCount = std::max(m_nLargestCount, pNumbers->GetPhoneNumber(nullptr));
  }
  return true;
}

int PhoneNumberV2Impl::WriteCommonData(OutputStream* pOut) {
  return std::max(RecordWriter(pOut).Align().I32(CountBitsFor(m_nLargestCount)).BytesWritten(), 0);
}

uint32_t PhoneNumberV2Impl::ParseCount(BitCursor& in) const {
  if (!HasNumbers()) return 0;
  return m_nCountBits == 0 ? 1 : in.Count(m_nCountBits, kMinNumberBits);
}

// Without numbers a value has no size, so that the attributes behind it cannot be found either.
int PhoneNumberV2Impl::Measure(RecordCursor& in) const {
  if (!HasNumbers()) return in.Fail();
  for (uint32_t nLeft = ParseCount(in); nLeft > 0; --nLeft) ParseNumber(in, nullptr);
  return in.BitsRead();
}

int PhoneNumberV2::Decode(RecordCursor& in) {
  return m_plugin.HasNumbers() ? DecodeNumbers(in, m_plugin.ParseCount(in), ParseNumber) : -1;
}
