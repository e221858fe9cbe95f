// Lists, installs and removes the regions of the map data, and installs the files that every
// installation needs. Installing moves files from a download folder on the same file system into
// the data folder; when it fails, both folders are left as they were.
//
// There is one manager for the process, and one thread controls it. Regions may be installed and
// removed while other threads search; the mandatory files only while the services are not in use.
// Any thread may make the manager by asking for it first; it lasts until DeleteInstance.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "quilo/service/file_transaction.h"
#include "quilo/service/region_info.h"
#include "quilo/service/state_boundary.h"

namespace quilo {

class RegionManager {
 public:
  static constexpr int kOk = 1;
  static constexpr int kNoRegion = 0;
  static constexpr int kNoBoundaries = -1;
  static constexpr int kDefinitionNotMoved = -1;
  static constexpr int kBadDefinition = -2;
  static constexpr int kNoDefinition = -3;
  static constexpr int kInstallFailed = -105;
  static constexpr int kUninstallFailed = -106;
  static constexpr int kUpdateRefused = -107;
  static constexpr int kReopenFailed = -108;

  // Accepted, but never called.
  using Progress = void (*)(int, int);

  static RegionManager* GetInstance();
  static void DeleteInstance();
  static std::string GetVersion() { return "1.5.0"; }

  // Loads the boundaries and the definition from the configuration folder. Without boundaries only
  // GetRegionByLatLon is lost.
  int Initialize(const std::string& strConfigDir, const std::string& strDataDir);
  // Loads a definition; after a failure there are no regions. One that names a file outside the
  // data folder is bad.
  int InitializeRgns(const std::string& strPath);
  // Moves a new definition into place, once it is known to be good, and loads it.
  int UpdateRegionDefinition(const char* szPath);
  bool Recover() { return true; }

  // Regions are the manager's, and last until a definition is loaded. GetExistRegions appends the
  // installed ones; GetRegionInfoList replaces the list's content with all.
  int GetRegionInfoList(std::vector<const RegionInfo*>& vRegions) const;
  int GetExistRegions(std::vector<const RegionInfo*>& vRegions) const;
  RegionInfo* GetRegionByRegionName(const std::string& strName);
  int GetRegionByLatLon(double dLatitude, double dLongitude, RegionInfo** ppRegion);
  bool IsRegionInstalled(const std::string& strName);

  int InstallRegion(const RegionInfo& region, const char* szSourceDir, Progress progress);
  int UninstallRegion(const RegionInfo& region, Progress progress);

  // Joins the files that came in pieces, and starts the service manager on the result.
  int InstallMandatoryFiles(const char* szSourceDir, Progress progress);
  int32_t GetMandatoryTotalSize() const { return m_nMandatoryTotalSize; }
  bool IsMandatoryInstalled() const { return m_bMandatoryInstalled; }
  // The service manager says so whenever it has opened the data.
  void MarkMandatoryInstalled() { m_bMandatoryInstalled = true; }

  // Stops the service manager and removes the mandatory files, which must be there, and all
  // regions.
  bool RemoveAllData();

 private:
  using PieceCounts = std::map<std::string, int>;

  RegionManager() = default;

  bool IsInstalled(const RegionInfo& region) const;
  void SplitMandatoryFiles(PieceCounts& mapPieceCounts,
                           std::vector<std::string>& vWholeFiles) const;
  bool MergeAndInstallFiles(const std::string& strSourceDir);
  bool InstallPartialFiles(const std::string& strSourceDir, const PieceCounts& mapPieceCounts);
  bool MergePartialFiles(const std::string& strSourceDir, const std::string& strName, int nPieces);
  void MoveTempInstalledFilesBack() { m_installedFiles.RollBack(); }

  static std::mutex m_instanceMutex;  // guards m_pInstance
  static std::unique_ptr<RegionManager> m_pInstance;

  std::string m_strConfigDir;
  std::string m_strDataDir;
  int32_t m_nMandatoryTotalSize = 0;
  std::vector<MandatoryInfo> m_vMandatoryFiles;
  std::vector<RegionInfo> m_vRegions;
  std::unique_ptr<StateBoundary> m_pStateBoundary;
  FileTransaction m_installedFiles;  // of the mandatory install that is under way
  std::atomic<bool> m_bMandatoryInstalled{false};
};

}  // namespace quilo
