// Fills the key array of KeysForAttribute or KeysForQuery without overrunning it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/attr/attr_impl_base.h"

class IndexKeys {
 public:
  explicit IndexKeys(uint32_t* pKeys) : m_pKeys(pKeys) {}

  // False, and nothing added, when the array is full.
  bool Add(uint32_t nKey) {
    if (IsFull()) return false;
    m_pKeys[m_nCount++] = nKey;
    return true;
  }

  void AddOnce(uint32_t nKey) {
    if (std::find(m_pKeys, m_pKeys + m_nCount, nKey) == m_pKeys + m_nCount) Add(nKey);
  }

  bool IsFull() const { return !m_pKeys || m_nCount == kMaxIndexKeys; }
  int Count() const { return m_nCount; }

 private:
  uint32_t* m_pKeys;
  int m_nCount = 0;
};
