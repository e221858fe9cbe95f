/*
 * Fills a query from the caller's arguments, with one overload for each shape. Each overload
 * stores its shape and then calls SetCommon, which records kind, type and tags and finally
 * resolves the attribute filter through the reader. Members belonging to other shapes keep their
 * values when an object is reused.
 */
#include "engine/query/query_param.h"

#include "engine/file/tag_list.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

constexpr BinRectangle kWorld(-BinPoint::kMaxX, -BinPoint::kMaxY, BinPoint::kMaxX, BinPoint::kMaxY);

}  // namespace

VESK_RESULT_CODE QueryParam::Initialize(VeskReaderImpl& reader, const FeatType& type,
                                        const BinRectangle& box, const QueryFilter& filter) {
  m_box = box;
  return SetCommon(reader, QueryKind::kRectangle, type, filter);
}

VESK_RESULT_CODE QueryParam::Initialize(VeskReaderImpl& reader, const FeatType& type,
                                        const BinBandHull& hull, const QueryFilter& filter) {
  m_bandHull = hull;
  // Derived from the hull, so code that changes m_bandHull later must set m_box again.
  hull.GetBoundingBox(m_box);
  return SetCommon(reader, QueryKind::kBandHull, type, filter);
}

VESK_RESULT_CODE QueryParam::Initialize(VeskReaderImpl& reader, const FeatType& type,
                                        bool bSkipPartial, const QueryFilter& filter) {
  m_bSkipPartial = bSkipPartial;
  return SetCommon(reader, QueryKind::kAll, type, filter);
}

VESK_RESULT_CODE QueryParam::Initialize(VeskReaderImpl& reader, const FeatType& type,
                                        const BinPoint& point, const QueryFilter& filter) {
  m_containedPoint = point;
  return SetCommon(reader, QueryKind::kContainsPoint, type, filter);
}

VESK_RESULT_CODE QueryParam::Initialize(VeskReaderImpl& reader, const FeatType& type,
                                        const NNSearchParam& near, const QueryFilter& filter) {
  m_box = kWorld;
  m_near = near;
  return SetCommon(reader, QueryKind::kNearPoint, type, filter);
}

VESK_RESULT_CODE QueryParam::SetCommon(VeskReaderImpl& reader, QueryKind eKind,
                                       const FeatType& type, const QueryFilter& filter) {
  m_eKind = eKind;
  // The member starts out true, so the kinds with a shape rely on this line to clear it.
  m_bScanAll = eKind == QueryKind::kAll;
  // Must precede SetAttrSearchParam, which looks the attribute up in m_type.
  m_type = type;
  m_vTags = SplitTags(filter.m_szTags);
  return SetAttrSearchParam(reader, filter.m_szAttrName, filter.m_szPattern);
}

VESK_RESULT_CODE QueryParam::SetAttrSearchParam(VeskReaderImpl& reader, const char* szAttrName,
                                                const char* szPattern) {
  // Returns before the name is used, and an earlier filter stays in place. An empty pattern is not
  // null and goes on to the lookup.
  if (!szPattern) return VESK_OK;
  const int nKey = reader.GetAttributeId(m_type, szAttrName);
  if (!IsAttributeKey(nKey)) {
    // Key and pattern are reset together, so no filter from an earlier call outlives a failed
    // lookup.
    m_nAttrKey = kNoAttribute;
    m_strPattern.clear();
    return VESK_NO_ATTRIBUTE;
  }
  m_nAttrKey = nKey;
  m_strPattern = szPattern;
  return VESK_OK;
}
