/*
 * Chooses the key space, index type, cell depth and margin of a feature set, and writes references
 * to other features as attributes. LayOutSet comes first; once the set has its features, the two
 * reference writers can ask it for their ids. Compact maps get the two-level index and the
 * encodings with common data, while other maps get the one-level index and plain records.
 */
#include "support/map_builder/set_layout.h"

#include <algorithm>

#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/geocode_attr/feature_id_v1_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_v2_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

// The key space reaches this many of the smallest cells beyond the features.
constexpr int32_t kSpareCells = 32;
// Deeper keys would not fit into 32 bits.
constexpr int kDeepestLevel = 15;
// Without a margin, a short road across the border of two large cells would be keyed by a larger.
constexpr float kShapeMargin = 0.25F;
// Full blocks, which leave no gaps in the feature indexes.
constexpr SpatialBlockLayout kBlockLayout = {25, 128};

// Halves the longer side until it fits the cell size or the deepest level is reached. A side of
// 500000 with cells of 50000 gives level 4, as 62500 is still too large and 31250 fits.
int LevelOfCells(const BinRectangle& coverage, int32_t nCellSize) {
  const BinVector extent = coverage.m_ptMax - coverage.m_ptMin;
  const int64_t nSide = std::max(extent.m_nX, extent.m_nY);
  int nLevel = 0;
  while (nLevel < kDeepestLevel && nSide >> nLevel > nCellSize) ++nLevel;
  return nLevel;
}

}  // namespace

SetSpec LayOutSet(const MapContent& content, std::string strType, VESK_GEOMETRY_TYPE eGeometry,
                  const BinRectangle& box, CellSize eCells) {
  const auto nCellSize = static_cast<int32_t>(eCells);
  SetSpec set{std::move(strType), eGeometry, Padded(box, kSpareCells * nCellSize)};
  set.m_nIndexType = content.IsCompact() ? SpatialIndex::kTwoLevel : SpatialIndex::kOneLevel;
  set.m_blockLayout = kBlockLayout;
  // Measured on the padded coverage, since that is the area which the levels divide.
  set.m_nDeepestLevel = LevelOfCells(set.m_coverage, nCellSize);
  // A point has no extent that could cross a border, so it needs no margin.
  set.m_fMarginFactor = eGeometry == kGeometryPoint ? 0 : kShapeMargin;
  return set;
}

void PutReferences(const MapContent& content, SetWriter& set, const char* szName,
                   const std::vector<FeatureId>& vTargets) {
  // With no targets there is nothing to build common data from, so the plain encoding serves
  // compact maps too.
  if (!content.IsCompact() || vTargets.empty()) {
    const int nAttribute = set.AddAttribute(AttributeOf<VeskFeatIdImpl>(szName));
    for (uint32_t i = 0; i < vTargets.size(); ++i) {
      set.Put(i, nAttribute, BitWriter().Id(vTargets[i]));
    }
    return;
  }
  // The common data is built from all links, so they are collected before the attribute is added.
  std::vector<FeatIdWriter::Link> vLinks;
  for (uint32_t i = 0; i < vTargets.size(); ++i) vLinks.emplace_back(set.Id(i), vTargets[i]);
  const FeatureIdV1Writer writer(vLinks);
  const int nAttribute =
      set.AddAttribute(AttributeOf<VeskFeatIdV1Impl>(szName, writer.CommonData()));
  for (uint32_t i = 0; i < vTargets.size(); ++i) {
    set.Put(i, nAttribute, writer.Record(set.Id(i), vTargets[i]));
  }
}

void PutReferenceLists(const MapContent& content, SetWriter& set, const char* szName,
                       const std::vector<std::vector<FeatureId>>& vTargets) {
  const bool bTooLongToCompress = std::any_of(vTargets.begin(), vTargets.end(), [](const auto& v) {
    return v.size() > VeskMultiFeatIdsImplV2::kMaxIds;
  });
  // An attribute has one encoding for the whole set, so a single list above the limit makes all of
  // them plain.
  if (!content.IsCompact() || vTargets.empty() || bTooLongToCompress) {
    const int nAttribute = set.AddAttribute(AttributeOf<VeskMultiFeatIdsImpl>(szName));
    for (uint32_t i = 0; i < vTargets.size(); ++i) {
      set.Put(i, nAttribute, FeatureIdListRecord(vTargets[i]));
    }
    return;
  }
  std::vector<FeatureIdListV2Writer::List> vLists;
  for (uint32_t i = 0; i < vTargets.size(); ++i) vLists.push_back({set.Id(i), vTargets[i]});
  const FeatureIdListV2Writer writer(vLists);
  const int nAttribute =
      set.AddAttribute(AttributeOf<VeskMultiFeatIdsImplV2>(szName, writer.CommonData()));
  for (uint32_t i = 0; i < vLists.size(); ++i) set.Put(i, nAttribute, writer.Record(vLists[i]));
}

}  // namespace test
