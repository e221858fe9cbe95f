// The inside of a reader: its streams, caches and iterators, and the operations that plugins,
// iterators and searchers need beyond those of VeskReader. One thread uses it at a time.
//
// Attributes are named by key, except where a parameter is called nLocal. Every call that names a
// feature or a set first takes the file that holds it into use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/base/feature_id.h"
#include "common/base/result_code.h"
#include "common/base/types.h"
#include "common/stream/open_mode.h"
#include "engine/cache/encoded_feature.h"
#include "engine/file/feat_type.h"
#include "engine/key/spatial_key.h"
#include "engine/reader/cache_sizes.h"
#include "engine/reader/decode_chain.h"
#include "engine/reader/interface_cast.h"
#include "engine/reader/reader_memo.h"
#include "engine/reader/record_store.h"

class AttrIndex1stLvBlock;
class AttrIndex2ndLvBlock;
class AttrIndex3rdLvBlock;
class AttrObjectItem;
class AttrValueCache;
struct BinPoint;
struct BinRectangle;
class InputStream;
class IoHandle;
class IteratorManager;
struct JunctionCache;
class OwnedValue;
class QuadCellCache;
class SecondLevelBlock;
class SpatialIndexTwoLevel;
class VeskDataset;
class VeskEnv;
class VeskFileManager;
class VeskReader;
struct ReaderCaches;

// The arguments that FromVesk and BitSize take for one attribute of a feature.
struct AttrPosition {
  bool IsValid() const { return m_pData != nullptr; }

  const BYTE* m_pData = nullptr;
  FilePosition m_nAddress = UINT32_MAX;
  uint32_t m_nBitOffset = UINT32_MAX;
};

// Stored bytes. They last until the next call on the reader.
struct BinaryBlock {
  FilePosition m_nAddress = 0;
  const BYTE* m_pData = nullptr;
  uint32_t m_nSize = 0;
};

// Names a feature by its cell, and so does not depend on how the index is cut into blocks.
struct FeatureIdEx {
  uint16_t m_nOrdinal = UINT16_MAX;  // among the features with the same key
  uint32_t m_nKey = UINT32_MAX;
  uint16_t m_nSetId = FeatureId::kInvalidSetId;
};

class VeskReaderImpl {
 public:
  // A feature set that the reader has taken into use, and the reader's stream of its file.
  struct OpenSet {
    explicit operator bool() const { return m_pSet != nullptr; }
    // Null unless the set has an index of that kind.
    const SpatialIndexTwoLevel* TwoLevelIndex() const;

    const FeatSetBase* m_pSet = nullptr;
    InputStream* m_pStream = nullptr;
  };

  VeskReaderImpl(VeskReader* pOwner, VeskEnv* pEnv, bool bPrivateDataset);
  ~VeskReaderImpl();

  VeskReader* GetOwner() const { return m_pOwner; }
  // Null until the reader is bound to one.
  VeskDataset* GetDataset() const { return m_pDataset; }
  // An empty one while the reader has no dataset.
  const VeskFileManager& GetFileManager() const { return *m_pFiles; }
  IteratorManager& GetIteratorManager() const { return *m_pIterators; }
  AttrValueCache& GetAttrValueCache() const;
  JunctionCache& GetJunctionCache() const;
  QuadCellCache& GetQuadCellCache() const;
  // The reader's one memo of a class, which is constructed from the VeskReader on first use.
  template <class Memo>
  Memo& GetMemo() {
    for (const auto& [pType, pMemo] : m_vMemos) {
      if (pType == &typeid(Memo)) return static_cast<Memo&>(*pMemo);
    }
    m_vMemos.emplace_back(&typeid(Memo), std::make_unique<Memo>(*m_pOwner));
    return static_cast<Memo&>(*m_vMemos.back().second);
  }

  // Setting up. The dataset does this for the readers that it lends.
  void SetDataset(VeskDataset* pDataset);
  // A reader opens its streams as it needs them, unless it is given some before it starts to work.
  void SetIoHandle(std::unique_ptr<IoHandle> pHandle);
  bool SetCacheSize(const CacheSizes& sizes);
  // Forgets what the reader keeps beside the caches that SetCacheSize sizes: its memos, the
  // junctions and cells that it has found, and the values of its object caches.
  void ClearMemos();
  bool UpdateAttrValueCache();
  void ResetOpenFlags();
  // A reader keeps all that it has from one loan to the next.
  void Reset() {}
  VESK_RESULT_CODE OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode,
                               const CacheSizes& sizes);
  VESK_RESULT_CODE OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode);
  bool AddAttrObjectCache(const FeatType& type, const char* szAttrName, int nFeatures);

  // Taking files into use. `szTags` is a list separated by commas; null means all files.
  VESK_RESULT_CODE OpenFileByFSID(uint16_t nSetId);
  VESK_RESULT_CODE OpenFileByFileID(uint16_t nFileId);
  VESK_RESULT_CODE OpenFileByTags(const char* szTags);
  // Catches up with the files that the dataset has opened. Streams in use stay as they are.
  VESK_RESULT_CODE Update();

  // Empty for a set that is unknown or cannot be opened.
  OpenSet UseSet(uint16_t nSetId) {
    return nSetId < m_vOpenSets.size() && m_vOpenSets[nSetId] ? m_vOpenSets[nSetId]
                                                              : TakeSetIntoUse(nSetId);
  }
  // Null for a file that is unknown or cannot be opened.
  InputStream* GetInputStream(uint16_t nFileId);

  // Outputs stay as they are for an unknown set.
  void Coverage(uint16_t nSetId, BinRectangle& coverage);
  void GetSpatialKeyGeneratorBox(uint16_t nSetId, BinPoint& lower, BinPoint& upper);

  // Attributes; see VeskReader for how long values last.
  int GetAttributeId(const FeatType& type, const char* szName) const;
  // The attribute's place in the feature's own set, or kNoAttribute.
  int GetLocalIndex(FeatureId id, int nKey) {
    const OpenSet set = UseSet(id.SetId());
    return set ? set.m_pSet->GetLocalIndex(nKey) : kNoAttribute;
  }
  bool IsAttrExist(FeatureId id, int nKey);
  AttrValue* GetFeatureAttribute(FeatureId id, int nKey);
  void* GetAttributeAs(FeatureId id, int nKey, InterfaceCast cast);
  bool GetFeatureAttributes(FeatureId id, const int* pKeys, uint32_t nCount, AttrValue** ppValues);
  // Decodes into a value of the caller's, which must be of the attribute's encoding.
  bool GetFeatureAttribute(FeatureId id, int nKey, AttrValue* pValue);
  // Not valid when the feature lacks the attribute. The bytes last until another feature is read.
  AttrPosition GetAttrPosition(FeatureId id, int nKey);
  // Null unless the attribute has an object cache.
  AttrObjectItem* GetAttrObject(FeatureId id, int nLocal);

  // Records and raw bytes. Except for a pinned record, they last until the next call.
  RecordPin PinRecord(FeatureId id) {
    if (m_decodes.IsBroken() || !id.IsValid()) return {};
    StoredRecord* pRecord = m_records.Find(id);
    return RecordPin(pRecord ? pRecord : LoadRecord(id));
  }
  EncodedFeature GetEncodedFeature(FeatureId id);
  VESK_RESULT_CODE GetBinaryByFID(FeatureId id, BinaryBlock& block);
  VESK_RESULT_CODE GetBinaryByFID(FeatureId first, FeatureId last, BinaryBlock& block);
  const BYTE* GetRawData(uint16_t nSetId, FilePosition nPos, uint32_t nBytes);

  // Blocks of an attribute's index, by their positions on the levels above; null on failure. A
  // block lasts until the next request for one of any level.
  const AttrIndex1stLvBlock* Get1stLvAttrIndexBlock(uint16_t nSetId, int nLocal, uint32_t nItem);
  const AttrIndex2ndLvBlock* Get2ndLvAttrIndexBlock(uint16_t nSetId, int nLocal, uint32_t nItem,
                                                    uint32_t nSubItem);
  const AttrIndex3rdLvBlock* Get3rdLvAttrIndexBlock(uint16_t nSetId, int nLocal, uint32_t nItem,
                                                    uint32_t nSubItem, uint32_t nSubSubItem);

  // Points `block` at the bytes of a block of a two-level spatial index. They are borrowed, and
  // last until the next read of records, raw bytes, keys or spatial blocks.
  bool Get2ndLvSpatialIndexBlock(uint16_t nSetId, uint32_t nBlock, SecondLevelBlock& block);
  // The reader's own view of such a block, or null. It lasts as long as the borrowed bytes.
  const SecondLevelBlock* Get2ndLvSpatialIndexBlock(uint16_t nSetId, uint32_t nBlock);

  // Spatial keys. All bits are set in the key of an unknown feature.
  SpatialKey GetFeatKey(FeatureId id);
  // Reads the feature's block only where the table of blocks leaves the answer open.
  bool IsFeatKeyBelow(FeatureId id, SpatialKey nKey);
  VESK_RESULT_CODE CheckFeatId(FeatureId id);
  // The cell of a feature's key, with its margin unless `bExactBox`. Recent cells are remembered.
  bool QuadCell(FeatureId id, BinPoint& lower, BinPoint& upper, unsigned& nLevel, bool bExactBox,
                int nLevelLimit);

  // For sets with a two-level index. The output stays as it is when there is no answer.
  void ToFeatureIdEx(FeatureId id, FeatureIdEx& idEx);
  void FromFeatureIdEx(const FeatureIdEx& idEx, FeatureId& id);

 private:
  OpenSet TakeSetIntoUse(uint16_t nSetId);
  bool IsFileInUse(uint16_t nFileId) const;
  bool MarkFileInUse(uint16_t nFileId);

  bool UsesFeatureBlocks(const OpenSet& set) const;
  FilePosition LocateRecord(FeatureId id, uint32_t& nSize);
  EncodedFeature RecallEncodedFeature(FeatureId id);
  StoredRecord* LoadRecord(FeatureId id);
  bool Measure(StoredRecord& record, int nLocal);
  bool Decode(FeatureId id, int nLocal, AttrValue& value);
  OwnedValue* ReadValue(FeatureId id, int nLocal);

  VeskReader* m_pOwner;
  std::unique_ptr<VeskDataset> m_pPrivateDataset;
  VeskDataset* m_pDataset = nullptr;
  const VeskFileManager* m_pFiles;

  std::unique_ptr<IoHandle> m_pStreams;
  std::vector<bool> m_vFilesInUse;
  std::vector<OpenSet> m_vOpenSets;  // by set id

  RecordStore m_records;
  DecodeChain m_decodes;
  std::unique_ptr<ReaderCaches> m_pCaches;
  std::unique_ptr<IteratorManager> m_pIterators;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<ReaderMemo>>> m_vMemos;
};
