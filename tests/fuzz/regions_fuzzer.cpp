// The files that describe the regions. An input is tried as the definition and as the boundaries.
#include "fuzzer.h"
#include "quilo/service/region_manager.h"
#include "support/common/temp_dir.h"

void fuzz::Fuzz(const test::Bytes& input) {
  static const test::TempDir folder;
  folder.Write("rgn_cfg.ptb", input);
  folder.Write("cn_boundary.dat", input);

  quilo::RegionManager& manager = *quilo::RegionManager::GetInstance();
  manager.Initialize(folder.Path(), folder.Path());
  std::vector<const quilo::RegionInfo*> vRegions;
  manager.GetExistRegions(vRegions);
  for (const double dDegrees : {-90.0, 0.0, 1.0, 5.0, 15.0, 90.0}) {
    quilo::RegionInfo* pRegion = nullptr;
    manager.GetRegionByLatLon(dDegrees, dDegrees, &pRegion);
  }
  quilo::RegionManager::DeleteInstance();
}
