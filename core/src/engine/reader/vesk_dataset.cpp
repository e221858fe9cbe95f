#include "engine/reader/vesk_dataset.h"

#include "engine/reader/vesk_dataset_impl.h"

VeskDataset::VeskDataset(VeskEnv* pEnv) : m_pImpl(std::make_unique<VeskDatasetImpl>(this, pEnv)) {}

VeskDataset::~VeskDataset() { Destroy(); }

const char* VeskDataset::GetName() const { return m_pImpl->GetName().c_str(); }

const VeskLastError& VeskDataset::GetLastErrorInfo() const { return m_pImpl->GetLastErrorInfo(); }

void VeskDataset::SetCacheSize(uint32_t nFileBlocks, uint32_t nFeatureBlocks,
                               uint32_t nAttrIndexLevel1, uint32_t nAttrIndexLevel2,
                               uint32_t nSubBlockFeatures) {
  m_pImpl->SetCacheSize(
      {nFileBlocks, nFeatureBlocks, nAttrIndexLevel1, nAttrIndexLevel2, nSubBlockFeatures});
}

VESK_RESULT_CODE VeskDataset::OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode) {
  return m_pImpl->OpenGrpFile(strPath, eMode);
}

VESK_RESULT_CODE VeskDataset::OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode) {
  return m_pImpl->OpenFile(strPath, eMode);
}

int VeskDataset::GetActiveRegion(const char** pszNames) const {
  return m_pImpl->GetFileManager().GetActiveRegion(pszNames);
}

int VeskDataset::SetActiveRegion(const char* const* pszNames, int nCount) {
  return m_pImpl->GetFileManager().SetActiveRegion(pszNames, nCount);
}

VeskReader* VeskDataset::GetVeskReader() { return m_pImpl->GetVeskReader(); }

void VeskDataset::ReleaseVeskReader(VeskReader* pReader, bool bDestroy) {
  m_pImpl->ReleaseVeskReader(pReader, bDestroy);
}

void VeskDataset::ClearCache() { m_pImpl->ClearCache(); }

void VeskDataset::Destroy() { m_pImpl->Destroy(); }
