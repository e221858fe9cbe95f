// Keeps the route attributes of the edges that were asked for last, so that a walk decodes each
// only once. It borrows its reader and is used by the thread that holds that reader. An empty cache
// costs no allocation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/base/feature_id.h"
#include "engine/cache/lru_cache.h"
#include "network/route_attrs_item.h"

class VeskReader;

// The key of the route attributes in a feature's set: "SC_RA" in the types that begin with "SC",
// else "RA".
int GetRouteAttrsKey(const VeskReader& reader, FeatureId id);

class RouteAttrsAccess {
 public:
  static constexpr size_t kCapacity = 256;

  RouteAttrsAccess() = default;
  explicit RouteAttrsAccess(VeskReader* pReader) : m_pReader(pReader) {}

  // Binds the cache to a reader and empties it. False, with nothing changed, for null.
  bool Initialize(VeskReader* pReader);

  // Null when the edge has none. The item lasts until kCapacity other edges have been asked for.
  const RouteAttrsItem* GetRouteAttrs(FeatureId id);

  // The reader's own value, which lasts only until it reads the next route attributes.
  const RouteAttrsValue* GetRouteAttrsDirectly(FeatureId id);

  static uint64_t GenerateKEY(FeatureId id) { return id.Ordinal(); }

  // Both make their item the most recent one.
  const RouteAttrsItem* Find(uint64_t nKey) { return m_items.find(nKey, true); }
  const RouteAttrsItem* Insert(uint64_t nKey, const RouteAttrsValue& value);

 private:
  VeskReader* m_pReader = nullptr;
  // The set of the last edge that was read, and its key of the route attributes.
  uint16_t m_nSetId = FeatureId::kInvalidSetId;
  int m_nAttrKey = -1;
  LruCacheEx<uint64_t, RouteAttrsItem> m_items;
};
