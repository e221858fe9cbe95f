// All that one reader keeps of what it has read, apart from its last records.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/cache/attr_idx_cache.h"
#include "engine/cache/attr_object_cache.h"
#include "engine/cache/attr_value_cache.h"
#include "engine/cache/cache_manager.h"
#include "engine/cache/feature_table.h"
#include "engine/cache/file_cache.h"
#include "engine/cache/junction_cache.h"
#include "engine/cache/quad_cell_cache.h"

// Stands in for a cache that is off: it holds the block of an index that was asked for last.
template <class Block>
class ScratchBlock {
 public:
  // The block that is stored at an offset of a set's file, or null. `read` fills a block and tells
  // whether that worked.
  template <class Read>
  const Block* Get(uint16_t nSetId, FilePosition nOffset, Read read) {
    const Place place(nSetId, nOffset);
    if (m_held != place) {
      Forget();
      if (nOffset == 0 || !read(m_block)) return nullptr;
      m_held = place;
    }
    return &m_block;
  }

  void Forget() { m_held.reset(); }

 private:
  using Place = std::pair<uint16_t, FilePosition>;

  Block m_block;
  std::optional<Place> m_held;
};

struct ReaderCaches {
  static constexpr uint32_t kFileBlockBytes = 16384;

  explicit ReaderCaches(VeskReader* pReader) : m_values(pReader), m_objects(pReader) {}

  void ForgetScratchBlocks() {
    m_spatialBlock.Forget();
    m_attrBlock1.Forget();
    m_attrBlock2.Forget();
    m_attrBlock3.Forget();
  }

  FileCache m_fileBlocks{0, kFileBlockBytes};
  CacheManager m_featureBlocks;
  // In front of the feature blocks, and used only with them.
  FeatureTable<SmallRecord> m_smallRecords;
  FeatureTable<uint32_t> m_storedKeys;
  AttrIdxOneLvCache m_attrIndexLevel1;
  AttrIdxTwoLvCache m_attrIndexLevel2;
  QuadCellCache m_cells;
  JunctionCache m_junctions;

  ScratchBlock<SecondLevelBlock> m_spatialBlock;
  std::vector<BYTE> m_vSpatialBlockBytes;
  ScratchBlock<AttrIndex1stLvBlock> m_attrBlock1;
  ScratchBlock<AttrIndex2ndLvBlock> m_attrBlock2;
  ScratchBlock<AttrIndex3rdLvBlock> m_attrBlock3;

  AttrValueCache m_values;
  AttrObjectCache m_objects;
};
