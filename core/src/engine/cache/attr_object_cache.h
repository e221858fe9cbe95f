// Keeps decoded values of chosen attributes for the features that were read last, so that they are
// decoded once and stay valid while other features are read. The cache belongs to one reader and
// owns the values.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/base/feature_id.h"
#include "engine/cache/lru_cache.h"
#include "engine/cache/owned_value.h"
#include "engine/file/feat_type.h"

class VeskReader;

// One feature's value.
class AttrObjectItem {
 public:
  AttrObjectItem(AttrImplBase& plugin, VeskReader* pReader) : m_value(plugin, pReader) {}

  // Whether the feature's attribute has been decoded, or found to be absent.
  bool IsValid() const { return m_bValid; }
  void SetStatus(bool bValid) { m_bValid = bValid; }
  void SetNullAttr(bool bNull) { m_bNull = bNull; }

  // Null for a feature without the attribute.
  AttrValue* GetAttrValue() const { return m_bNull ? nullptr : m_value.Get(); }
  OwnedValue* GetOwnedValue() { return GetAttrValue() ? &m_value : nullptr; }

 private:
  bool m_bValid = false;
  bool m_bNull = false;
  OwnedValue m_value;
};

// The values of one attribute of one feature set.
class AttrObjectCacheSlot {
 public:
  AttrObjectCacheSlot(VeskReader* pReader, uint16_t nSetId, int nLocal, int nCapacity)
      : m_pReader(pReader), m_nSetId(nSetId), m_nLocal(nLocal), m_nCapacity(nCapacity) {}

  // The feature's item; for a feature that has none, a new or reused one that is not valid. Null
  // without capacity, and when the set lacks the attribute.
  AttrObjectItem* GetAttrObjectItem(uint32_t nIndex);
  void Clear() { m_items.clear(); }

 private:
  VeskReader* m_pReader;
  uint16_t m_nSetId;
  int m_nLocal;
  int m_nCapacity;
  LruCache<uint32_t, std::unique_ptr<AttrObjectItem>> m_items;
};

class AttrObjectCache {
 public:
  explicit AttrObjectCache(VeskReader* pReader) : m_pReader(pReader) {}

  // For the sets that are open now. An attribute that is cached already keeps its capacity.
  bool AddCacheByFeatType(const FeatType& type, const char* szAttrName, int nCapacity);
  bool AddCacheByFeatSetId(uint16_t nSetId, int nLocal, int nCapacity);

  // Null unless the attribute is cached.
  AttrObjectItem* GetAttrObject(FeatureId id, int nLocal) {
    const auto itSlot = m_slots.find(GenHashKey(id.SetId(), nLocal));
    return itSlot == m_slots.end() ? nullptr : itSlot->second.GetAttrObjectItem(id.Index());
  }

  void Clear() { m_slots.clear(); }
  // Keeps the attributes cached, with their capacities.
  void ClearValues() {
    for (auto& [nKey, slot] : m_slots) slot.Clear();
  }

  static uint64_t GenHashKey(uint16_t nSetId, int nLocal) {
    return uint64_t{static_cast<uint32_t>(nLocal)} << 32 | nSetId;
  }

 private:
  VeskReader* m_pReader;
  std::map<uint64_t, AttrObjectCacheSlot> m_slots;
};
