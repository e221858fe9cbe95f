/*
 * Decodes the streets of a road, or just its areas, with the house numbers along each street. Load
 * reads the code tables from the common data, and Parse uses them to walk through a record: a
 * flag, the side kind, the counts for each kind of name, and then each street with its stretches.
 * With a null record Parse reads exactly the same fields and stores nothing, which gives the size.
 * The last three methods decode single fields straight from a buffer at a bit offset.
 */
#include "plugin/rf_attr/street_address_encoding.h"

#include "utility/codec/var_int.h"

namespace {

// Which ids are stored, for the areas or for every street of a record.
enum SideKind : uint32_t { kSameOnBothSides, kLeftOnly, kRightOnly, kLeftThenRight };

constexpr uint32_t kSideKindBits = 2;
constexpr uint32_t kFormatBits = 2;
constexpr uint32_t kSchemeBits = 3;
constexpr uint32_t kMinStretchBits = kFormatBits + kBitsPerByte;
constexpr uint32_t kMaxStreets = UINT8_MAX;

struct CommonHeader {
  uint32_t m_nCountBytes;
  uint32_t m_nRangeLengthBytes;
  uint32_t m_nRightOffsetBytes;
  uint32_t m_nStreetIdBytes;
  uint32_t m_nAdminIdBytes;
  uint32_t m_nStretchCountBits;
};
// The header is read as one value, so its six 32-bit fields must lie without gaps.
static_assert(sizeof(CommonHeader) == 24);

using NumberText = std::array<char, HouseNumberRange::kMaxLength + 1>;

SideIds ReadSideIds(RecordCursor& in, const CodeTable<FeatIdDecoder>& ids, uint32_t nKind) {
  // Every side kind stores at least one id; only kLeftThenRight, the default case below, stores a
  // second.
  const FeatureId first = ids->Read(in, in.Feature());
  switch (nKind) {
    case kSameOnBothSides:
      return {first, first};
    case kLeftOnly:
      return {first, FeatureId()};
    case kRightOnly:
      return {FeatureId(), first};
    default:
      return {first, ids->Read(in, in.Feature())};
  }
}

VESK_HOUSE_NUMBER_SCHEME ReadScheme(BitCursor& in) {
  const uint32_t nScheme = in.Bits(kSchemeBits);
  // Three bits can hold more values than there are schemes, so anything above kSchemeMixed fails
  // the record.
  if (nScheme > kSchemeMixed) in.Fail();
  return static_cast<VESK_HOUSE_NUMBER_SCHEME>(nScheme);
}

NumberText ReadNumberText(BitCursor& in) {
  NumberText text{};
  // The array has room for the longest number and its terminator. If no zero byte turns up within
  // it, the text is too long and the record fails.
  for (char& c : text) {
    c = static_cast<char>(in.U8());
    if (c == '\0') return text;
  }
  in.Fail();
  return {};
}

HouseNumberRange ReadTextRange(BitCursor& in, VESK_HOUSE_NUMBER_SCHEME eScheme) {
  const NumberText from = ReadNumberText(in);
  const NumberText to = ReadNumberText(in);
  // A range has both ends or neither: two empty texts mean that this side has no numbers, while
  // one empty text is an error.
  if ((from[0] == '\0') != (to[0] == '\0')) in.Fail();
  return from[0] == '\0' ? HouseNumberRange() : HouseNumberRange(from.data(), to.data(), eScheme);
}

// Offsets may be negative, and the sums wrap.
uint32_t ReadOffsetFrom(uint32_t nBase, BitCursor& in, const CodeTable<GroupDecoder>& offsets) {
  // An offset of -2 becomes 4294967294, and added to a base of 10 it wraps round to 8.
  return nBase + static_cast<uint32_t>(offsets->Read(in));
}

}  // namespace

void StreetAddressRecord::Clear() {
  m_bHasStreets = true;
  m_areaIds = {};
  m_anCounts = {};
  // m_vStreets is left as it is, so that AddStreet can use its entries again. The number of valid
  // streets is therefore the size of m_vStreetIds.
  m_vStreetIds.clear();
}

StreetAddressEx& StreetAddressRecord::AddStreet(SideIds ids) {
  // Grows the list only when every entry is in use. With 3 entries left over and 1 id present, the
  // new street takes entry 1.
  if (m_vStreets.size() == m_vStreetIds.size()) m_vStreets.emplace_back();
  StreetAddressEx& street = m_vStreets[m_vStreetIds.size()];
  // A reused entry still holds the house numbers of an earlier record.
  street.Clear();
  m_vStreetIds.push_back(ids);
  return street;
}

int StreetAddressEncoding::Load(CommonDataReader& in) {
  const auto header = in.Value<CommonHeader>();
  // The width is used for a bit field in every street, so a width beyond what the cursor can read
  // is refused here.
  if (header.m_nStretchCountBits > kMaxFieldBits) in.Fail();
  m_nStretchCountBits = header.m_nStretchCountBits;
  // The tables follow one another in the order of their sizes in the header, and each load must
  // start where the one before it ended.
  m_counts.LoadUnlessEmpty(in, header.m_nCountBytes);
  m_rangeLengths.LoadUnlessEmpty(in, header.m_nRangeLengthBytes);
  m_rightOffsets.LoadUnlessEmpty(in, header.m_nRightOffsetBytes);
  m_streetIds.LoadUnlessEmpty(in, header.m_nStreetIdBytes);
  m_adminIds.LoadUnlessEmpty(in, header.m_nAdminIdBytes);
  return in.BytesRead();
}

int StreetAddressEncoding::Parse(RecordCursor& in, StreetAddressRecord* pRecord) const {
  const bool bHasStreets = in.Flag();
  const uint32_t nSideKind = in.Bits(kSideKindBits);
  if (pRecord) pRecord->m_bHasStreets = bHasStreets;
  // A road without streets stores the ids of its areas instead, and the record ends there.
  if (!bHasStreets) {
    const SideIds areaIds = ReadSideIds(in, m_adminIds, nSideKind);
    if (pRecord) pRecord->m_areaIds = areaIds;
    return in.BitsRead();
  }

  // One side kind holds for all streets of the record, which is why it is read before the loop.
  for (uint32_t nLeft = ReadStreetCounts(in, pRecord); nLeft > 0 && in.Ok(); --nLeft) {
    const SideIds streetIds = ReadSideIds(in, m_streetIds, nSideKind);
    ReadStretches(in, pRecord ? &pRecord->AddStreet(streetIds) : nullptr);
  }
  return in.BitsRead();
}

// Gives the number of streets stored, the sum of the counts in 8 bits. Only a value needs a sum
// that does not wrap, for it hands out the streets of each kind after those of the kinds before.
uint32_t StreetAddressEncoding::ReadStreetCounts(BitCursor& in,
                                                 StreetAddressRecord* pRecord) const {
  uint32_t nStreets = 0;
  for (size_t nKind = 0; nKind < StreetAddressRecord::kNameKinds; ++nKind) {
    const auto nCount = static_cast<uint8_t>(m_counts->Read(in));
    if (pRecord) pRecord->m_anCounts[nKind] = nCount;
    nStreets += nCount;
  }
  // Counts of 200 and 100 add up to 300, which the 8-bit result would turn into 44 while the kinds
  // still claim 300 streets.
  if (pRecord && nStreets > kMaxStreets) in.Fail();
  return static_cast<uint8_t>(nStreets);
}

void StreetAddressEncoding::ReadStretches(BitCursor& in, StreetAddressEx* pStreet) const {
  // Testing the cursor in the loop ends it at the first error, whatever the count still promises.
  for (uint32_t nLeft = in.Count(m_nStretchCountBits, kMinStretchBits); nLeft > 0 && in.Ok();
       --nLeft) {
    const uint32_t nFormat = in.Bits(kFormatBits);
    // The braces make the left scheme be read before the right one. Without stored schemes both
    // sides get the default.
    const Schemes schemes = StoresSchemes() ? Schemes{ReadScheme(in), ReadScheme(in)} : Schemes{};
    if (nFormat == kTextNumbers) {
      ReadTextRanges(in, schemes, pStreet);
    } else {
      ReadNumericRanges(in, nFormat, schemes, pStreet);
    }
  }
}

void StreetAddressEncoding::ReadTextRanges(BitCursor& in, Schemes schemes,
                                           StreetAddressEx* pStreet) {
  HouseNumberInfo info;
  // Both sides are always stored in the text form, the missing one as two empty texts.
  info.SetHouseNumberLeft(ReadTextRange(in, schemes.m_eLeft));
  info.SetHouseNumberRight(ReadTextRange(in, schemes.m_eRight));
  if (pStreet) pStreet->AddHouseNumber(info);
}

void StreetAddressEncoding::ReadNumericRanges(BitCursor& in, uint32_t nFormat, Schemes schemes,
                                              StreetAddressEx* pStreet) const {
  const uint32_t nFrom = VarUInt32::Read(in);
  const uint32_t nTo = ReadOffsetFrom(nFrom, in, m_rangeLengths);
  const bool bBoth = nFormat == kBothNumbers;
  // The right side is stored relative to the left. From 10 with a length of 8 gives 10 to 18, and
  // right offsets of 1 and 1 give 11 to 19. With a single side no right offsets are stored, and
  // that side takes the first pair whether it is left or right.
  const uint32_t nRightFrom = bBoth ? ReadOffsetFrom(nFrom, in, m_rightOffsets) : nFrom;
  const uint32_t nRightTo = bBoth ? ReadOffsetFrom(nTo, in, m_rightOffsets) : nTo;
  // All fields have been consumed by now, so a measuring pass stops at the same bit as a decoding
  // one.
  if (!pStreet) return;

  HouseNumberInfo info;
  if (nFormat & kLeftNumbers) info.SetHouseNumberLeft({nFrom, nTo, schemes.m_eLeft});
  if (nFormat & kRightNumbers) info.SetHouseNumberRight({nRightFrom, nRightTo, schemes.m_eRight});
  pStreet->AddHouseNumber(info);
}

size_t StreetAddressEncoding::GetAddressNumber(const BYTE* pBuf, uint32_t nBitOffset,
                                               uint8_t& nCount) const {
  // Decodes into an int and keeps the low 8 bits, just as ReadStreetCounts does.
  int nValue = 0;
  const size_t nBits = m_counts->FromBits(pBuf, nBitOffset, nValue);
  nCount = static_cast<uint8_t>(nValue);
  return nBits;
}

size_t StreetAddressEncoding::GetRangeValue(const BYTE* pBuf, uint32_t nBitOffset, int& nValue,
                                            bool bRight) const {
  nValue = 0;
  return (bRight ? m_rightOffsets : m_rangeLengths)->FromBits(pBuf, nBitOffset, nValue);
}

size_t StreetAddressEncoding::GetFeatureID(const BYTE* pBuf, uint32_t nBitOffset,
                                           FeatureId reference, FeatureId& id,
                                           IDCoderType eCoder) const {
  // Any coder other than kAdminIdCoder selects the street ids.
  const auto& ids = eCoder == kAdminIdCoder ? m_adminIds : m_streetIds;
  return ids->FromBits(pBuf, nBitOffset, reference, id);
}
