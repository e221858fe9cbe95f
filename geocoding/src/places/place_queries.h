// What the lookups of places share: how they ask the map, and how they compare its names.
#pragma once

#include <string>
#include <string_view>

#include "common/attr/address/attr_admin_area.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "quilo/geocoding/name_case.h"

namespace quilo {

// Places lie in the files that are always open, so their queries open no region.
constexpr char kNoRegions[] = "";

// Finds the features of a type whose attribute matches a pattern, or all of them for null. False
// when the type lacks the attribute.
inline bool QueryByAttribute(const VeskReader& reader, ResultSet& hits, const FeatType& type,
                             const char* szAttrName, const char* szPattern) {
  return reader.Query(hits, type, /*bSkipPartial=*/true, szAttrName, szPattern, kNoRegions) ==
         VESK_OK;
}

inline bool NextHit(ResultSet& hits, FeatureId& id) {
  if (!hits.Next(/*bExact=*/true)) return false;
  hits.GetFeatureId(id);
  return true;
}

// The areas of a value in one language, or in all. A view; a null value has none.
class Areas {
 public:
  explicit Areas(const AttrAdminArea* pValue, const LangTag* pLanguage = nullptr) {
    if (pValue) m_nCount = pValue->GetAdminArea(pLanguage, &m_pFirst);
  }

  bool IsEmpty() const { return m_nCount == 0; }
  const Admin& First() const { return m_pFirst->GetAdmin(); }
  const AdminArea* begin() const { return m_pFirst; }
  const AdminArea* end() const { return m_pFirst + m_nCount; }

 private:
  const AdminArea* m_pFirst = nullptr;
  int m_nCount = 0;
};

}  // namespace quilo
