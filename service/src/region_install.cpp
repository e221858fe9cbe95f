// The operations of the region manager that change the data folder.
#include <algorithm>
#include <cstdio>

#include "io/dir_util.h"
#include "io/file_reader.h"
#include "io/file_writer.h"
#include "quilo/service/data_files.h"
#include "quilo/service/folder_path.h"
#include "quilo/service/region_manager.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

constexpr int kUpdateTimeoutMs = 30000;
constexpr uint32_t kCopyChunkBytes = 20480;

// Holds the update gate for as long as it lives.
class Update {
 public:
  explicit Update(ServiceManagerProxy& proxy)
      : m_proxy(proxy), m_bBegun(proxy.BeginUpdate(kUpdateTimeoutMs)) {}
  ~Update() { m_proxy.EndUpdate(); }
  Update(const Update&) = delete;
  Update& operator=(const Update&) = delete;

  bool HasBegun() const { return m_bBegun; }

 private:
  ServiceManagerProxy& m_proxy;
  bool m_bBegun;
};

// Applies `change` to each file of a region while the data is closed. If that fails, or the data
// does not open afterwards, the files are put back and the data is opened as it was.
template <class Change>
int ChangeRegionFiles(const RegionInfo& region, int nIfChangeFails, int nIfReopenFails,
                      Change change) {
  ServiceManagerProxy& proxy = *ServiceManager::GetInstance()->m_pProxy;
  const Update update(proxy);
  if (!update.HasBegun()) return RegionManager::kUpdateRefused;
  proxy.DestroyDataSet();

  FileTransaction files;
  const bool bChanged = std::all_of(region.m_vFileNames.begin(), region.m_vFileNames.end(),
                                    [&](const std::string& strName) {
                                      return IsSafeFileName(strName) && change(files, strName);
                                    });
  if (bChanged && proxy.Reload()) {
    files.Commit();
    return RegionManager::kOk;
  }
  files.RollBack();
  proxy.Reload();
  return bChanged ? nIfReopenFails : nIfChangeFails;
}

bool AppendFile(const std::string& strPath, VkFileWriter& target) {
  VkFileReader source;
  if (!source.Open(strPath.c_str())) return false;
  std::vector<uint8_t> vChunk(kCopyChunkBytes);
  for (uint32_t nLeft = source.GetFileSize(); nLeft > 0;) {
    const uint32_t nBytes = std::min(nLeft, kCopyChunkBytes);
    if (source.Read(vChunk.data(), nBytes) != nBytes) return false;
    if (target.Write(vChunk.data(), nBytes) != nBytes) return false;
    nLeft -= nBytes;
  }
  return true;
}

}  // namespace

int RegionManager::InstallRegion(const RegionInfo& region, const char* szSourceDir, Progress) {
  if (!szSourceDir) return kInstallFailed;
  const std::string strSourceDir = WithSeparator(szSourceDir);
  return ChangeRegionFiles(region, kInstallFailed, kReopenFailed,
                           [&](FileTransaction& files, const std::string& strName) {
                             return files.Move(strSourceDir + strName, m_strDataDir + strName);
                           });
}

int RegionManager::UninstallRegion(const RegionInfo& region, Progress) {
  return ChangeRegionFiles(region, kUninstallFailed, kUninstallFailed,
                           [&](FileTransaction& files, const std::string& strName) {
                             return files.Remove(m_strDataDir + strName);
                           });
}

int RegionManager::InstallMandatoryFiles(const char* szSourceDir, Progress) {
  if (!szSourceDir || !MergeAndInstallFiles(WithSeparator(szSourceDir))) {
    MoveTempInstalledFilesBack();
    return kInstallFailed;
  }
  if (ServiceManager::GetInstance()->Initialize(m_strConfigDir, m_strDataDir) != kStartUpOk) {
    MoveTempInstalledFilesBack();
    return kReopenFailed;
  }
  m_installedFiles.Commit();
  return kOk;
}

bool RegionManager::RemoveAllData() {
  ServiceManager::GetInstance()->Clear();
  m_bMandatoryInstalled = false;

  // Pieces were joined under their file's name when they were installed.
  PieceCounts mapPieceCounts;
  std::vector<std::string> vNames;
  SplitMandatoryFiles(mapPieceCounts, vNames);
  for (const auto& [strName, nPieces] : mapPieceCounts) vNames.push_back(strName);
  for (const std::string& strName : vNames) {
    if (std::remove((m_strDataDir + strName).c_str()) != 0) return false;
  }

  for (const RegionInfo& region : m_vRegions) {
    for (const std::string& strName : region.m_vFileNames) {
      const std::string strPath = m_strDataDir + strName;
      if (VkDirUtil::IsExist(strPath.c_str()) && std::remove(strPath.c_str()) != 0) return false;
    }
  }
  return true;
}

void RegionManager::SplitMandatoryFiles(PieceCounts& mapPieceCounts,
                                        std::vector<std::string>& vWholeFiles) const {
  std::vector<std::string> vNames;
  vNames.reserve(m_vMandatoryFiles.size());
  for (const MandatoryInfo& file : m_vMandatoryFiles) vNames.push_back(file.m_strName);
  CollectSerialPartialFiles(vNames, mapPieceCounts, vWholeFiles);
}

bool RegionManager::MergeAndInstallFiles(const std::string& strSourceDir) {
  PieceCounts mapPieceCounts;
  std::vector<std::string> vWholeFiles;
  SplitMandatoryFiles(mapPieceCounts, vWholeFiles);
  return InstallPartialFiles(strSourceDir, mapPieceCounts) &&
         std::all_of(vWholeFiles.begin(), vWholeFiles.end(), [&](const std::string& strName) {
           return m_installedFiles.Move(strSourceDir + strName, m_strDataDir + strName);
         });
}

bool RegionManager::InstallPartialFiles(const std::string& strSourceDir,
                                        const PieceCounts& mapPieceCounts) {
  return std::all_of(mapPieceCounts.begin(), mapPieceCounts.end(), [&](const auto& file) {
    return MergePartialFiles(strSourceDir, file.first, file.second);
  });
}

// The pieces are joined beside the target, because the first of them may be the target itself.
bool RegionManager::MergePartialFiles(const std::string& strSourceDir, const std::string& strName,
                                      int nPieces) {
  const std::string strTarget = m_strDataDir + strName;
  const std::string strJoined = strTarget + ".tmp";
  VkFileWriter joined;
  if (!m_installedFiles.Create(strJoined) ||
      !joined.Open(strJoined.c_str(), /*bBinary=*/true, /*bAppend=*/false)) {
    return false;
  }
  for (int nPiece = 0; nPiece < nPieces; ++nPiece) {
    const std::string strPiece = strSourceDir + PieceName(strName, nPiece);
    if (!AppendFile(strPiece, joined) || !m_installedFiles.Remove(strPiece)) return false;
  }
  return joined.Close() == 0 && m_installedFiles.Move(strJoined, strTarget);
}

}  // namespace quilo
