/*
 * Numbers the attribute names of a feature type in the order of their addition and finds them
 * again by id or by name. A row keeps its keys in id order in one array and the same ids in name
 * order in a second, so an id is a direct lookup and a name a binary search. The table finds a
 * type's row by a linear search.
 */
#include "engine/file/global_key_table.h"

#include <algorithm>
#include <cstring>

#include "engine/file/stored_data.h"

namespace {

// Orders the ids of a row's keys by the bytes of their names.
struct AttributeKeyComparator {
  bool operator()(uint8_t nId, const char* szName) const {
    return std::strcmp(m_pKeys[nId].m_szName, szName) < 0;
  }

  const AttributeKey* m_pKeys;
};

}  // namespace

const AttributeKey* GlobalKeyListItem::Find(int nId) const {
  return nId >= 0 && nId < m_nCount ? &m_aKeys[nId] : nullptr;
}

// The search gives the first name that is not less than szName, so a last comparison tells a match
// from a neighbour.
const AttributeKey* GlobalKeyListItem::Find(const char* szName) const {
  if (!szName) return nullptr;
  const int nPosition = LowerBound(szName);
  if (nPosition == m_nCount) return nullptr;
  const AttributeKey& key = m_aKeys[m_anIdsByName[nPosition]];
  return std::strcmp(key.m_szName, szName) == 0 ? &key : nullptr;
}

const AttributeKey* GlobalKeyListItem::Add(const char* szName) {
  if (const AttributeKey* pKnown = Find(szName)) return pKnown;
  if (m_nCount == kMaxAttributes) return nullptr;

  AttributeKey& key = m_aKeys[m_nCount];
  StoreText(key.m_szName, szName);
  key.m_nId = m_nCount;
  // With b as id 0 and a as id 1 the order is 1, 0; adding ab as id 2 makes it 1, 2, 0. The search
  // has to run before the count grows.
  const auto itPlace = m_anIdsByName.begin() + LowerBound(key.m_szName);
  const auto itEnd = m_anIdsByName.begin() + m_nCount;
  std::copy_backward(itPlace, itEnd, itEnd + 1);
  *itPlace = static_cast<uint8_t>(m_nCount++);
  return &key;
}

int GlobalKeyListItem::LowerBound(const char* szName) const {
  const auto itFirst = m_anIdsByName.begin();
  const AttributeKeyComparator byName{GetKeys()};
  return static_cast<int>(std::lower_bound(itFirst, itFirst + m_nCount, szName, byName) - itFirst);
}

int GlobalKeyTable::FindRowId(const FeatType& type) const {
  for (int nRow = 0; nRow < GetRowCount(); ++nRow) {
    if (m_vRows[nRow]->GetType() == type) return nRow;
  }
  return -1;
}

const GlobalKeyListItem* GlobalKeyTable::FindRow(const FeatType& type) const {
  const int nRow = FindRowId(type);
  return nRow < 0 ? nullptr : m_vRows[nRow].get();
}

GlobalKeyListItem& GlobalKeyTable::AddRow(const FeatType& type) {
  const int nRow = FindRowId(type);
  return nRow < 0 ? *m_vRows.emplace_back(std::make_unique<GlobalKeyListItem>(type))
                  : *m_vRows[nRow];
}
