// The administrative areas of a feature, in one language or several.
#pragma once

#include "common/admin/admin_area.h"
#include "common/admin/lang_tag.h"
#include "common/attr/attr_value.h"

class AttrAdminArea : public AttrValue {
 public:
  static constexpr char kTypeName[] = "admin area";
  const char* TypeName() const override { return kTypeName; }

  // Each gives the length of an array that the value owns; an empty one is null.
  // The distinct tags, in ascending order.
  virtual int GetLangTagList(const LangTag** ppTags) const = 0;
  // The areas of one language, or of all for null.
  virtual int GetAdminArea(const LangTag* pTag, const AdminArea** ppAreas) const = 0;
};

class AttrIndexedAdminArea : public AttrAdminArea {
 public:
  static constexpr char kTypeName[] = "indexed admin area";
  const char* TypeName() const override { return kTypeName; }

  // The key that a street query carries to name the area's state.
  virtual uint32_t GetAdminKey() const = 0;
};
