// The records of the features of one block of a two-level spatial index. They lie together in the
// file and are read in runs, the sub-blocks, so that one read serves a feature's neighbours too.
// Features are named by their position in the block. It belongs to one item of a reader's cache.
#pragma once

#include <vector>

#include "engine/cache/encoded_feature.h"
#include "engine/index/second_level_block.h"

class EncFeatureBlock;

// A stretch of records, followed by zero bytes for bit readers that look ahead.
class FeatSubBlock {
 public:
  // Stands for the sub-block of a feature, or for any stretch of the file, with nothing loaded.
  // False when there is no such stretch.
  bool Initialize(const EncFeatureBlock& owner, uint32_t nPosition);
  bool Init(FilePosition nStart, FilePosition nEnd);

  // The bytes that the stretch takes in memory; -1 without one.
  int GetRequiredSize() const { return m_nRequired; }

  // Gives the required size, or -1 and keeps nothing.
  int LoadFeatBlock(InputStream* pStream);
  bool IsLoaded() const { return !m_vBytes.empty(); }

  // False unless the whole record lies in the stretch.
  bool GetFeature(FilePosition nAddress, uint32_t nSize, EncodedFeature& feature) const;

 private:
  FilePosition m_nStart = 0;
  int m_nRequired = -1;
  std::vector<BYTE> m_vBytes;
};

class EncFeatureBlock {
 public:
  // The features are the first `nFeatCount` items of the index block, which must outlive this one.
  // The length of a sub-block is rounded down to a power of two.
  EncFeatureBlock(const SecondLevelBlock& index, uint32_t nFeatCount, uint32_t nSubBlockFeatNum);

  // The bytes that loading a feature's sub-block would add, and has added: 0 when it was loaded
  // before, -1 on failure.
  int GetRequiredCacheSize(uint32_t nPosition);
  int LoadFeatBlock(InputStream* pStream, uint32_t nPosition);

  // False until the feature's sub-block is loaded.
  bool GetFeature(uint32_t nPosition, EncodedFeature& feature) const;

  // The number of features in a feature's sub-block.
  uint32_t GetSubBlockFeatNum(uint32_t nPosition) const;

  // The address of a feature's record, and where its sub-block starts and ends; 0 beyond the block.
  FilePosition GetFeatPos(uint32_t nPosition) const;
  FilePosition GetFeatPos(uint32_t nPosition, uint32_t& nLength) const;
  FilePosition GetFirstFeatPos(uint32_t nPosition) const;
  FilePosition GetEndPos(uint32_t nPosition) const;

 private:
  uint32_t FirstOfSubBlock(uint32_t nPosition) const { return nPosition >> m_nShift << m_nShift; }

  const SecondLevelBlock& m_index;
  uint32_t m_nFeatCount;
  uint32_t m_nShift = 0;
  std::vector<FeatSubBlock> m_vSubBlocks;
};
