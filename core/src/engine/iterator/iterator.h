// The walk of one query over one feature set. An iterator owns the searcher that yields the index's
// candidates; its subclasses, one for each kind of geometry, know how to test a candidate against
// the query's shape and how to hand out its geometry.
//
// The reader and the feature set are borrowed. An iterator belongs to one reader and is used by one
// thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "common/base/feature_id.h"
#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "common/geometry/geometry_type.h"
#include "engine/query/query_param.h"
#include "engine/reader/vesk_reader.h"

class FeatSetBase;
class SpatialSearcher;

class IIterator {
 public:
  virtual ~IIterator();

  // False, with nothing changed, without a reader, a set or a bound query.
  bool Bind(VeskReader* pReader, const FeatSetBase* pFeatSet, const QueryParam& query);

  void SetQueryFilter(const QueryParam& query);

  // The next hit; false when the set has no more. bExact drops the candidates whose geometry misses
  // the query's shape.
  bool Next(FeatureId& id, bool bExact) {
    return m_bScanAll ? NextScanAll(id) : NextScan(id, bExact);
  }

  // Forgets what a walk has gathered.
  virtual void Reset() {}

  // The walk over all features, and the walk over the hits of the query's shape.
  virtual bool NextScanAll(FeatureId& id);
  virtual bool NextScan(FeatureId& id, bool bExact) = 0;

  unsigned GetGeometryType() const { return m_nGeometryType; }

  // Null when the set has no index that can answer the query.
  SpatialSearcher* GetSearcher() const { return m_pSearcher.get(); }

  // A scan of all features and a containment query have no box, so there is nothing to clip to.
  bool HasQueryBox() const { return m_queryBox != BinRectangle(); }
  const BinRectangle& GetQueryBox() const { return m_queryBox; }

 protected:
  explicit IIterator(unsigned nGeometryType);

  // Looks up the geometry attributes of the set that has just been bound.
  virtual void Initialize() = 0;

  // The searcher's next candidate for the query's shape.
  bool NextCandidate(FeatureId& id);

  // The walk over all features for a set that may hold pieces, known by the given attribute.
  bool NextScanAllUnsplit(FeatureId& id, int nPartialKey);

  // The key of an attribute of the bound set, or kNoAttribute.
  int FindAttribute(const char* szName) const;

  bool HasAttribute(const FeatureId& id, int nKey) const;

  // Whether `meets(box)` holds with the query's first box or, for a corridor beside the 180th
  // meridian, which also reaches the other side of it, with its box there. The box that met becomes
  // the query box, for a shape that only the second meets; otherwise, and when neither meets, it is
  // the first. Nothing of an earlier shape is kept.
  template <class Meets>
  bool MeetsEitherQueryBox(Meets meets) {
    m_queryBox = m_firstQueryBox;
    if (meets(m_firstQueryBox)) return true;
    if (m_otherQueryBox == BinRectangle() || !meets(m_otherQueryBox)) return false;
    m_queryBox = m_otherQueryBox;
    return true;
  }

  // Owned by the reader. Null when the feature has no such value or it is not an Attr.
  template <class Attr>
  Attr* ReadAttribute(const FeatureId& id, int nKey) const {
    return nKey == kNoAttribute ? nullptr : m_pReader->GetAttribute<Attr>(id, nKey);
  }

  VeskReader* m_pReader = nullptr;
  const FeatSetBase* m_pFeatSet = nullptr;
  QueryKind m_eKind = QueryKind::kUnbound;
  BinRectangle m_queryBox;       // The box of the current candidate: one of the two below.
  BinRectangle m_firstQueryBox;  // Where every candidate starts.
  BinRectangle m_otherQueryBox;  // Unset but for a corridor that reaches past the meridian.
  BinBandHull m_bandHull;

 private:
  bool TakeIndex(uint32_t nIndex, FeatureId& id);

  const unsigned m_nGeometryType;
  uint16_t m_nSetId = FeatureId::kInvalidSetId;
  std::unique_ptr<SpatialSearcher> m_pSearcher;
  bool m_bSearching = false;  // There is a searcher, and it has not yet reached its end.
  bool m_bScanAll = true;
  bool m_bSkipPartial = true;
};

// An iterator that can also find the features that contain a point.
class IIteratorContainable : public IIterator {
 public:
  virtual bool NextContain(const BinPoint& point, FeatureId& id) = 0;

 protected:
  using IIterator::IIterator;
};
