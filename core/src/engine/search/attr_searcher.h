// Searches an attribute index. The attribute's plugin turns the pattern into keys; the hits come
// key by key, in the plugin's order, and within a key in the order of their spatial keys. A feature
// that is filed under two of the keys comes twice.
//
// Index blocks belong to the reader's caches, so none is kept from one step to the next. A block
// that the reader cannot supply ends the walk of its key.
#pragma once

#include <array>

#include "common/attr/attr_impl_base.h"
#include "engine/index/attribute_index.h"
#include "engine/search/key_range_set.h"
#include "engine/search/spatial_searcher.h"

class AttrSearcher : public SpatialSearcher {
 public:
  AttrSearcher(const AttributeIndex& index, VeskReaderImpl* pReader, uint16_t nSetId)
      : m_index(index), m_pReader(pReader), m_nSetId(nSetId) {}

  // Comes before the shape. Gives the number of keys.
  int SetPattern(const char* szPattern);

  // An attribute search is not started again, so there is nothing to do.
  void Reset() override {}

  void SetBox(const BinRectangle& box) override;
  void SetBandHull(const BinBandHull& hull) override;
  void SetPoint(const BinPoint& point) override;

  // Asks for the cells that exactly one of the two rectangles meets.
  void SetTwinBox(const BinRectangle& first, const BinRectangle& second);

  // Narrows the current key's search to the next of the parts into which the 180th meridian cuts
  // the rectangle. False when no part is left, or the key has no posting in or after it.
  bool NextBox();

  uint32_t Next() override;
  uint32_t NextScanAll() override;

  const SpatialIndex* GetSpatialIndex() const override { return m_index.GetSpatialIndex(); }
  int GetCurrentAttrKey(int& nKey) const override;
  const SearchResult* GetSearchResult() const override { return &m_result; }

 protected:
  // Finds a key's place on levels 0 and 1.
  bool Search1stLvAttrIdxItem(uint32_t nKey, AttrIndexId& id) const;

  // The blocks on the way to a posting, or null. Each lasts until the next is asked for.
  const AttrIndex2ndLvBlock* Get2ndLvBlock(const AttrIndexId& id) const;
  const AttrIndex3rdLvBlock* Get3rdLvBlock(const AttrIndexId& id) const;

  const AttributeIndex& m_index;
  VeskReaderImpl* m_pReader;
  uint16_t m_nSetId;
  std::array<uint32_t, kMaxIndexKeys> m_anKeys;
  int m_nKeyCount = 0;

 private:
  // Postings are unpacked several at a time, to spare the reader a request for each.
  static constexpr uint32_t kBatchSize = 64;

  const SpatialKeyGenerator& Generator() const;
  SpatialKeyRange SpanOfPostings() const;
  bool NextPattern();
  bool ResolveCurrengRange();
  bool EnterItem();
  void FindElementEnd(const AttrIndex3rdLvBlock& block);
  bool NextBatch();
  uint32_t NextItem();

  KeyBoxes m_vBoxes;
  size_t m_nNextBox = 0;
  KeyRanges m_vRanges;
  size_t m_nRange = 0;
  int m_nKeysTaken = 0;
  bool m_bInKey = false;
  bool m_bScanning = false;

  // The next posting to unpack, and where the current range ends on levels 2 and 3.
  AttrIndexId m_next;
  uint32_t m_nItemEnd = 0;
  uint32_t m_nElementEnd = 0;

  std::array<uint32_t, kBatchSize> m_anBatch;
  uint32_t m_nBatchSize = 0;
  uint32_t m_nBatchTaken = 0;

  SearchResult m_result;
};
