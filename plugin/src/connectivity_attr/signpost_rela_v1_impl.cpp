/*
 * Decodes sign relationships into one text per list. Each relationship has a head and an index
 * into a table of masks, and its mask tells how many entries each of the five lists holds. `Load`
 * fills the mask table and then the text tables, which `Parse` uses to read relationships up to
 * the stated end of the value.
 */
#include "plugin/connectivity_attr/signpost_rela_v1_impl.h"

#include "common/kiv/kiv_symbol.h"

namespace {

// The order of the rows is the order in which entries are stored and in which masks are compared,
// so moving a row changes both.
const struct {
  SRMaskItem::Field m_eField;
  std::string SRInfo::*m_text;
  const char* m_szKey;
} kLists[] = {
    {SRMaskItem::kOfficialNames, &SRInfo::m_strOfficialNames, "%ON="},
    {SRMaskItem::kPlaceNames, &SRInfo::m_strPlaceNames, "%PN="},
    {SRMaskItem::kOtherDestinations, &SRInfo::m_strOtherDestinations, "%OD="},
    {SRMaskItem::kExitNumbers, &SRInfo::m_strExitNumbers, "%@X="},
    {SRMaskItem::kRouteNumbers, &SRInfo::m_strRouteNumbers, "%&R="},
};

std::string_view ReadDirectionSuffix(BitCursor& in) {
  constexpr uint32_t kDirectionBits = 2;
  constexpr const char* kSuffixes[] = {"//N", "//S", "//E", "//W"};
  // A clear flag means no direction and takes no further bits; after a set flag, the code 1 gives
  // "//S".
  return in.Flag() ? kSuffixes[in.Bits(kDirectionBits)] : "";
}

void AppendEntry(const char* szKey, const std::string& strEntry, std::string& strList) {
  if (!strList.empty()) strList += KivSymbol::DELIM_VERTICAL;
  // The length counts the bytes of the whole entry, suffix and language tag included: "I-5//N"
  // under "%&R=" becomes "%&R=6,I-5//N".
  strList.append(szKey).append(std::to_string(strEntry.size())).append(",").append(strEntry);
}

}  // namespace

bool SRMaskItem::operator<(SRMaskItem other) const {
  for (const auto& list : kLists) {
    if (Get(list.m_eField) != other.Get(list.m_eField)) {
      return Get(list.m_eField) < other.Get(list.m_eField);
    }
  }
  // The spare bits decide last, so masks that differ only there still do not compare as equal.
  return Get(kSpare) < other.Get(kSpare);
}

int SignpostRelaV1::Decode(RecordCursor& in) { return m_plugin.Parse(in, m_vRecords); }

int SignpostRelaV1Impl::Load(CommonDataReader& in) {
  const auto header = in.Value<SRV1CommonHeader>();
  m_nMaskIndexBits = header.m_nMaskIndexBits;
  m_vMasks = in.Array<SRMaskItem>(header.m_nMaskBytes / sizeof(SRMaskItem));
  // Bytes that do not fill a whole mask are passed over, as the text tables start behind them. If
  // a mask took 4 bytes, 10 bytes would give two masks and 2 to skip.
  in.Skip(header.m_nMaskBytes % sizeof(SRMaskItem));
  return LoadTables(in, header.m_tables);
}

int SignpostRelaV1Impl::Parse(BitCursor& in, std::vector<SRInfo>& vRecords) const {
  vRecords.clear();
  const uint32_t nEnd = ReadEnd(in);
  while (in.Ok() && in.Position() < nEnd) ReadRelationship(in, vRecords.emplace_back());
  // A last relationship that ran beyond the end is caught here, since the loop tests the position
  // only between relationships.
  return Finish(in, nEnd);
}

void SignpostRelaV1Impl::ReadRelationship(BitCursor& in, SRInfo& record) const {
  static_cast<SRRelaID&>(record) = ReadHead(in);
  const SRMaskItem mask = ReadMask(in);
  std::string strEntry;
  for (const auto& list : kLists) {
    for (uint32_t i = 0; i < mask.Get(list.m_eField); ++i) {
      ReadEntry(in, list.m_eField, strEntry);
      AppendEntry(list.m_szKey, strEntry, record.*list.m_text);
    }
  }
}

SRMaskItem SignpostRelaV1Impl::ReadMask(BitCursor& in) const {
  const uint32_t nIndex = in.Bits(m_nMaskIndexBits);
  if (nIndex >= m_vMasks.size()) in.Fail();
  // The table is indexed only while the cursor is good, so a bad index or an earlier failure gives
  // a default mask instead.
  return in.Ok() ? m_vMasks[nIndex] : SRMaskItem();
}

void SignpostRelaV1Impl::ReadEntry(BitCursor& in, SRMaskItem::Field eList,
                                   std::string& strEntry) const {
  strEntry.clear();
  if (eList == SRMaskItem::kRouteNumbers) {
    // The direction is stored before the number although its suffix comes after the text. The
    // argument is evaluated before the call, so its bits are read first; reading it inside or
    // after `ReadNumber` would mix up the two fields.
    ReadNumber(in, strEntry, ReadDirectionSuffix(in));
  } else if (eList == SRMaskItem::kExitNumbers) {
    ReadNumber(in, strEntry);
  } else {
    ReadName(in, strEntry);
  }
}

int SignpostRelaV1Impl::GetMask(const BYTE* pBuf, uint32_t nBitOffset, SRMaskItem& mask) const {
  BitCursor in = BitCursor::Unbounded(pBuf, nBitOffset);
  mask = ReadMask(in);
  return in.BitsRead();
}

int SignpostRelaV1Impl::GetNumber(const BYTE* pBuf, uint32_t nBitOffset, std::string& strText,
                                  SRNumberType eType) const {
  BitCursor in = BitCursor::Unbounded(pBuf, nBitOffset);
  const bool bRoute = eType == SRNumberType::kRoute;
  // Any type other than `kRoute` is read as an exit number, for which no direction flag is
  // expected.
  ReadEntry(in, bRoute ? SRMaskItem::kRouteNumbers : SRMaskItem::kExitNumbers, strText);
  return in.BitsRead();
}
