/*
 * Reads one sign record as an id head and five terminated texts, stored in the order of the
 * members listed; a null `pRecord` only passes over them.
 */
#include "plugin/connectivity_attr/sign_relationship_impl.h"

void SignRelationship::ReadRecord(BitCursor& in, SRInfo* pRecord) {
  const SRRelaID head{in.U32(), in.U8()};
  if (pRecord) static_cast<SRRelaID&>(*pRecord) = head;
  for (const auto list :
       {&SRInfo::m_strOfficialNames, &SRInfo::m_strPlaceNames, &SRInfo::m_strOtherDestinations,
        &SRInfo::m_strExitNumbers, &SRInfo::m_strRouteNumbers}) {
    const std::string_view text = in.TerminatedText();
    if (pRecord) pRecord->*list = text;
  }
}
