// The administrative areas of one road, grouped by language. The lists it hands out are its own and
// are good until it changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/admin/admin_area.h"
#include "common/admin/lang_tag.h"

class RoadAdmin {
 public:
  // The areas of one language keep the order in which they are added.
  void AddAdminArea(AdminArea area);
  void Clear();
  bool IsValid() const { return !m_vAreas.empty(); }

  // Points *ppAreas at the areas of a language, or at all of them for a null tag, and returns their
  // number; null and 0 when there are none.
  int GetAdminArea(const LangTag* pTag, const AdminArea** ppAreas) const;
  // The same for the distinct tags, in order.
  int GetLangTagList(const LangTag** ppTags) const;

  // The areas joined by "^^". FromString adds to those held, up to the first malformed one.
  std::string ToString() const;
  bool FromString(std::string_view strText);

  bool operator==(const RoadAdmin& other) const { return m_vAreas == other.m_vAreas; }
  bool operator!=(const RoadAdmin& other) const { return !(*this == other); }
  // By the number of areas first.
  bool operator<(const RoadAdmin& other) const;

 private:
  std::vector<AdminArea> m_vAreas;
  std::vector<LangTag> m_vLangs;
  std::vector<int> m_vCounts;  // the number of areas of each of m_vLangs
};
