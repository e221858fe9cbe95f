// The Kiv record of all the names of a feature: "%ON=11,Main St:ENG|%AN=5,Hwy 9". They form one
// list of four sections: official names, alternate names (AN), route numbers (RN) and exit numbers
// (EX).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/admin/single_name.h"
#include "utility/kiv/kiv_object.h"

class KivMultiName : public KivObject {
 public:
  // False, leaving the record empty, unless the offsets ascend and lie within the list.
  bool Init(const std::vector<SingleName>& vNames, uint32_t nOffsetAN, uint32_t nOffsetRN,
            uint32_t nOffsetEX);

  // Always true. Names and language tags come out in upper case.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  const std::vector<SingleName>& GetNames() const { return m_vNames; }
  uint32_t GetNumOffsetAN() const { return m_nOffsetAN; }
  uint32_t GetNumOffsetRN() const { return m_nOffsetRN; }
  uint32_t GetNumOffsetEX() const { return m_nOffsetEX; }

  // Appends the names under one key, such as "%ON", up to the first malformed entry, and returns
  // how many. `strComma` ends an entry's length; the prefix is part of the key and is not used.
  static uint32_t GetPartPage(const std::string& strText, const std::string& strKey,
                              const std::string& strPrefix, const std::string& strComma,
                              std::vector<SingleName>& vNames);

 private:
  const char* SectionKey(size_t nName) const;

  uint32_t m_nOffsetAN = 0;
  uint32_t m_nOffsetRN = 0;
  uint32_t m_nOffsetEX = 0;
  std::vector<SingleName> m_vNames;
};
