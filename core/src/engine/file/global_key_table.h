// Numbers the attribute names of each feature type, in the order in which they are first met. The
// table is filled while files open and only read afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/file/attribute_key.h"
#include "engine/file/feat_type.h"

// The keys of one feature type.
class GlobalKeyListItem {
 public:
  explicit GlobalKeyListItem(const FeatType& type) : m_type(type) {}

  const FeatType& GetType() const { return m_type; }
  int GetCount() const { return m_nCount; }
  // In the order of their ids.
  const AttributeKey* GetKeys() const { return m_aKeys.data(); }

  // Null when there is no such key.
  const AttributeKey* Find(int nId) const;
  const AttributeKey* Find(const char* szName) const;

  // The name's key, which is the next free one for a new name; null when none is left.
  const AttributeKey* Add(const char* szName);

 private:
  int LowerBound(const char* szName) const;

  FeatType m_type;
  int m_nCount = 0;
  std::array<AttributeKey, kMaxAttributes> m_aKeys;
  std::array<uint8_t, kMaxAttributes> m_anIdsByName{};
};

class GlobalKeyTable {
 public:
  int GetRowCount() const { return static_cast<int>(m_vRows.size()); }
  const GlobalKeyListItem& GetRow(int nRow) const { return *m_vRows[nRow]; }

  // -1 and null for an unknown type.
  int FindRowId(const FeatType& type) const;
  const GlobalKeyListItem* FindRow(const FeatType& type) const;

  // The type's row, made if need be. Rows never move.
  GlobalKeyListItem& AddRow(const FeatType& type);

  void Clear() { m_vRows.clear(); }

 private:
  std::vector<std::unique_ptr<GlobalKeyListItem>> m_vRows;
};
