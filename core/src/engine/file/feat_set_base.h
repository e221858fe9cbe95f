// A feature set: the features of one type in one map file, with a plugin for each attribute, the
// spatial index and the attribute indexes, all of which it owns.
//
// A feature's record is a mask id, which says what attributes the feature has, followed by their
// values, bit-packed in the order of the attributes. An attribute's place in that order is its
// local index; callers outside the engine name it by its key instead.
//
// A set is built and numbered by one thread, and only read afterwards, by all readers at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/feature_id.h"
#include "common/base/result_code.h"
#include "common/base/types.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/file/attribute_key.h"

class AttrImplBase;
class AttrMgr;
class AttributeIndex;
class InputStream;
class SpatialIndex;
class VeskLastError;
struct EncodingInfo;

// The attributes that a feature has, by local index. The bits belong to the feature's set.
class AttributeMask {
 public:
  AttributeMask() = default;
  AttributeMask(const BYTE* pBits, uint32_t nAttributes) : m_pBits(pBits), m_nCount(nAttributes) {}

  // False also for an index that the set does not have, kNoAttribute included.
  bool Has(int nLocal) const {
    const auto nBit = static_cast<uint32_t>(nLocal);
    return nBit < m_nCount && (m_pBits[nBit / kBitsPerByte] >> nBit % kBitsPerByte & 1) != 0;
  }

 private:
  const BYTE* m_pBits = nullptr;
  uint32_t m_nCount = 0;
};

class FeatSetBase {
 public:
  // The registry must outlive the set.
  FeatSetBase(uint16_t nFileId, const AttrMgr* pRegistry);
  ~FeatSetBase();
  FeatSetBase(const FeatSetBase&) = delete;
  FeatSetBase& operator=(const FeatSetBase&) = delete;

  // Reads the set whose header is at `nHeaderOffset`; after a failure the set is empty. A missing
  // plugin is also reported to `pError`, unless that is null.
  VESK_RESULT_CODE Initialize(VeskLastError* pError, InputStream* pIn, FilePosition nHeaderOffset);
  void Clean();

  uint16_t GetFileId() const { return m_nFileId; }
  // FeatureId::kInvalidSetId until the file manager has numbered the set.
  uint16_t GetFeatSetId() const { return m_nSetId; }
  void SetFeatSetId(uint16_t nSetId) { m_nSetId = nSetId; }
  const BinRectangle& GetCoverage() const { return m_coverage; }

  // Not null once the set is initialised.
  const SpatialIndex* GetSpatialIndex() const { return m_pSpatialIndex.get(); }

  // Attributes by local index. An index that the set does not have gives null.
  int GetAttrCount() const { return static_cast<int>(m_vAttributes.size()); }
  int GetAttrId(const char* szName) const;
  int GetAttrId(std::string_view name) const;
  const char* GetAttrName(int nLocal) const {
    return HasAttribute(nLocal) ? m_vAttributes[nLocal].m_strName.c_str() : nullptr;
  }
  AttrImplBase* GetAttrImpl(int nLocal) const {
    return HasAttribute(nLocal) ? m_vAttributes[nLocal].m_pPlugin.get() : nullptr;
  }
  AttributeIndex* GetAttrIndex(int nLocal) const {
    return HasAttribute(nLocal) ? m_vAttributes[nLocal].m_pIndex.get() : nullptr;
  }

  // Between keys and local indexes; kNoAttribute for what the set lacks.
  int GetLocalIndex(int nKey) const {
    return IsAttributeKey(nKey) ? m_anLocalByKey[nKey] : kNoAttribute;
  }
  int GetGlobalKey(int nLocal) const {
    return HasAttribute(nLocal) ? m_anKeyByLocal[nLocal] : kNoAttribute;
  }
  void MapAttribute(int nLocal, int nKey);
  void ClearAttrMapping();

  // Records. An address of 0 means that there is no such feature.
  FilePosition GetFeatAddress(InputStream* pIn, uint32_t nIndex) const;
  uint32_t GetMaskIdBytes() const { return m_nMaskIdBytes; }
  uint32_t GetFeatMaskId(const BYTE* pRecord) const;
  // 0 when the record cannot be read.
  uint32_t FeatPos2MaskId(InputStream* pIn, FilePosition nAddress) const;
  // An id that the set does not have gives the mask without attributes.
  AttributeMask GetMask(uint32_t nMaskId) const;
  bool IsAttrExist(InputStream* pIn, uint32_t nIndex, int nLocal) const;

 private:
  struct Attribute {
    std::string m_strName;
    std::unique_ptr<AttrImplBase, void (*)(AttrImplBase*)> m_pPlugin{nullptr, nullptr};
    std::unique_ptr<AttributeIndex> m_pIndex;
  };

  bool HasAttribute(int nLocal) const { return nLocal >= 0 && nLocal < GetAttrCount(); }
  VESK_RESULT_CODE Load(VeskLastError* pError, InputStream& in, FilePosition nHeaderOffset);
  bool ReadMasks(InputStream& in, FilePosition nOffset, uint32_t nAttributes);
  VESK_RESULT_CODE AddAttribute(VeskLastError* pError, InputStream& in, std::string strName,
                                const EncodingInfo& encoding);
  bool ReadMaskId(InputStream* pIn, FilePosition nAddress, uint32_t& nMaskId) const;

  const AttrMgr* m_pRegistry;
  uint16_t m_nFileId;
  uint16_t m_nSetId = FeatureId::kInvalidSetId;
  BinRectangle m_coverage;
  std::unique_ptr<SpatialIndex> m_pSpatialIndex;
  std::vector<Attribute> m_vAttributes;
  std::array<int16_t, kMaxAttributes> m_anLocalByKey;
  std::array<int16_t, kMaxAttributes> m_anKeyByLocal;

  std::vector<BYTE> m_vMasks;
  uint32_t m_nMaskCount = 0;
  uint32_t m_nMaskBytes = 0;
  uint32_t m_nMaskIdBytes = 1;
};
