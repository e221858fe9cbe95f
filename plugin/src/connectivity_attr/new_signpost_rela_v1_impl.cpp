/*
 * Decodes sign records from a bit-packed value with a stated end. Each record has a head and five
 * counted lists, whose texts come from the shared sign tables and whose kinds and directions are
 * small codes turned into letters.
 */
#include "plugin/connectivity_attr/new_signpost_rela_v1_impl.h"

namespace {

constexpr uint32_t kCountBits = 4;
constexpr uint32_t kKindBits = 2;
constexpr uint8_t kKinds[1 << kKindBits] = {0, 'T', 'B', 'E'};
constexpr uint32_t kDirectionBits = 3;
// There is an entry for each 3-bit code, so no lookup runs past the array; codes 5 to 7 give zero,
// as 0 does.
constexpr uint8_t kDirections[1 << kDirectionBits] = {0, 'N', 'S', 'E', 'W'};

// Reads a list's count, and gives the list with that many empty entries.
template <class Entry>
std::vector<Entry>& StartList(BitCursor& in, std::vector<Entry>& vEntries) {
  // Four bits allow at most 15 entries, and `assign` drops whatever a reused vector held.
  vEntries.assign(in.Bits(kCountBits), Entry());
  return vEntries;
}

}  // namespace

int NewSignpostRelaV1::Decode(RecordCursor& in) { return m_plugin.Parse(in, m_vRecords); }

int NewSignpostRelaV1Impl::Parse(BitCursor& in, std::vector<SPInfo>& vRecords) const {
  const uint32_t nEnd = ReadEnd(in);
  // The range of the loop is evaluated once, so the count is read a single time, just before the
  // first record.
  for (SPInfo& record : StartList(in, vRecords)) ReadSignpost(in, record);
  return Finish(in, nEnd);
}

void NewSignpostRelaV1Impl::ReadSignpost(BitCursor& in, SPInfo& record) const {
  static_cast<SRRelaID&>(record) = ReadHead(in);
  // The lists are stored in this order, followed by exit and route numbers.
  for (auto* pNames :
       {&record.m_vOfficialNames, &record.m_vPlaceNames, &record.m_vOtherDestinations}) {
    for (SPNameType& name : StartList(in, *pNames)) {
      ReadName(in, name.m_strText);
      name.kind = kKinds[in.Bits(kKindBits)];
    }
  }
  for (SPNameType& exit : StartList(in, record.m_vExitNumbers)) {
    ReadNumber(in, exit.m_strText);
    exit.kind = kKinds[in.Bits(kKindBits)];
  }
  for (SPNameDirType& route : StartList(in, record.m_vRouteNumbers)) {
    ReadNumber(in, route.m_strText);
    route.direction = kDirections[in.Bits(kDirectionBits)];
    route.kind = kKinds[in.Bits(kKindBits)];
  }
}

int NewSignpostRelaV1Impl::GetNumber(const BYTE* pBuf, uint32_t nBitOffset,
                                     std::string& strText) const {
  BitCursor in = BitCursor::Unbounded(pBuf, nBitOffset);
  // `ReadNumber` appends, so old text has to go first.
  strText.clear();
  ReadNumber(in, strText);
  return in.BitsRead();
}
