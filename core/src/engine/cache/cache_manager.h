// A reader's cache of the blocks of two-level spatial indexes and of their features' records, for
// files that are not held in memory. What the budget cannot hold is read without being kept.
//
// It belongs to its reader and that reader's thread. The bytes that it hands out are valid until
// its next call; the feature sets must outlive it.
#pragma once

#include <memory>
#include <vector>

#include "common/base/feature_id.h"
#include "engine/cache/enc_feature_block.h"

class CacheImpl;
class CacheItem;
class FeatSetBase;
class SpatialIndexTwoLevel;
class VeskFileManager;

// For each block of one feature set's index, the item that holds it, or null.
struct SlotList {
  const SpatialIndexTwoLevel* m_pIndex = nullptr;  // Null for a set that cannot be cached.
  std::vector<CacheItem*> m_vSlots;                // Made at the first request.
};

class CacheManager {
 public:
  CacheManager();
  ~CacheManager();

  // Learns the feature sets that were numbered since the last call, and optionally sets the budget.
  bool Initialize(const VeskFileManager& files);
  bool Initialize(const VeskFileManager& files, uint32_t nBytes);
  bool IsInitialized() const { return m_bInitialized; }

  // Learns the next feature set, which is null while its file is not open.
  bool AddFeatSet(const FeatSetBase* pSet);

  // Learns the feature sets that were opened since they were numbered.
  bool Update(const VeskFileManager& files);

  // A size of 0 clears the cache and ends its being initialised.
  bool SetCacheSize(uint32_t nBytes);

  // How many records are read at once, for the blocks that are loaded from now on.
  void SetSubBlockFeatNum(uint32_t nFeatures);

  static std::unique_ptr<CacheImpl> CreateCacheImpl(uint32_t nBytes);
  const CacheImpl* GetCacheImpl() const { return m_pCache.get(); }

  void Clear();

  // At least BitCursor::kLookaheadBytes readable bytes follow the record.
  bool GetEncodedFeature(InputStream* pStream, FeatureId id, EncodedFeature& feature);

  // The block itself, or null, and a block that borrows its bytes.
  const SecondLevelBlock* Get2ndLvSpatialIndexBlock(InputStream* pStream, uint16_t nSetId,
                                                    uint32_t nBlock);
  bool Get2ndLvSpatialIndexBlock(InputStream* pStream, uint16_t nSetId, uint32_t nBlock,
                                 SecondLevelBlock& block);

 private:
  SlotList* FindSlotList(uint16_t nSetId);
  bool ReadUncached(InputStream* pStream, const SpatialIndexTwoLevel& index, FeatureId id,
                    EncodedFeature& feature);

  // Items clear their slots as they go, so the cache is declared after the lists.
  std::vector<SlotList> m_vSlotLists;
  std::unique_ptr<CacheImpl> m_pCache;
  bool m_bInitialized = false;

  SecondLevelBlock m_uncachedBlock;
  FeatSubBlock m_uncachedRecord;
};
