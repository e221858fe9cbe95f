/*
 * Plans the regions of a map source, fills one base file and a further file for each tagged
 * region, and writes them out as one group. The area ids are made first because city centres and
 * roads take them.
 */
#include "support/map_builder/map_builder.h"

#include <deque>

#include "support/map_builder/map_folder.h"
#include "support/map_builder/place_sets.h"
#include "support/map_builder/road_sets.h"

namespace test {

void BuildMap(const MapSource& source, const std::string& strFolder, const MapOptions& options) {
  const Regions eRegions = options.m_eForm == MapForm::kCompact ? Regions::kByState : Regions::kOne;
  const MapContent content{source, PlanMap(source, eRegions), options.m_eForm};

  // Growing a deque at its end leaves references valid, which `base` and the pointers in vMembers
  // depend on.
  std::deque<MapWriter> files(1);
  MapWriter& base = files.front();
  std::vector<GroupMember> vMembers = {{"base.vesk", &base}};
  const std::vector<FeatureId> vAreaIds = AddAreas(base, content);
  AddCityCenters(base, content, vAreaIds);
  AddPostalCenters(base, content);
  if (content.IsCompact()) AddProvinces(base, content);

  RoadSets roads(content, vAreaIds);
  for (const Region& region : content.m_plan.m_vRegions) {
    if (!region.m_strTag.empty()) {
      const std::string strName = "region_" + std::to_string(files.size()) + ".vesk";
      // Set ids carry on from the previous file. The first region file is region_1.vesk, as the
      // base file is already counted.
      files.emplace_back(files.back().NextSetId());
      vMembers.push_back({strName, &files.back(), region.m_strTag, /*m_bOnDemand=*/true});
    }
    // A region without a tag goes into the newest file, the base if no other was added.
    roads.Add(files.back(), region);
  }
  roads.Fill();

  WriteMapFolder(strFolder, vMembers);
}

}  // namespace test
