// Setting a reader up, and taking the files of its dataset into use.
#include "engine/reader/vesk_reader_impl.h"

#include <utility>

#include "common/stream/io_handle.h"
#include "common/stream/read_faults.h"
#include "engine/file/tag_list.h"
#include "engine/file/vesk_file.h"
#include "engine/iterator/iterator_manager.h"
#include "engine/reader/reader_caches.h"
#include "engine/reader/vesk_dataset.h"
#include "engine/reader/vesk_dataset_impl.h"

namespace {

// Stands in for a dataset's file manager, so that m_pFiles is never null and the lookups need no
// test for it.
const VeskFileManager& NoFiles() {
  static const VeskFileManager kNoFiles(nullptr);
  return kNoFiles;
}

// A cache that was never enabled and is asked for 0 bytes stays as it is, which counts as success.
// The first size above 0 initializes it, and later sizes go to SetCacheSize, 0 included.
template <class Cache>
bool ResizeAttrIndexCache(Cache& cache, VeskReaderImpl* pReader, uint32_t nBytes) {
  if (cache.IsEnabled()) return cache.SetCacheSize(nBytes);
  return nBytes == 0 || cache.Initialize(pReader, nBytes);
}

bool ResizeFeatureCache(CacheManager& cache, const VeskFileManager& files, uint32_t nBytes) {
  if (cache.IsInitialized()) return cache.SetCacheSize(nBytes);
  return nBytes == 0 || cache.Initialize(files, nBytes);
}

}  // namespace

VeskReaderImpl::VeskReaderImpl(VeskReader* pOwner, VeskEnv* pEnv, bool bPrivateDataset)
    : m_pOwner(pOwner),
      m_pFiles(&NoFiles()),
      m_pStreams(std::make_unique<IoHandle>()),
      m_pCaches(std::make_unique<ReaderCaches>(pOwner)),
      m_pIterators(std::make_unique<IteratorManager>()) {
  // Such a reader works on the empty file manager until SetDataset binds it.
  if (!bPrivateDataset) return;
  m_pPrivateDataset = std::make_unique<VeskDataset>(pEnv);
  m_pPrivateDataset->Initialize();
  if (m_pPrivateDataset->Impl().Register(pOwner)) {
    SetDataset(m_pPrivateDataset.get());
  } else {
    // A refused registration leaves the reader without a dataset. OpenGrpFile and OpenFile then
    // return VESK_INTERNAL_ERROR, and the destructor has nothing to unregister.
    m_pPrivateDataset.reset();
  }
}

VeskReaderImpl::~VeskReaderImpl() {
  // This runs before any member is destroyed. The caches and streams are declared after the
  // private dataset and so are destroyed before it.
  if (m_pPrivateDataset) m_pPrivateDataset->Impl().Unregister(m_pOwner);
}

AttrValueCache& VeskReaderImpl::GetAttrValueCache() const { return m_pCaches->m_values; }

JunctionCache& VeskReaderImpl::GetJunctionCache() const { return m_pCaches->m_junctions; }

QuadCellCache& VeskReaderImpl::GetQuadCellCache() const { return m_pCaches->m_cells; }

// Null unbinds the reader and puts the empty file manager back.
void VeskReaderImpl::SetDataset(VeskDataset* pDataset) {
  m_vMemos.clear();
  m_pDataset = pDataset;
  m_pFiles = pDataset ? &pDataset->Impl().GetFileManager() : &NoFiles();
}

void VeskReaderImpl::SetIoHandle(std::unique_ptr<IoHandle> pHandle) {
  // The open sets hold plain pointers to streams that the old handle owns, so they must go before
  // it is replaced. UseSet fills them again on demand.
  m_vOpenSets.clear();
  m_pCaches->ForgetScratchBlocks();
  m_pStreams = pHandle ? std::move(pHandle) : std::make_unique<IoHandle>();
}

void VeskReaderImpl::ClearMemos() {
  m_vMemos.clear();
  m_pCaches->m_junctions.Clear();
  m_pCaches->m_cells.Clear();
  m_pCaches->m_objects.ClearValues();
}

// A failure does not stop the work: &= still evaluates its right side, so each cache gets its new
// size even when an earlier one refused. False therefore means that at least one failed, not that
// nothing changed.
bool VeskReaderImpl::SetCacheSize(const CacheSizes& sizes) {
  ReaderCaches& caches = *m_pCaches;
  m_records.Clear();
  caches.m_smallRecords.Clear();
  caches.m_storedKeys.Clear();
  caches.ForgetScratchBlocks();
  bool bOk = caches.m_fileBlocks.SetCacheSize(sizes.m_nFileBlocks);
  bOk &= ResizeFeatureCache(caches.m_featureBlocks, *m_pFiles, sizes.m_nFeatureBlocks);
  caches.m_featureBlocks.SetSubBlockFeatNum(sizes.m_nSubBlockFeatures);
  bOk &= ResizeAttrIndexCache(caches.m_attrIndexLevel1, this, sizes.m_nAttrIndexLevel1);
  bOk &= ResizeAttrIndexCache(caches.m_attrIndexLevel2, this, sizes.m_nAttrIndexLevel2);
  return bOk;
}

bool VeskReaderImpl::UpdateAttrValueCache() { return m_pCaches->m_values.Initialize(); }

// Builds the marks afresh from the dataset's own state. A file that was marked although it failed
// to open loses its mark here, and so can be tried again.
void VeskReaderImpl::ResetOpenFlags() {
  m_vFilesInUse.resize(m_pFiles->GetFileNumber());
  for (uint16_t nFileId = 0; nFileId < m_pFiles->GetFileNumber(); ++nFileId) {
    m_vFilesInUse[nFileId] = m_pFiles->GetTagFileStatus(nFileId) == kTagFileOpen;
  }
}

VESK_RESULT_CODE VeskReaderImpl::OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode,
                                             const CacheSizes& sizes) {
  if (!m_pPrivateDataset) return VESK_INTERNAL_ERROR;
  const VESK_RESULT_CODE nResult = m_pDataset->OpenGrpFile(strPath, eMode);
  if (Failed(nResult)) return nResult;
  // In the initial mode the sizes are ignored and the caches stay as they are.
  if (eMode != kOpenModeInitial && !SetCacheSize(sizes)) return VESK_INTERNAL_ERROR;
  ResetOpenFlags();
  return Update();
}

VESK_RESULT_CODE VeskReaderImpl::OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode) {
  if (!m_pPrivateDataset) return VESK_INTERNAL_ERROR;
  const VESK_RESULT_CODE nResult = m_pDataset->OpenFile(strPath, eMode);
  if (Failed(nResult)) return nResult;
  ResetOpenFlags();
  return Update();
}

bool VeskReaderImpl::AddAttrObjectCache(const FeatType& type, const char* szAttrName,
                                        int nFeatures) {
  return m_pCaches->m_objects.AddCacheByFeatType(type, szAttrName, nFeatures);
}

// A feature block cache that was never given a size is left off and does not count as a failure.
VESK_RESULT_CODE VeskReaderImpl::Update() {
  CacheManager& featureBlocks = m_pCaches->m_featureBlocks;
  const bool bOk = UpdateAttrValueCache() &&
                   (!featureBlocks.IsInitialized() ||
                    (featureBlocks.Initialize(*m_pFiles) && featureBlocks.Update(*m_pFiles)));
  return bOk ? VESK_OK : VESK_INTERNAL_ERROR;
}

bool VeskReaderImpl::IsFileInUse(uint16_t nFileId) const {
  // The marks can be shorter than the file list, since the dataset may have grown. An id past
  // their end is simply not in use yet.
  return nFileId < m_vFilesInUse.size() && m_vFilesInUse[nFileId];
}

// Tells whether the mark is new. The dataset may have opened files since the reader was made.
bool VeskReaderImpl::MarkFileInUse(uint16_t nFileId) {
  if (IsFileInUse(nFileId)) return false;
  // The caller must pass an id below GetFileNumber, because the list grows only to that length
  // before it is indexed.
  m_vFilesInUse.resize(m_pFiles->GetFileNumber());
  m_vFilesInUse[nFileId] = true;
  return true;
}

// VESK_OK for a marked file does not prove that it is open, as OpenFileByTags also marks members
// that failed. Callers that need the contents check for the set or the file afterwards.
VESK_RESULT_CODE VeskReaderImpl::OpenFileByFileID(uint16_t nFileId) {
  if (IsFileInUse(nFileId)) return VESK_OK;
  // Without a dataset the file manager is empty, so an unmarked id ends here before m_pDataset is
  // used.
  if (nFileId >= m_pFiles->GetFileNumber()) return VESK_BAD_ARGUMENT;
  const VESK_RESULT_CODE nResult = m_pDataset->Impl().OpenFileByFileID(nFileId);
  if (Failed(nResult)) return nResult;
  MarkFileInUse(nFileId);
  return Update();
}

VESK_RESULT_CODE VeskReaderImpl::OpenFileByFSID(uint16_t nSetId) {
  const int nFileId = m_pFiles->GetFileIdBySetId(nSetId);
  if (nFileId < 0) return VESK_BAD_ARGUMENT;
  const VESK_RESULT_CODE nResult = OpenFileByFileID(static_cast<uint16_t>(nFileId));
  if (Failed(nResult)) return nResult;
  // The set is still missing when its file was marked but never opened.
  return m_pFiles->GetFeatSet(nSetId) ? VESK_OK : VESK_CANNOT_OPEN_FILE;
}

// A member is marked even when it fails to open, so that reads of its features do not try again and
// again. The next list that names it does.
VESK_RESULT_CODE VeskReaderImpl::OpenFileByTags(const char* szTags) {
  if (!m_pDataset) return VESK_INTERNAL_ERROR;
  bool bChanged = false;
  if (!szTags) {
    const VESK_RESULT_CODE nResult = m_pDataset->Impl().OpenFileByTag(nullptr);
    if (Failed(nResult)) return nResult;
    for (uint16_t i = 0; i < m_pFiles->GetFileNumber(); ++i) bChanged |= MarkFileInUse(i);
  }
  for (const std::string& strTag : SplitTags(szTags)) {
    const VeskFileManager::Members* pMembers = m_pFiles->GetFileIdByTag(strTag);
    // An unknown region is skipped without an error, so a list of nothing but unknown ones gives
    // VESK_OK.
    if (!pMembers) continue;
    for (const VeskTagFileInfo* pMember : *pMembers) {
      m_pDataset->Impl().OpenFileByFileID(pMember->m_nFileId);
      bChanged |= MarkFileInUse(pMember->m_nFileId);
    }
  }
  // One Update serves the whole list. It is skipped when no mark is new, even if a member that
  // failed before has opened now; TakeSetIntoUse catches up with that case.
  return bChanged ? Update() : VESK_OK;
}

InputStream* VeskReaderImpl::GetInputStream(uint16_t nFileId) {
  if (Failed(OpenFileByFileID(nFileId)) || !m_pFiles->GetFile(nFileId)) return nullptr;
  // Each file's stream is opened on first need and then kept in the handle for later calls.
  if (!m_pStreams->GetIStream(nFileId)) {
    std::shared_ptr<InputStream> pStream = m_pDataset->Impl().OpenStream(nFileId);
    // What a file has lost since the dataset opened it would be read as zeros, or as absent.
    if (pStream && pStream->GetFileSize() != m_pFiles->GetFile(nFileId)->GetSize()) {
      ReadFaultWatch::ReportFault();
      // The mismatched stream is not stored, so the next call opens and measures the file again.
      return nullptr;
    }
    m_pStreams->SetStream(nFileId, std::move(pStream));
  }
  return m_pStreams->GetIStream(nFileId);
}

// The slow path of UseSet. A failure returns an empty OpenSet and stores nothing, so the next use
// of the set tries again.
VeskReaderImpl::OpenSet VeskReaderImpl::TakeSetIntoUse(uint16_t nSetId) {
  if (Failed(OpenFileByFSID(nSetId))) return {};
  const FeatSetBase* pSet = m_pFiles->GetFeatSet(nSetId);
  InputStream* pStream = GetInputStream(pSet->GetFileId());
  // The file may have been marked before it was opened, by this reader or another.
  if (!pStream || Failed(Update())) return {};
  // Opening files can add sets, so the list is grown to the present number before the entry is
  // written.
  m_vOpenSets.resize(m_pFiles->GetFeatSetNumber());
  return m_vOpenSets[nSetId] = {pSet, pStream};
}
