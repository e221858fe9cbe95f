// A feature set's features in the order of their spatial keys, each with the address of its
// record. A feature's place in the list is its feature index.
//
// The feature set owns its index. An index does not change once it is built, so all readers share
// it; each passes its own stream.
#pragma once

#include <memory>

#include "common/base/types.h"
#include "engine/index/second_level_block.h"
#include "engine/key/spatial_key_generator.h"

class InputStream;
class SpatialSearcher;
class VeskReaderImpl;

// Coordinates are in millionths of a degree.
struct SpatialIndexHeader {
  static constexpr float kTiledMarginFactor = -1.0f;

  // Whether the keys are those of the world-wide Mercator tiles.
  bool IsTiled() const;

  uint32_t m_nType = 0;
  int32_t m_nSouth = 0;
  int32_t m_nWest = 0;
  int32_t m_nNorth = 0;
  int32_t m_nEast = 0;
  int32_t m_nShallowestLevel = 0;
  int32_t m_nDeepestLevel = 0;
  float m_fMarginFactor = 0;
  FilePosition m_nDataOffset = 0;
};
static_assert(sizeof(SpatialIndexHeader) == 36);

class SpatialIndex {
 public:
  static constexpr uint32_t kOneLevel = 1;
  static constexpr uint32_t kTwoLevel = 2;

  virtual ~SpatialIndex() = default;

  // The address of a feature's record; 0 when it has none.
  virtual FilePosition GetFeatAddress(InputStream* pStream, uint32_t nIndex) const = 0;
  virtual FilePosition GetFeatAddress(InputStream* pStream, uint32_t nIndex,
                                      uint32_t& nSize) const = 0;

  // kNoSpatialKey for a feature that is not there, kUnkeyedFeatureKey for one without a place.
  virtual SpatialKey GetFeatKey(InputStream* pStream, uint32_t nIndex) const = 0;

  virtual uint32_t GetType() const { return 0; }

  virtual std::unique_ptr<SpatialSearcher> CreateSearcher(VeskReaderImpl* pReader,
                                                          uint16_t nSetId) const = 0;

  const SpatialIndexHeader& GetHeader() const { return m_header; }
  const SpatialKeyGenerator& GetKeyGenerator() const { return m_generator; }

  // A stored key as GetFeatKey gives it.
  static constexpr SpatialKey WidenKey(uint32_t nKey) {
    return nKey >= SpatialKeyDwordItem::kKeyless ? SpatialKey{UINT32_MAX} << 32 | nKey : nKey;
  }

 protected:
  explicit SpatialIndex(const SpatialIndexHeader& header);

 private:
  SpatialIndexHeader m_header;
  SpatialKeyGenerator m_generator;
};

class SpatialIndexCreator {
 public:
  // Null for an unknown type. An index whose data cannot be read has no features.
  static std::unique_ptr<SpatialIndex> CreateInstance(InputStream* pStream,
                                                      const SpatialIndexHeader& header);
};
