#include "engine/file/feat_set_base.h"

#include <algorithm>
#include <utility>

#include "common/attr/attr_impl_base.h"
#include "common/attr/attr_mgr.h"
#include "common/base/last_error.h"
#include "common/bits/bit_fields.h"
#include "engine/file/stored_data.h"
#include "engine/index/attribute_index.h"
#include "engine/index/spatial_index.h"

namespace {

struct FeatSetHeader {
  BinRectangle m_coverage;
  FilePosition m_nDescriptorOffset = 0;
  FilePosition m_nSpatialIndexOffset = 0;
};
static_assert(sizeof(FeatSetHeader) == 24);

#pragma pack(push, 1)
struct FeatSetDescriptor {
  uint8_t m_nAttrCount = 0;
  FilePosition m_nMasksOffset = 0;
  FilePosition m_nEncodingsOffset = 0;
  FilePosition m_nNamesOffset = 0;
};
#pragma pack(pop)
static_assert(sizeof(FeatSetDescriptor) == 13);

struct StoredAttrName {
  char m_szName[kAttrNameBytes];
};

// Before the masks, the encodings and the names stands a byte that means nothing to a reader.
constexpr uint64_t kTablePrefixBytes = 1;

}  // namespace

FeatSetBase::FeatSetBase(uint16_t nFileId, const AttrMgr* pRegistry)
    : m_pRegistry(pRegistry), m_nFileId(nFileId) {
  ClearAttrMapping();
}

FeatSetBase::~FeatSetBase() = default;

VESK_RESULT_CODE FeatSetBase::Initialize(VeskLastError* pError, InputStream* pIn,
                                         FilePosition nHeaderOffset) {
  if (nHeaderOffset == 0 || !m_pRegistry || !pIn || !pIn->IsOpen()) return VESK_BAD_ARGUMENT;
  Clean();
  const VESK_RESULT_CODE nResult = Load(pError, *pIn, nHeaderOffset);
  if (nResult != VESK_OK) Clean();
  return nResult;
}

void FeatSetBase::Clean() {
  m_vAttributes.clear();
  m_pSpatialIndex.reset();
  m_coverage = {};
  m_vMasks.clear();
  m_nMaskCount = 0;
  m_nMaskBytes = 0;
  m_nMaskIdBytes = 1;
  ClearAttrMapping();
}

VESK_RESULT_CODE FeatSetBase::Load(VeskLastError* pError, InputStream& in,
                                   FilePosition nHeaderOffset) {
  FeatSetHeader header;
  FeatSetDescriptor descriptor;
  SpatialIndexHeader indexHeader;
  if (!ReadStored(in, nHeaderOffset, header) ||
      !ReadStored(in, header.m_nDescriptorOffset, descriptor) ||
      !ReadStored(in, header.m_nSpatialIndexOffset, indexHeader)) {
    return VESK_INTERNAL_ERROR;
  }
  const uint32_t nCount = descriptor.m_nAttrCount;
  if (nCount > kMaxAttributes) return VESK_BAD_CONTENT;

  std::vector<EncodingInfo> vEncodings;
  std::vector<StoredAttrName> vNames;
  if (!ReadMasks(in, descriptor.m_nMasksOffset, nCount) ||
      !ReadStoredArray(in, descriptor.m_nEncodingsOffset + kTablePrefixBytes, nCount, vEncodings) ||
      !ReadStoredArray(in, descriptor.m_nNamesOffset + kTablePrefixBytes, nCount, vNames)) {
    return VESK_INTERNAL_ERROR;
  }

  m_coverage = header.m_coverage;
  m_pSpatialIndex = SpatialIndexCreator::CreateInstance(&in, indexHeader);
  if (!m_pSpatialIndex) return VESK_BAD_CONTENT;

  m_vAttributes.reserve(nCount);
  for (uint32_t i = 0; i < nCount; ++i) {
    const VESK_RESULT_CODE nResult =
        AddAttribute(pError, in, std::string(StoredText(vNames[i].m_szName)), vEncodings[i]);
    if (nResult != VESK_OK) return nResult;
  }
  return VESK_OK;
}

bool FeatSetBase::ReadMasks(InputStream& in, FilePosition nOffset, uint32_t nAttributes) {
  if (!ReadStored(in, nOffset, m_nMaskCount)) return false;
  m_nMaskBytes = BytesForBits(nAttributes);
  // The width follows the count, not the highest id: 256 masks take two bytes.
  m_nMaskIdBytes = BytesForBits(std::max(SignificantBits(m_nMaskCount), 1u));
  return ReadStoredArray(in, nOffset + kTablePrefixBytes + sizeof m_nMaskCount,
                         uint64_t{m_nMaskCount} * m_nMaskBytes, m_vMasks);
}

VESK_RESULT_CODE FeatSetBase::AddAttribute(VeskLastError* pError, InputStream& in,
                                           std::string strName, const EncodingInfo& encoding) {
  const RegisterAttrImpl* pRegistered = m_pRegistry->FindEncoding(encoding);
  if (!pRegistered) {
    if (pError) {
      pError->SetLastErrorInfo(VESK_PLUGIN_MISSING,
                               "[ERROR] Cannot found plugin: [Name]: %s\t[Version]: %x",
                               std::string(encoding.GetName()).c_str(), encoding.m_nVersion);
    }
    return VESK_PLUGIN_MISSING;
  }
  if (!pRegistered->m_pfnCreate || !pRegistered->m_pfnDestroy) return VESK_PLUGIN_MISSING;

  Attribute attribute{
      std::move(strName), {pRegistered->m_pfnCreate(), pRegistered->m_pfnDestroy}, nullptr};
  AttrImplBase* pPlugin = attribute.m_pPlugin.get();
  if (!pPlugin) return VESK_PLUGIN_MISSING;
  if (const VESK_RESULT_CODE nResult = pPlugin->Initialize(); nResult != VESK_OK) return nResult;
  if (pPlugin->ReadCommonData(&in, encoding.m_nCommonDataOffset) < 0) return VESK_BAD_CONTENT;

  if (encoding.m_nIndexOffset != 0) {
    attribute.m_pIndex = std::make_unique<AttributeIndex>(
        &in, encoding.m_nIndexOffset, GetAttrCount(), pPlugin, m_pSpatialIndex.get());
  }
  m_vAttributes.push_back(std::move(attribute));
  return VESK_OK;
}

int FeatSetBase::GetAttrId(const char* szName) const {
  return szName ? GetAttrId(std::string_view(szName)) : kNoAttribute;
}

int FeatSetBase::GetAttrId(std::string_view name) const {
  for (int nLocal = 0; nLocal < GetAttrCount(); ++nLocal) {
    if (m_vAttributes[nLocal].m_strName == name) return nLocal;
  }
  return kNoAttribute;
}

void FeatSetBase::MapAttribute(int nLocal, int nKey) {
  if (!HasAttribute(nLocal) || !IsAttributeKey(nKey)) return;
  m_anKeyByLocal[nLocal] = static_cast<int16_t>(nKey);
  m_anLocalByKey[nKey] = static_cast<int16_t>(nLocal);
}

void FeatSetBase::ClearAttrMapping() {
  m_anKeyByLocal.fill(kNoAttribute);
  m_anLocalByKey.fill(kNoAttribute);
}

FilePosition FeatSetBase::GetFeatAddress(InputStream* pIn, uint32_t nIndex) const {
  return m_pSpatialIndex ? m_pSpatialIndex->GetFeatAddress(pIn, nIndex) : 0;
}

uint32_t FeatSetBase::GetFeatMaskId(const BYTE* pRecord) const {
  return ReadBits(pRecord, 0, m_nMaskIdBytes * kBitsPerByte);
}

bool FeatSetBase::ReadMaskId(InputStream* pIn, FilePosition nAddress, uint32_t& nMaskId) const {
  BYTE stored[sizeof nMaskId];
  if (!pIn || !pIn->IsOpen() || !pIn->ReadExact(stored, m_nMaskIdBytes, nAddress)) return false;
  nMaskId = GetFeatMaskId(stored);
  return true;
}

uint32_t FeatSetBase::FeatPos2MaskId(InputStream* pIn, FilePosition nAddress) const {
  uint32_t nMaskId = 0;
  return ReadMaskId(pIn, nAddress, nMaskId) ? nMaskId : 0;
}

AttributeMask FeatSetBase::GetMask(uint32_t nMaskId) const {
  if (nMaskId >= m_nMaskCount) return {};
  return {m_vMasks.data() + size_t{nMaskId} * m_nMaskBytes, static_cast<uint32_t>(GetAttrCount())};
}

bool FeatSetBase::IsAttrExist(InputStream* pIn, uint32_t nIndex, int nLocal) const {
  const FilePosition nAddress = GetFeatAddress(pIn, nIndex);
  uint32_t nMaskId = 0;
  return nAddress != 0 && ReadMaskId(pIn, nAddress, nMaskId) && GetMask(nMaskId).Has(nLocal);
}
