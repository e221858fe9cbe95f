// Lends a reader's result sets the iterator that fits a feature set's geometry. Each reader owns
// one manager, which must outlive what it has lent and is used by one thread at a time.
#pragma once

#include <memory>

#include "engine/iterator/iterator_pool.h"

class IIterator;
class IteratorBoundingBox;
class IteratorManager;
class IteratorNoneKey;
class IteratorNullQuery;
class IteratorPoint;
class IteratorPolygon;
class IteratorPolyline;
class IteratorTile;

struct ReturnToManager {
  void operator()(IIterator* pIterator) const;
  IteratorManager* m_pManager = nullptr;
};

// An iterator on loan. It goes back to its pool when the handle lets go of it.
using PooledIterator = std::unique_ptr<IIterator, ReturnToManager>;

class IteratorManager {
 public:
  IteratorManager();
  ~IteratorManager();
  IteratorManager(const IteratorManager&) = delete;
  IteratorManager& operator=(const IteratorManager&) = delete;

  // Never null: a geometry code that is not known gives an iterator that finds nothing.
  PooledIterator GetIterator(unsigned nGeometryType);

  // Null is ignored.
  void FreeIterator(std::unique_ptr<IIterator> pIterator);

  // Idle iterators stay: the next query would only make them again.
  void Clear() {}

 private:
  template <class Action>
  auto WithPool(unsigned nGeometryType, Action action);

  IteratorPool<IteratorPoint> m_points;
  IteratorPool<IteratorPolyline> m_polylines;
  IteratorPool<IteratorPolygon> m_polygons;
  IteratorPool<IteratorBoundingBox> m_boundingBoxes;
  IteratorPool<IteratorTile> m_tiles;
  IteratorPool<IteratorNoneKey> m_noneKeys;
  IteratorPool<IteratorNullQuery> m_nullQueries;
};
