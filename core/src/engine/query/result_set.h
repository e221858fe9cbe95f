// The cursor of a query. It visits the feature sets of the type asked for in the order of their ids
// and lets an iterator, borrowed from the reader, find the hits of each:
//
//   ResultSet hits;
//   reader.Query(hits, type, box, nullptr, nullptr, "");
//   while (hits.Next(true)) { ... }
//
// The reader must outlive the result set, and the two are used by one thread at a time. Several
// result sets may be open on one reader. Geometry handed out lasts until the next step or geometry
// request, and no longer than the reader leaves that attribute of the set alone.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_ring.h"
#include "engine/iterator/iterator_manager.h"
#include "engine/query/query_param.h"

class BinGeometryList;
class SearchResult;
class SpatialSearcher;
class VeskReaderImpl;
struct BinGeometry;

class ResultSet {
 public:
  // Starts a query. Until then a result set is empty.
  void Bind(VeskReaderImpl* pReader, QueryParam query);

  // Goes back to before the first hit.
  void Reset();

  // Moves to the next hit; false at the end, and from then on. With bExact each candidate of the
  // index is tested against the query's shape; without it all of them are hits.
  bool Next(bool bExact);

  // Moves to the next exact hit that has some geometry in the query box, and describes it in
  // pGeometry unless that is null. Only points, lines and areas come with geometry.
  bool Next(BinGeometry* pGeometry, bool bProject);

  // Moves to the next area that contains the point of a QueryContain.
  bool NextContain();

  // Passes over the hits that are left in the current feature set. False when no set follows.
  bool NextFeatSet();

  // The invalid id before the first hit and after the last.
  void GetFeatureId(FeatureId& id) const { id = m_currentId; }

  const QueryParam& GetQueryParam() const { return m_query; }

  // The index key under which the hit was found, and that key's position among the keys of the
  // pattern. -1, with nKey untouched, when the hit did not come from an attribute index.
  int CurrentAttrKey(int& nKey) const;

  // The distance and relevance of the hit; null when there is no hit.
  const SearchResult* GetSearchResult() const;

  // The hit's geometry: false or 0 when it has none of the kind asked for. The forms for lines and
  // areas return the number of parts or rings. bClip cuts the shape to the query box, if the query
  // has one, and bProject makes that cut in Mercator coordinates; results are always unprojected.
  bool GetGeometry(BinPoint& point);
  int GetGeometry(const BinPolyline*& pParts, bool bClip, bool bProject);
  int GetGeometry(const BinRing*& pRings, bool bClip, bool bProject);
  bool GetGeometryList(const BinGeometryList*& pList, bool bTrim);

 private:
  void BorrowIterator(unsigned nGeometryType);
  const SpatialSearcher* CurrentSearcher() const;
  bool FillGeometry(BinGeometry& geometry, bool bProject);
  void ClipCurrentLine(const BinRectangle& box, bool bProject);

  // Null unless the current feature set is walked by an iterator of this class.
  template <class Iterator>
  Iterator* IteratorAs() const;

  VeskReaderImpl* m_pReader = nullptr;
  QueryParam m_query;
  PooledIterator m_pIterator;
  uint32_t m_nNextFeatSet = 0;
  FeatureId m_currentId;

  BinPolyline m_wholeLine;
  std::vector<BinPoint> m_vPoints;
  std::vector<BinPolyline> m_vParts;
};
