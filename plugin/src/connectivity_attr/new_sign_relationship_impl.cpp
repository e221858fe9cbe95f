/*
 * Reads one sign record: an id head, four lists of texts with a kind, then the route numbers,
 * whose entries also carry a direction. A count byte leads each list, and a null `pRecord` passes
 * over the record without storing it.
 */
#include "plugin/connectivity_attr/new_sign_relationship_impl.h"

namespace {

void ReadEntry(BitCursor& in, SPNameType* pEntry) {
  const std::string_view text = in.TerminatedText();
  const uint8_t nKind = in.U8();
  if (!pEntry) return;
  pEntry->m_strText = text;
  pEntry->kind = nKind;
}

void ReadRouteNumber(BitCursor& in, SPNameDirType* pEntry) {
  const std::string_view text = in.TerminatedText();
  const uint8_t nDirection = in.U8();
  const uint8_t nKind = in.U8();
  if (!pEntry) return;
  pEntry->m_strText = text;
  pEntry->direction = nDirection;
  pEntry->kind = nKind;
}

}  // namespace

void NewSignRelationship::ReadRecord(BitCursor& in, SPInfo* pRecord) {
  const SRRelaID head{in.U32(), in.U8()};
  if (pRecord) static_cast<SRRelaID&>(*pRecord) = head;
  // The order of these members is the stored order of the lists, so changing it would put texts in
  // the wrong list.
  for (const auto list : {&SPInfo::m_vOfficialNames, &SPInfo::m_vPlaceNames,
                          &SPInfo::m_vOtherDestinations, &SPInfo::m_vExitNumbers}) {
    ReadList(in, in.U8(), pRecord ? &(pRecord->*list) : nullptr, ReadEntry);
  }
  ReadList(in, in.U8(), pRecord ? &pRecord->m_vRouteNumbers : nullptr, ReadRouteNumber);
}
