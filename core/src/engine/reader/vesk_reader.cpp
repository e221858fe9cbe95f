#include "engine/reader/vesk_reader.h"

#include "common/attr/attr_impl_base.h"
#include "common/base/last_error.h"
#include "engine/cache/attr_value_cache.h"
#include "engine/file/stored_data.h"
#include "engine/file/vesk_file.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/reader/vesk_dataset.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

const FeatSetItem* UseItem(VeskReaderImpl& reader, uint16_t nSetId) {
  reader.UseSet(nSetId);
  return reader.GetFileManager().GetFeatSetItem(nSetId);
}

}  // namespace

VeskReader::VeskReader(VeskEnv* pEnv, bool bPrivateDataset)
    : m_pImpl(std::make_unique<VeskReaderImpl>(this, pEnv, bPrivateDataset)) {}

VeskReader::~VeskReader() = default;

void VeskReader::GetEngineVersion(uint32_t& nFormat, uint32_t& nSecond, uint32_t& nThird,
                                  uint32_t& nFourth) {
  constexpr uint32_t kSecondVersion = 0x02000000;
  constexpr uint32_t kThirdVersion = 0x01000119;
  nFormat = VeskFileHeader::kCurrentFormat;
  nSecond = kSecondVersion;
  nThird = kThirdVersion;
  nFourth = 0;
}

VESK_RESULT_CODE VeskReader::VerifyFileIntegrity(const std::string& strPath, bool bCheckDigest) {
  VeskFileHeader header;
  return VeskFile::Verify(strPath, bCheckDigest, header);
}

VESK_RESULT_CODE VeskReader::GetFileVersion(const std::string& strPath, bool& bCurrent,
                                            uint32_t& nFormat, uint32_t& nSecond,
                                            uint32_t& nThird) {
  VeskFileHeader header;
  const VESK_RESULT_CODE nResult = VeskFile::Verify(strPath, true, header);
  if (Failed(nResult)) return nResult;
  bCurrent = header.m_nFormatVersion == VeskFileHeader::kCurrentFormat;
  nFormat = header.m_nFormatVersion;
  nSecond = header.m_nSecondVersion;
  nThird = header.m_nThirdVersion;
  return VESK_OK;
}

VESK_RESULT_CODE VeskReader::GetFileNotes(const std::string&, Note*) { return VESK_NOT_SUPPORTED; }

VESK_RESULT_CODE VeskReader::OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode,
                                         uint32_t nFileBlocks, uint32_t nFeatureBlocks,
                                         uint32_t nAttrIndexLevel1, uint32_t nAttrIndexLevel2) {
  return m_pImpl->OpenGrpFile(strPath, eMode,
                              {nFileBlocks, nFeatureBlocks, nAttrIndexLevel1, nAttrIndexLevel2});
}

VESK_RESULT_CODE VeskReader::OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode) {
  return m_pImpl->OpenFile(strPath, eMode);
}

bool VeskReader::SetCacheSize(uint32_t nFileBlocks, uint32_t nFeatureBlocks,
                              uint32_t nAttrIndexLevel1, uint32_t nAttrIndexLevel2,
                              uint32_t nSubBlockFeatures) {
  return m_pImpl->SetCacheSize(
      {nFileBlocks, nFeatureBlocks, nAttrIndexLevel1, nAttrIndexLevel2, nSubBlockFeatures});
}

bool VeskReader::AddAttrObjectCache(const FeatType& type, const char* szAttrName, int nFeatures) {
  return m_pImpl->AddAttrObjectCache(type, szAttrName, nFeatures);
}

const VeskLastError& VeskReader::GetLastErrorInfo() const {
  static const VeskLastError kNoError;
  return m_pImpl->GetDataset() ? m_pImpl->GetDataset()->GetLastErrorInfo() : kNoError;
}

uint16_t VeskReader::GetFileNumber() const { return m_pImpl->GetFileManager().GetFileNumber(); }

int VeskReader::GetNotes(uint16_t nFileId, Note* pNotes) const {
  InputStream* pIn = m_pImpl->GetInputStream(nFileId);
  const VeskFile* pFile = m_pImpl->GetFileManager().GetFile(nFileId);
  int nCount = 0;
  if (pFile && pNotes) pFile->GetNotes(pIn, pNotes, nCount);
  return nCount;
}

const char* VeskReader::GetFileName(FeatureId id) const {
  const FeatSetItem* pItem = UseItem(*m_pImpl, id.SetId());
  if (!pItem) return nullptr;
  const std::string& strPath = m_pImpl->GetFileManager().GetFile(pItem->m_nFileId)->GetPath();
  size_t nSeparator = strPath.rfind('\\');
  if (nSeparator == std::string::npos) nSeparator = strPath.rfind('/');
  if (nSeparator == std::string::npos || nSeparator == 0) return nullptr;
  return strPath.c_str() + nSeparator + 1;
}

int VeskReader::GetFeatTypeList(FeatType* pTypes) const {
  return m_pImpl->GetFileManager().GetFeatTypeList(pTypes);
}

FeatType VeskReader::GetFeatType(FeatureId id) const {
  const FeatSetItem* pItem = UseItem(*m_pImpl, id.SetId());
  return pItem ? pItem->m_type : FeatType();
}

VESK_GEOMETRY_TYPE VeskReader::GetGeometryType(FeatureId id) const {
  const FeatSetItem* pItem = m_pImpl->GetFileManager().GetFeatSetItem(id.SetId());
  if (!pItem) return kGeometryUnknown;
  if (pItem->m_nGeometryType == kStoredGeometryNone) return kGeometryNone;
  if (pItem->m_nGeometryType > kGeometryTile) return kGeometryUnknown;
  return static_cast<VESK_GEOMETRY_TYPE>(pItem->m_nGeometryType);
}

bool VeskReader::GetCoverage(const FeatType& type, BinRectangle& coverage,
                             const char* szTags) const {
  m_pImpl->OpenFileByTags(szTags);
  return m_pImpl->GetFileManager().GetCoverage(type, coverage);
}

int VeskReader::GetAttrId(const FeatType& type, const char* szName) const {
  return m_pImpl->GetAttributeId(type, szName);
}

int VeskReader::GetAttrKey(FeatureId id, std::string_view name) const {
  const FeatSetBase* pSet = m_pImpl->UseSet(id.SetId()).m_pSet;
  return pSet ? pSet->GetGlobalKey(pSet->GetAttrId(name)) : kNoAttribute;
}

const char* VeskReader::GetAttrName(const FeatType& type, int nKey) const {
  const AttributeKey* pKey = m_pImpl->GetFileManager().FindAttrKey(type, nKey);
  return pKey ? pKey->m_szName : nullptr;
}

int VeskReader::ListAttrNames(const FeatType& type, AttributeKey* pKeys) const {
  return m_pImpl->GetFileManager().GetAttrKeyList(type, pKeys);
}

const char* VeskReader::GetAttrTypeName(const FeatType& type, int nKey) const {
  const VeskFileManager& files = m_pImpl->GetFileManager();
  for (uint16_t nSetId = 0; nSetId < files.GetFeatSetNumber(); ++nSetId) {
    const FeatSetItem* pItem = files.GetFeatSetItem(nSetId);
    if (!pItem || pItem->m_type != type || !m_pImpl->UseSet(nSetId)) continue;
    const int nLocal = pItem->m_pSet->GetLocalIndex(nKey);
    if (const AttrValue* pValue = m_pImpl->GetAttrValueCache().GetAttrValue(nSetId, nLocal)) {
      return pValue->TypeName();
    }
  }
  return nullptr;
}

AttrEncodingInfo VeskReader::GetAttrEncodingInfo(FeatureId id, int nKey) const {
  AttrEncodingInfo info;
  const FeatSetBase* pSet = m_pImpl->UseSet(id.SetId()).m_pSet;
  if (const AttrImplBase* pPlugin = pSet ? pSet->GetAttrImpl(pSet->GetLocalIndex(nKey)) : nullptr) {
    StoreText(info.m_szName, pPlugin->EncodingName());
    info.m_nVersion = pPlugin->EncodingVersion();
  }
  return info;
}

VESK_RESULT_CODE VeskReader::CheckAttrIndex(const FeatType& type, int nKey) const {
  for (uint16_t nSetId = 0; nSetId < m_pImpl->GetFileManager().GetFeatSetNumber(); ++nSetId) {
    const FeatSetItem* pItem = UseItem(*m_pImpl, nSetId);
    if (!pItem || pItem->m_type != type) continue;
    if (pItem->m_pSet->GetAttrIndex(pItem->m_pSet->GetLocalIndex(nKey))) return VESK_OK;
  }
  return VESK_NO_ATTRIBUTE_INDEX;
}

AttrValue* VeskReader::GetFeatureAttribute(FeatureId id, int nKey) const {
  return m_pImpl->GetFeatureAttribute(id, nKey);
}

void* VeskReader::GetAttributeAs(FeatureId id, int nKey, InterfaceCast cast) const {
  return m_pImpl->GetAttributeAs(id, nKey, cast);
}

bool VeskReader::GetFeatureAttributes(FeatureId id, const int* pKeys, uint32_t nCount,
                                      AttrValue** ppValues) const {
  return m_pImpl->GetFeatureAttributes(id, pKeys, nCount, ppValues);
}

const BYTE* VeskReader::GetRawData(uint16_t nSetId, FilePosition nPos, uint32_t nBytes) const {
  return m_pImpl->GetRawData(nSetId, nPos, nBytes);
}
