// A data folder with a tiny map, for the tests of the service framework: a plain member with the
// feature kBase and a tagged one with the feature kRegional, each of which has a name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/attr/basic/attr_single_name.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "quilo/service/feat_type_info.h"
#include "quilo/service/reader_guard.h"
#include "quilo/service/region_manager.h"
#include "quilo/service/service_manager.h"
#include "support/plugin/encoding_check.h"

// Every test gets a folder of its own, with the map written before the test body runs, so a test
// can replace the files and then call Start. The manager is shared by the whole process and has to
// be reset between tests.
class ServiceFixture : public testing::Test {
 protected:
  // The set comes first, then the index in it. The regional map numbers its sets on from the base
  // map, which has one, so its feature is in set 1.
  static constexpr FeatureId kBase{0, 0};
  static constexpr FeatureId kRegional{1, 0};

  ServiceFixture() { WriteMap(""); }

  // Without this the next test would find the manager started, and Initialize would succeed
  // without opening the new folder. The data folder is a member, so it still exists while the
  // manager lets go of it.
  ~ServiceFixture() override {
    Manager().Clear();
    quilo::FeatTypeInfo::Forget();
    quilo::RegionManager::DeleteInstance();
  }

  static quilo::ServiceManager& Manager() { return *quilo::ServiceManager::GetInstance(); }
  static quilo::ServiceManagerProxy& Proxy() { return *Manager().m_pProxy; }

  // The subfolder is empty or ends in a slash, because the group's name is appended directly:
  // "maps/" gives 'maps/map.grp'.
  void WriteMap(const std::string& strSubfolder) {
    test::MapWriter base;
    AddNamedFeature(base, "base");
    test::MapWriter regional(base.NextSetId());
    AddNamedFeature(regional, "regional");
    std::filesystem::create_directories(m_data.Path(strSubfolder));
    test::WriteGroup(m_data.Path(strSubfolder), "map.grp",
                     {{"base.bin", &base}, {"north.bin", &regional, "North", true}});
    Describe("<Group value='" + strSubfolder + "map.grp'/>");
  }

  // Replaces the whole description, so a caller that still wants the map must name its group
  // again.
  void Describe(const std::string& strElements) {
    m_data.WriteText("DataInfo.xml", "<QuiloData>" + strElements + "</QuiloData>");
  }

  // The first folder does not exist, so the settings and the data must both be found through the
  // second.
  int Start(const std::string& strSettings = "") {
    m_data.WriteText("quilo_service.xml", "<QuiloService>" + strSettings + "</QuiloService>");
    return Manager().Initialize(m_data.Path("no such folder"), m_data.Path());
  }

  // Empty when there is no reader or no such feature.
  static std::string NameOf(FeatureId id, int nServiceId = quilo::kServiceAC) {
    // The guard lives until the returned string has been built from the attribute.
    const quilo::ReaderGuard guard(nServiceId);
    const auto* pName =
        guard.m_pReader ? guard.m_pReader->GetAttribute<AttrSingleName>(id, "Name") : nullptr;
    return pName ? pName->GetName() : "";
  }

  test::TempDir m_data;

 private:
  static void AddNamedFeature(test::MapWriter& map, const char* szName) {
    test::SetWriter& set = map.AddSet({"Place"});
    const int nName = set.AddAttribute(test::AttributeOf<SingleNameV3Impl>("Name"));
    set.Put(set.AddFeature(BinPoint(0, 0)), nName,
            test::BitWriter().TerminatedText(szName).TerminatedText(""));
  }
};
