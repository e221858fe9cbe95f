// A reader's scratch values: one for each attribute of each open feature set, made on first use and
// then filled with feature after feature. The cache owns them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/cache/owned_value.h"

class FeatSetBase;
class VeskReader;

class AttrValueCache {
 public:
  struct Scratch {
    Scratch(AttrImplBase& plugin, VeskReader* pReader, bool bNested)
        : m_value(plugin, pReader), m_bNested(bNested) {}

    OwnedValue m_value;
    const bool m_bNested;
    // A decoder may read the same attribute of another feature, which must not overwrite it.
    bool m_bBusy = false;
    std::unique_ptr<Scratch> m_pNested;
  };

  explicit AttrValueCache(VeskReader* pReader) : m_pReader(pReader) {}

  // Makes room for every set of the reader's dataset, and then Updates.
  bool Initialize();
  // Takes in the sets that have been opened since. Values that exist stay.
  bool Update();
  void Clear() { m_vItems.clear(); }

  // Null for a set that is not open and for a local index that it does not have.
  AttrValue* GetAttrValue(uint16_t nSetId, int nLocal);
  // The attribute's first scratch value that is not busy.
  Scratch* GetIdleScratch(uint16_t nSetId, int nLocal);

 private:
  struct CacheItem {
    const FeatSetBase* m_pSet = nullptr;
    std::vector<std::unique_ptr<Scratch>> m_vValues;  // by local index
  };

  VeskReader* m_pReader;
  std::vector<CacheItem> m_vItems;  // by set id
};
