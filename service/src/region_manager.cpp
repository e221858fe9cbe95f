// The region manager's definition and look-ups. What changes the data is in region_install.cpp.
#include "quilo/service/region_manager.h"

#include <algorithm>
#include <cstdio>

#include "dal/regionaldef.pb.h"
#include "io/dir_util.h"
#include "quilo/service/data_files.h"
#include "quilo/service/folder_path.h"

namespace quilo {
namespace {

constexpr char kDefinitionFileName[] = "rgn_cfg.ptb";
constexpr char kBoundaryFileName[] = "cn_boundary.dat";

template <class Part>
bool HasSafeFileNames(const Part& part) {
  return std::all_of(part.file().begin(), part.file().end(),
                     [](const rgn::File& file) { return IsSafeFileName(file.name()); });
}

int ReadDefinition(const std::string& strPath, rgn::RegionalDefinition& definition) {
  const std::optional<std::string> bytes = ReadWholeFile(strPath);
  if (!bytes) return RegionManager::kNoDefinition;
  // In two steps, because a whole parse would log the fields that are missing.
  if (!definition.ParsePartialFromString(*bytes) || !definition.IsInitialized()) {
    return RegionManager::kBadDefinition;
  }
  const auto& regions = definition.regional().regions();
  const bool bSafe = HasSafeFileNames(definition.mandatory()) &&
                     std::all_of(regions.begin(), regions.end(), HasSafeFileNames<rgn::Region>);
  return bSafe ? RegionManager::kOk : RegionManager::kBadDefinition;
}

RegionInfo ToRegionInfo(const rgn::Region& region) {
  RegionInfo info;
  info.m_nId = region.id();
  info.m_nTotalSize = region.totalsize();
  info.m_strName = region.name();
  info.m_strDispName = region.dispname();
  info.m_strDesp = region.desp();
  for (const rgn::File& file : region.file()) {
    info.m_vFileNames.push_back(file.name());
    info.m_vFileSizes.push_back(file.size());
    info.m_vFileMd5s.push_back(file.md5());
  }
  return info;
}

}  // namespace

std::mutex RegionManager::m_instanceMutex;
std::unique_ptr<RegionManager> RegionManager::m_pInstance;

// The start-up reaches the manager on whichever thread starts the services, and that need not be
// the thread that controls the regions.
RegionManager* RegionManager::GetInstance() {
  const std::lock_guard<std::mutex> lock(m_instanceMutex);
  if (!m_pInstance) m_pInstance.reset(new RegionManager);
  return m_pInstance.get();
}

void RegionManager::DeleteInstance() {
  const std::lock_guard<std::mutex> lock(m_instanceMutex);
  m_pInstance.reset();
}

int RegionManager::Initialize(const std::string& strConfigDir, const std::string& strDataDir) {
  m_strConfigDir = WithSeparator(strConfigDir);
  m_strDataDir = WithSeparator(strDataDir);
  m_pStateBoundary = std::make_unique<StateBoundary>();
  if (!m_pStateBoundary->Initialize(m_strConfigDir + kBoundaryFileName)) m_pStateBoundary.reset();
  return InitializeRgns(m_strConfigDir + kDefinitionFileName);
}

int RegionManager::InitializeRgns(const std::string& strPath) {
  m_vMandatoryFiles.clear();
  m_vRegions.clear();
  rgn::RegionalDefinition definition;
  if (const int nResult = ReadDefinition(strPath, definition); nResult != kOk) return nResult;

  m_nMandatoryTotalSize = definition.mandatory().totalsize();
  for (const rgn::File& file : definition.mandatory().file()) {
    m_vMandatoryFiles.push_back({file.size(), file.name(), file.md5()});
  }
  for (const rgn::Region& region : definition.regional().regions()) {
    m_vRegions.push_back(ToRegionInfo(region));
  }
  return kOk;
}

int RegionManager::UpdateRegionDefinition(const char* szPath) {
  if (!szPath) return kDefinitionNotMoved;
  const std::string strTarget = m_strConfigDir + kDefinitionFileName;
  if (IsFileSame(szPath, strTarget)) return kOk;

  rgn::RegionalDefinition definition;
  const int nResult = ReadDefinition(szPath, definition);
  if (nResult == kBadDefinition) return kBadDefinition;
  if (nResult != kOk || std::rename(szPath, strTarget.c_str()) != 0) return kDefinitionNotMoved;
  return InitializeRgns(strTarget) == kOk ? kOk : kBadDefinition;
}

int RegionManager::GetRegionInfoList(std::vector<const RegionInfo*>& vRegions) const {
  vRegions.clear();
  for (const RegionInfo& region : m_vRegions) vRegions.push_back(&region);
  return kOk;
}

int RegionManager::GetExistRegions(std::vector<const RegionInfo*>& vRegions) const {
  for (const RegionInfo& region : m_vRegions) {
    if (IsInstalled(region)) vRegions.push_back(&region);
  }
  return kOk;
}

RegionInfo* RegionManager::GetRegionByRegionName(const std::string& strName) {
  for (RegionInfo& region : m_vRegions) {
    if (region.m_strName == strName) return &region;
  }
  return nullptr;
}

int RegionManager::GetRegionByLatLon(double dLatitude, double dLongitude, RegionInfo** ppRegion) {
  if (!m_pStateBoundary) return kNoBoundaries;
  std::vector<const StateRecord*> vStates;
  if (!m_pStateBoundary->GetRegionByLatLon(dLatitude, dLongitude, vStates)) return kNoRegion;
  RegionInfo* pRegion = GetRegionByRegionName(vStates.front()->m_strName);
  if (!pRegion) return kNoRegion;
  *ppRegion = pRegion;
  return kOk;
}

bool RegionManager::IsRegionInstalled(const std::string& strName) {
  const RegionInfo* pRegion = GetRegionByRegionName(strName);
  return pRegion && IsInstalled(*pRegion);
}

bool RegionManager::IsInstalled(const RegionInfo& region) const {
  return std::all_of(region.m_vFileNames.begin(), region.m_vFileNames.end(),
                     [&](const std::string& strName) {
                       return VkDirUtil::IsExist((m_strDataDir + strName).c_str());
                     });
}

}  // namespace quilo
