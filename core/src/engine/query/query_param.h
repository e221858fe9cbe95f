// One query: a feature type, a shape, and optionally an attribute pattern and region tags. A plain
// value that owns copies of all it was given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/result_code.h"
#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/file/attribute_key.h"
#include "engine/file/feat_type.h"
#include "engine/query/nn_search_param.h"

class VeskReaderImpl;

enum class QueryKind : int32_t {
  kUnbound = -1,
  kRectangle = 0,
  kBandHull = 1,
  kAll = 2,
  kContainsPoint = 3,
  kNearPoint = 4,
  kTwinBox = 5,
};

// What every kind of query may ask for besides its shape. The texts are borrowed and may be null.
struct QueryFilter {
  const char* m_szAttrName = nullptr;
  const char* m_szPattern = nullptr;
  const char* m_szTags = nullptr;  // Separated by commas.
};

struct QueryParam {
  // One form for each kind: rectangle, band hull, all features, contains point, near point. Each
  // returns the result of SetAttrSearchParam.
  VESK_RESULT_CODE Initialize(VeskReaderImpl& reader, const FeatType& type, const BinRectangle& box,
                              const QueryFilter& filter);
  VESK_RESULT_CODE Initialize(VeskReaderImpl& reader, const FeatType& type, const BinBandHull& hull,
                              const QueryFilter& filter);
  VESK_RESULT_CODE Initialize(VeskReaderImpl& reader, const FeatType& type, bool bSkipPartial,
                              const QueryFilter& filter);
  VESK_RESULT_CODE Initialize(VeskReaderImpl& reader, const FeatType& type, const BinPoint& point,
                              const QueryFilter& filter);
  VESK_RESULT_CODE Initialize(VeskReaderImpl& reader, const FeatType& type,
                              const NNSearchParam& near, const QueryFilter& filter);

  // Keeps only the features whose attribute matches the pattern; a null pattern changes nothing.
  // An attribute that the type lacks gives VESK_NO_ATTRIBUTE, which is a success, and no filter.
  VESK_RESULT_CODE SetAttrSearchParam(VeskReaderImpl& reader, const char* szAttrName,
                                      const char* szPattern);

  QueryKind m_eKind = QueryKind::kUnbound;
  FeatType m_type;
  bool m_bScanAll = true;
  bool m_bSkipPartial = true;  // Leaves the pieces of split shapes out of a scan of all features.

  BinRectangle m_box;  // The rectangle, the box round the band hull, or the world for a near point.
  BinRectangle m_secondBox;  // The twin boxes.
  BinRectangle m_thirdBox;
  BinBandHull m_bandHull;
  NNSearchParam m_near;
  BinPoint m_containedPoint;

  int m_nAttrKey = kNoAttribute;
  std::string m_strPattern;
  std::vector<std::string> m_vTags;  // Empty for every region.

 private:
  VESK_RESULT_CODE SetCommon(VeskReaderImpl& reader, QueryKind eKind, const FeatType& type,
                             const QueryFilter& filter);
};
