// The registry of encodings, by name and version. It is filled while the environment is created;
// after that any number of threads may look encodings up. It owns no codec.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "common/attr/encoding_info.h"

class AttrMgr {
 public:
  // Copies the record. False for null and when that name and version are registered already.
  bool Register(const RegisterAttrImpl* pRecord);
  // Returns how many of the records were new.
  uint32_t Register(const RegisterAttrImpl* pRecords, uint32_t nCount);

  // The upper 24 bits of a version name a family of layouts and the low byte a revision, which
  // reads what earlier revisions wrote. Gives the lowest revision that can read the entry, or null.
  // The record lives as long as the registry.
  const RegisterAttrImpl* FindEncoding(const EncodingInfo& entry) const;

  // Replaces vRecords by all records, ordered by name and version, and returns their number.
  uint32_t ListEncoding(std::vector<RegisterAttrImpl>& vRecords) const;
  uint32_t GetCount() const { return static_cast<uint32_t>(m_records.size()); }

 private:
  struct ByNameAndVersion {
    using is_transparent = void;

    template <typename Left, typename Right>
    bool operator()(const Left& left, const Right& right) const {
      const int nOrder = left.GetName().compare(right.GetName());
      return nOrder != 0 ? nOrder < 0 : left.m_nVersion < right.m_nVersion;
    }
  };

  std::set<RegisterAttrImpl, ByNameAndVersion> m_records;
};
