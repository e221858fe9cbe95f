/*
 * CreateSearcher picks the spatial or the attribute index by whether the query has a pattern; that
 * index makes a searcher, which is then given the query's shape. The caller gets null when the set
 * lacks the index or the chosen path has no case for the kind of query.
 */
#include "engine/search/searcher_generator.h"

#include "engine/file/feat_set_base.h"
#include "engine/index/spatial_index.h"
#include "engine/query/query_param.h"
#include "engine/search/attr_nn_searcher.h"

namespace {

std::unique_ptr<SpatialSearcher> CreateSpatialSearcher(VeskReaderImpl* pReader,
                                                       const FeatSetBase& set,
                                                       const QueryParam& query) {
  const SpatialIndex* pIndex = set.GetSpatialIndex();
  if (!pIndex) return nullptr;
  std::unique_ptr<SpatialSearcher> pSearcher = pIndex->CreateSearcher(pReader, set.GetFeatSetId());
  // A scan of all counts as a rectangle, so that a kind refused below still gets a searcher.
  // NextScanAll drops the box before it starts.
  switch (query.m_bScanAll ? QueryKind::kRectangle : query.m_eKind) {
    case QueryKind::kRectangle:
      pSearcher->SetBox(query.m_box);
      return pSearcher;
    case QueryKind::kBandHull:
      pSearcher->SetBandHull(query.m_bandHull);
      return pSearcher;
    case QueryKind::kContainsPoint:
      pSearcher->SetPoint(query.m_containedPoint);
      return pSearcher;
    default:
      // Near-point and twin-box queries end here, as they are answered only together with a
      // pattern.
      return nullptr;
  }
}

std::unique_ptr<SpatialSearcher> CreateAttrSearcher(VeskReaderImpl* pReader, const FeatSetBase& set,
                                                    const QueryParam& query) {
  const AttributeIndex* pIndex = set.GetAttrIndex(set.GetLocalIndex(query.m_nAttrKey));
  if (!pIndex) return nullptr;
  // This comes before the switch, which has no case for a near point. A scan of all passes it by
  // and gets the ordinary searcher.
  if (!query.m_bScanAll && query.m_eKind == QueryKind::kNearPoint) {
    auto pSearcher = std::make_unique<AttrNNSearcher>(*pIndex, pReader, set.GetFeatSetId());
    pSearcher->Init(query.m_nAttrKey, query.m_type, query.m_strPattern.c_str(), query.m_near);
    return pSearcher;
  }

  std::unique_ptr<AttrSearcher> pSearcher = pIndex->CreateSearcher(pReader, set.GetFeatSetId());
  pSearcher->SetPattern(query.m_strPattern.c_str());
  // A scan of all keeps the pattern set above and gets no shape.
  if (query.m_bScanAll) return pSearcher;
  switch (query.m_eKind) {
    case QueryKind::kRectangle:
      pSearcher->SetBox(query.m_box);
      return pSearcher;
    case QueryKind::kBandHull:
      pSearcher->SetBandHull(query.m_bandHull);
      return pSearcher;
    case QueryKind::kTwinBox:
      pSearcher->SetTwinBox(query.m_secondBox, query.m_thirdBox);
      return pSearcher;
    default:
      // A query for a contained point ends here when it has a pattern.
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<SpatialSearcher> SearcherGenerator::CreateSearcher(VeskReaderImpl* pReader,
                                                                   const FeatSetBase& set,
                                                                   const QueryParam& query) {
  return query.m_strPattern.empty() ? CreateSpatialSearcher(pReader, set, query)
                                    : CreateAttrSearcher(pReader, set, query);
}
