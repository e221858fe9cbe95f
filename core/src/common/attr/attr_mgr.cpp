/*
 * Keeps the records in a set sorted by name, then version, so that one ordered search finds the
 * revision to use.
 */
#include "common/attr/attr_mgr.h"

namespace {

uint32_t FamilyOf(uint32_t nVersion) {
  constexpr uint32_t kRevisionBits = 8;
  return nVersion >> kRevisionBits;
}

}  // namespace

bool AttrMgr::Register(const RegisterAttrImpl* pRecord) {
  return pRecord != nullptr && m_records.insert(*pRecord).second;
}

uint32_t AttrMgr::Register(const RegisterAttrImpl* pRecords, uint32_t nCount) {
  const uint32_t nBefore = GetCount();
  // The set skips records it already has, so its growth counts the new ones.
  if (pRecords != nullptr) m_records.insert(pRecords, pRecords + nCount);
  return GetCount() - nBefore;
}

const RegisterAttrImpl* AttrMgr::FindEncoding(const EncodingInfo& entry) const {
  // With 0x01020003 and 0x01020005 registered, an entry of 0x01020004 gets the latter; 0x01020006
  // finds nothing in its family and gives null.
  const auto it = m_records.lower_bound(entry);
  const bool bServes = it != m_records.end() && it->GetName() == entry.GetName() &&
                       FamilyOf(it->m_nVersion) == FamilyOf(entry.m_nVersion);
  return bServes ? &*it : nullptr;
}

uint32_t AttrMgr::ListEncoding(std::vector<RegisterAttrImpl>& vRecords) const {
  vRecords.assign(m_records.begin(), m_records.end());
  return GetCount();
}
