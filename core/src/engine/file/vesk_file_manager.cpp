#include "engine/file/vesk_file_manager.h"

#include <algorithm>
#include <utility>

#include "common/stream/io_layer.h"
#include "engine/file/group_mgr.h"
#include "engine/file/vesk_file.h"
#include "io/dir_util.h"

namespace {

// Ids have 16 bits, and the highest stands for none.
constexpr size_t kMaxIds = FeatureId::kInvalidSetId;

std::string FolderOf(const std::string& strPath) {
  const size_t nSeparator = strPath.find_last_of("\\/");
  return (nSeparator == std::string::npos ? "." : strPath.substr(0, nSeparator)) + '/';
}

// Whether a file is the one that the group means. Trailers are compared; nothing is hashed.
bool MatchesRecord(IoLayer& io, VeskFile& file, const VeskTagFileInfo& member) {
  std::unique_ptr<InputStream> pIn;
  Md5Result digest;
  return file.GetItems().size() == member.m_nSetCount &&
         Succeeded(io.OpenStream(pIn, member.m_strPath, member.m_eMode, false)) &&
         file.GetChecksum(pIn.get(), digest) && digest == member.m_digest;
}

// A plugin can refuse to start with a code that would pass for success.
VESK_RESULT_CODE AsFailure(VESK_RESULT_CODE nResult) {
  return Failed(nResult) ? nResult : VESK_BAD_GROUP_FILE;
}

}  // namespace

VeskFileManager::VeskFileManager(VeskEnv* pEnv) : m_pEnv(pEnv) {}

VeskFileManager::~VeskFileManager() = default;

void VeskFileManager::Reset() {
  m_bGroupMode = false;
  m_sets.clear();
  m_files.clear();
  m_keys.Clear();
  m_membersByTag.clear();
  m_members.clear();
  SetActiveRegion(nullptr, 0);
}

VESK_RESULT_CODE VeskFileManager::OpenFile(VeskLastError* pError, IoLayer& io,
                                           const std::string& strPath, VESK_OPEN_MODE eMode) {
  if (m_bGroupMode) return VESK_WRONG_MODE;
  if (strPath.empty()) return VESK_BAD_ARGUMENT;
  if (!m_pEnv) return VESK_NO_ENVIRONMENT;

  const uint16_t nFirstSetId = GetFeatSetNumber();
  auto pFile = std::make_unique<VeskFile>(GetFileNumber(), VeskFileKind::kSingle, "");
  if (pFile->OpenFile(pError, m_pEnv, io, strPath, eMode) != VESK_OK ||
      !AddFile(pFile->GetItems().size())) {
    return VESK_CANNOT_OPEN_FILE;
  }
  for (FeatSetItem& item : pFile->GetItems()) {
    AddKeys(item);
    UpdateAttrMapping(item);
  }
  Publish(std::move(pFile), nFirstSetId);
  io.RegisterFile(eMode, strPath);
  return VESK_OK;
}

VESK_RESULT_CODE VeskFileManager::OpenGrpFile(VeskLastError* pError, IoLayer& io,
                                              const std::string& strPath, VESK_OPEN_MODE eMode) {
  if (!m_files.empty()) return VESK_WRONG_MODE;
  GroupMgr group;
  const std::vector<FileRecord>& vRecords = group.GetFileRecords().GetRecords();
  if (Failed(group.OpenFile(strPath)) || vRecords.empty()) return VESK_BAD_GROUP_FILE;
  if (!IoLayer::CreateStream(eMode)) return VESK_NOT_SUPPORTED;

  m_bGroupMode = true;
  AddKeys(group.GetFeatAttrs());
  const std::string strFolder = FolderOf(strPath);
  for (const FileRecord& record : vRecords) {
    const VESK_RESULT_CODE nResult = AddMember(pError, io, record, strFolder, eMode);
    if (Failed(nResult)) {
      Reset();
      return nResult;
    }
  }
  // Only now, because a registration cannot be taken back.
  for (const VeskTagFileInfo& member : m_members) io.RegisterFile(eMode, member.m_strPath);
  SetAllRegionActive();
  return VESK_OK;
}

VESK_RESULT_CODE VeskFileManager::AddMember(VeskLastError* pError, IoLayer& io,
                                            const FileRecord& record, const std::string& strFolder,
                                            VESK_OPEN_MODE eMode) {
  VeskTagFileInfo& member = m_members.emplace_back();
  member.m_nFileId = GetFileNumber();
  member.m_eMode = eMode;
  member.m_eKind = record.m_eKind;
  member.m_strTag = record.m_szTag;
  member.m_strPath = strFolder + record.m_szName;
  member.m_digest = record.m_digest;
  member.m_nFirstSetId = GetFeatSetNumber();
  member.m_nSetCount = record.m_nFeatSetCount;
  m_membersByTag[member.m_strTag].push_back(&member);
  if (!AddFile(member.m_nSetCount)) return VESK_BAD_GROUP_FILE;

  if (member.m_eKind == VeskFileKind::kMember) return OpenMember(pError, io, member);
  if (member.m_eKind != VeskFileKind::kTaggedMember) return VESK_BAD_GROUP_FILE;
  if (!VkDirUtil::IsExist(member.m_strPath.c_str())) member.m_eStatus = kTagFileMissing;
  return VESK_OK;
}

VESK_RESULT_CODE VeskFileManager::OpenMember(VeskLastError* pError, IoLayer& io,
                                             VeskTagFileInfo& member) {
  auto pFile = std::make_unique<VeskFile>(member.m_nFileId, member.m_eKind, member.m_strTag);
  const VESK_RESULT_CODE nResult =
      pFile->OpenFile(pError, m_pEnv, io, member.m_strPath, member.m_eMode);
  if (nResult != VESK_OK) return AsFailure(nResult);
  if (!MatchesRecord(io, *pFile, member)) return VESK_BAD_GROUP_FILE;
  for (FeatSetItem& item : pFile->GetItems()) {
    // A tagged member opens even so, and offers those of its attributes that the group knows.
    if (Failed(UpdateAttrMapping(item)) && member.m_eKind == VeskFileKind::kMember) {
      return VESK_BAD_GROUP_FILE;
    }
  }
  Publish(std::move(pFile), member.m_nFirstSetId);
  member.m_eStatus = kTagFileOpen;
  return VESK_OK;
}

// Reserves the ids of a file and of its sets.
bool VeskFileManager::AddFile(size_t nSetCount) {
  if (m_files.size() == kMaxIds || nSetCount > kMaxIds - m_sets.size()) return false;
  for (size_t i = 0; i < nSetCount; ++i) m_sets.emplace_back().m_nFileId = GetFileNumber();
  m_files.emplace_back();
  return true;
}

void VeskFileManager::Publish(std::unique_ptr<VeskFile> pFile, uint16_t nFirstSetId) {
  FileSlot& slot = m_files[pFile->GetFileId()];
  slot.m_pOwned = std::move(pFile);
  slot.m_pPublished = slot.m_pOwned.get();
  uint16_t nSetId = nFirstSetId;
  for (FeatSetItem& item : slot.m_pOwned->GetItems()) {
    item.m_pSet->SetFeatSetId(nSetId);
    m_sets[nSetId++].m_pItem = &item;
  }
  m_nRevision.fetch_add(1, std::memory_order_release);
}

void VeskFileManager::AddKeys(const FeatAttrList& attributes) {
  for (const FeatAttribute& entry : attributes.GetEntries()) {
    GlobalKeyListItem& row = m_keys.AddRow(entry.m_type);
    for (int i = 0; i < entry.m_names.GetNameCount(); ++i) row.Add(entry.m_names.GetName(i));
  }
}

void VeskFileManager::AddKeys(const FeatSetItem& item) {
  GlobalKeyListItem& row = m_keys.AddRow(item.m_type);
  for (int i = 0; i < item.m_pSet->GetAttrCount(); ++i) row.Add(item.m_pSet->GetAttrName(i));
}

// Fails when the key table lacks a name that it has room for. Names beyond that stay without a key.
VESK_RESULT_CODE VeskFileManager::UpdateAttrMapping(FeatSetItem& item) const {
  FeatSetBase& set = *item.m_pSet;
  set.ClearAttrMapping();
  const GlobalKeyListItem* pRow = m_keys.FindRow(item.m_type);
  if (!pRow) return VESK_INTERNAL_ERROR;
  VESK_RESULT_CODE nResult = VESK_OK;
  for (int nLocal = 0; nLocal < set.GetAttrCount(); ++nLocal) {
    if (const AttributeKey* pKey = pRow->Find(set.GetAttrName(nLocal))) {
      set.MapAttribute(nLocal, pKey->m_nId);
    } else if (pRow->GetCount() < kMaxAttributes) {
      nResult = VESK_INTERNAL_ERROR;
    }
  }
  return nResult;
}

VESK_RESULT_CODE VeskFileManager::OpenTaggedFile(VeskLastError* pError, IoLayer& io,
                                                 VeskTagFileInfo& member) {
  if (member.m_eStatus == kTagFileOpen) return VESK_NOTHING_OPENED;
  const std::lock_guard lock(m_openMutex);
  if (member.m_eStatus == kTagFileOpen) return VESK_NOTHING_OPENED;
  if (!IsRegionActive(member.m_strTag)) {
    member.m_eStatus = kTagFileClosed;
    return VESK_REGION_NOT_ACTIVE;
  }
  if (!VkDirUtil::IsExist(member.m_strPath.c_str())) {
    member.m_eStatus = kTagFileMissing;
    return VESK_FILE_NOT_FOUND;
  }
  // What is not a regular file, such as a folder or a named pipe, is refused as it is opened, and a
  // refused open counts as a failing read, which costs the whole search. It is no more than a
  // member that does not open.
  if (VkDirUtil::IsRegularFile(member.m_strPath.c_str()) &&
      Succeeded(OpenMember(pError, io, member))) {
    return VESK_OK;
  }
  member.m_eStatus = kTagFileBroken;
  return VESK_CANNOT_OPEN_FILE;
}

VESK_RESULT_CODE VeskFileManager::OpenTaggedFiles(VeskLastError* pError, IoLayer& io,
                                                  const Members& members) {
  VESK_RESULT_CODE nResult = VESK_NOTHING_OPENED;
  for (VeskTagFileInfo* pMember : members) {
    if (OpenTaggedFile(pError, io, *pMember) == VESK_OK) nResult = VESK_OK;
  }
  return nResult;
}

VESK_RESULT_CODE VeskFileManager::OpenFileByTag(VeskLastError* pError, IoLayer& io,
                                                const char* szTag) {
  if (!m_bGroupMode) return VESK_NOTHING_OPENED;
  if (szTag) {
    const Members* pMembers = GetFileIdByTag(szTag);
    return pMembers ? OpenTaggedFiles(pError, io, *pMembers) : VESK_BAD_ARGUMENT;
  }
  VESK_RESULT_CODE nResult = VESK_NOTHING_OPENED;
  for (const auto& [strTag, members] : m_membersByTag) {
    if (OpenTaggedFiles(pError, io, members) == VESK_OK) nResult = VESK_OK;
  }
  return nResult;
}

VESK_RESULT_CODE VeskFileManager::OpenFileByFileID(VeskLastError* pError, IoLayer& io,
                                                   uint16_t nFileId) {
  if (!m_bGroupMode) return VESK_NOTHING_OPENED;
  if (nFileId >= m_members.size()) return VESK_BAD_ARGUMENT;
  return OpenTaggedFile(pError, io, m_members[nFileId]);
}

VESK_RESULT_CODE VeskFileManager::OpenFileByFSID(VeskLastError* pError, IoLayer& io,
                                                 uint16_t nSetId) {
  if (!m_bGroupMode || GetFeatSetItem(nSetId)) return VESK_NOTHING_OPENED;
  if (nSetId >= m_sets.size()) return VESK_BAD_ARGUMENT;
  return OpenFileByFileID(pError, io, m_sets[nSetId].m_nFileId);
}

const VeskFile* VeskFileManager::GetFile(uint16_t nFileId) const {
  return nFileId < m_files.size() ? m_files[nFileId].m_pPublished.load() : nullptr;
}

TagFileStatus VeskFileManager::GetTagFileStatus(uint16_t nFileId) const {
  return nFileId < m_members.size() ? m_members[nFileId].m_eStatus.load() : kTagFileUnknown;
}

const VeskFileManager::Members* VeskFileManager::GetFileIdByTag(const char* szTag) const {
  return szTag ? GetFileIdByTag(std::string_view(szTag)) : nullptr;
}

const VeskFileManager::Members* VeskFileManager::GetFileIdByTag(std::string_view tag) const {
  const auto itTag = m_membersByTag.find(tag);
  return itTag == m_membersByTag.end() ? nullptr : &itTag->second;
}

int VeskFileManager::GetFileIdBySetId(uint16_t nSetId) const {
  return nSetId < m_sets.size() ? m_sets[nSetId].m_nFileId : -1;
}

bool VeskFileManager::GetCoverage(const FeatType& type, BinRectangle& coverage) const {
  bool bFound = false;
  for (uint16_t nSetId = 0; nSetId < GetFeatSetNumber(); ++nSetId) {
    const FeatSetItem* pItem = GetFeatSetItem(nSetId);
    if (!pItem || pItem->m_type != type) continue;
    if (bFound) {
      coverage.Union(pItem->m_pSet->GetCoverage());
    } else {
      coverage = pItem->m_pSet->GetCoverage();
    }
    bFound = true;
  }
  return bFound;
}

int VeskFileManager::GetFeatTypeList(FeatType* pTypes) const {
  for (int i = 0; pTypes && i < m_keys.GetRowCount(); ++i) pTypes[i] = m_keys.GetRow(i).GetType();
  return m_keys.GetRowCount();
}

int VeskFileManager::GetAttrKeyList(const FeatType& type, AttributeKey* pKeys) const {
  const GlobalKeyListItem* pRow = m_keys.FindRow(type);
  if (!pRow) return 0;
  if (pKeys) std::copy_n(pRow->GetKeys(), pRow->GetCount(), pKeys);
  return pRow->GetCount();
}

const AttributeKey* VeskFileManager::FindAttrKey(const FeatType& type, int nId) const {
  const GlobalKeyListItem* pRow = m_keys.FindRow(type);
  return pRow ? pRow->Find(nId) : nullptr;
}

const AttributeKey* VeskFileManager::FindAttrKey(const FeatType& type, const char* szName) const {
  const GlobalKeyListItem* pRow = m_keys.FindRow(type);
  return pRow ? pRow->Find(szName) : nullptr;
}

int VeskFileManager::SetActiveRegion(const char* const* pszNames, int nCount) {
  std::vector<std::string> vRegions;
  for (int i = 0; pszNames && i < nCount; ++i) {
    if (pszNames[i]) vRegions.emplace_back(pszNames[i]);
  }
  const std::lock_guard lock(m_regionMutex);
  m_vActiveRegions = std::move(vRegions);
  return static_cast<int>(m_vActiveRegions.size());
}

int VeskFileManager::GetActiveRegion(const char** pszNames) const {
  const std::lock_guard lock(m_regionMutex);
  for (size_t i = 0; pszNames && i < m_vActiveRegions.size(); ++i) {
    pszNames[i] = m_vActiveRegions[i].c_str();
  }
  return static_cast<int>(m_vActiveRegions.size());
}

bool VeskFileManager::IsRegionActive(std::string_view tag) const {
  const std::lock_guard lock(m_regionMutex);
  return std::find(m_vActiveRegions.begin(), m_vActiveRegions.end(), tag) != m_vActiveRegions.end();
}

void VeskFileManager::SetAllRegionActive() {
  const std::lock_guard lock(m_regionMutex);
  m_vActiveRegions.clear();
  for (const auto& [strTag, members] : m_membersByTag) m_vActiveRegions.push_back(strTag);
}
