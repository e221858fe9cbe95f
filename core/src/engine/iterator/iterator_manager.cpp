/*
 * Lends iterators out of one pool per geometry type and takes them back through the deleter of the
 * handle. Both directions go through WithPool, so the type that an iterator reports decides which
 * pool it returns to.
 */
#include "engine/iterator/iterator_manager.h"

#include "engine/iterator/iterator_bounding_box.h"
#include "engine/iterator/iterator_none_key.h"
#include "engine/iterator/iterator_null_query.h"
#include "engine/iterator/iterator_point.h"
#include "engine/iterator/iterator_polygon.h"
#include "engine/iterator/iterator_polyline.h"
#include "engine/iterator/iterator_tile.h"

namespace {

template <class T>
void GiveBack(IteratorPool<T>& pool, std::unique_ptr<IIterator> pIterator) {
  // The cast is unchecked: it holds only because the pool was chosen by the iterator's own
  // geometry type.
  pool.FreeIterator(std::unique_ptr<T>(static_cast<T*>(pIterator.release())));
}

}  // namespace

void ReturnToManager::operator()(IIterator* pIterator) const {
  m_pManager->FreeIterator(std::unique_ptr<IIterator>(pIterator));
}

IteratorManager::IteratorManager() = default;

IteratorManager::~IteratorManager() = default;

template <class Action>
auto IteratorManager::WithPool(unsigned nGeometryType, Action action) {
  switch (nGeometryType) {
    case IteratorPoint::kGeometryType:
      return action(m_points);
    case IteratorPolyline::kGeometryType:
      return action(m_polylines);
    case IteratorPolygon::kGeometryType:
      return action(m_polygons);
    case IteratorBoundingBox::kGeometryType:
      return action(m_boundingBoxes);
    case IteratorTile::kGeometryType:
      return action(m_tiles);
    case IteratorNoneKey::kGeometryType:
      return action(m_noneKeys);
    default:
      return action(m_nullQueries);
  }
}

PooledIterator IteratorManager::GetIterator(unsigned nGeometryType) {
  // Every pool's call must return the same type, because WithPool deduces a single return type
  // from all its cases.
  return WithPool(nGeometryType, [this](auto& pool) {
    return PooledIterator(pool.GetIterator().release(), ReturnToManager{this});
  });
}

void IteratorManager::FreeIterator(std::unique_ptr<IIterator> pIterator) {
  if (!pIterator) return;
  // The type is read before the call, while pIterator still owns the object; the move happens
  // inside the action.
  WithPool(pIterator->GetGeometryType(), [&](auto& pool) { GiveBack(pool, std::move(pIterator)); });
}
