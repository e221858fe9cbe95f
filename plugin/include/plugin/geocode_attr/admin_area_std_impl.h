// Administrative areas written out. Stored from the next byte boundary: a 16-bit size, never 0, and
// that many bytes of texts, each one an AdminArea and ended by a NUL.
#pragma once

#include "common/admin/road_admin.h"
#include "common/attr/address/attr_admin_area.h"
#include "plugin/base/encoding.h"

class AdminAreaStd final : public EncodedValue<AttrAdminArea> {
 public:
  using EncodedValue::EncodedValue;

  int GetLangTagList(const LangTag** ppTags) const override {
    return m_areas.GetLangTagList(ppTags);
  }
  int GetAdminArea(const LangTag* pTag, const AdminArea** ppAreas) const override {
    return m_areas.GetAdminArea(pTag, ppAreas);
  }

 private:
  int Decode(RecordCursor& in) override;

  RoadAdmin m_areas;
};

class AdminAreaStdImpl final : public Encoding<AdminAreaStdImpl, AdminAreaStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"AdminArea", 0x03000001};

 private:
  int Measure(RecordCursor& in) const override;
};
