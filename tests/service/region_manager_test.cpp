/*
 * Tests how regions and mandatory files are defined, installed and removed, using real folders.
 * The definition lies in m_config, new files wait in m_download, and an install moves them to
 * m_data, where the services read them. A test calls Define before it installs or looks up a
 * region, because the manager knows regions only from a definition. Failed operations are judged
 * by the content of both file folders before and after, and the threaded tests search or ask for
 * the manager while it is being changed or created.
 */
#include <atomic>
#include <thread>

#include "boundary_file.h"
#include "dal/regionaldef.pb.h"
#include "quilo/service/data_files.h"
#include "service_fixture.h"
#include "support/common/fuzz_seeds.h"

namespace {

using namespace quilo;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using Folder = std::map<std::string, test::Bytes>;

std::string Definition(const Names& vMandatory, const Names& vNorth) {
  const auto addFiles = [](auto& part, const Names& vNames) {
    part.set_totalsize(7);
    for (const std::string& strName : vNames) {
      rgn::File& file = *part.add_file();
      file.set_name(strName);
      file.set_size(7);
    }
  };
  rgn::RegionalDefinition definition;
  definition.mutable_mandatory()->set_count(0);
  addFiles(*definition.mutable_mandatory(), vMandatory);
  definition.mutable_regional()->set_count(1);
  rgn::Region& north = *definition.mutable_regional()->add_regions();
  north.set_id(3);
  north.set_name("North");
  north.set_dispname("The North");
  addFiles(north, vNorth);
  test::KeepSeed("regions", test::ToBytes(definition.SerializeAsString()));
  return definition.SerializeAsString();
}

// Reads the bytes as well as the names, so that a comparison also notices a file that was
// overwritten in place.
Folder Content(const test::TempDir& folder) {
  Folder content;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    content[entry.path().filename()] = test::ReadFile(entry.path());
  }
  return content;
}

class RegionManagerTest : public ServiceFixture {
 protected:
  // Takes the region's file out of the data folder, so each test begins with the region not
  // installed.
  RegionManagerTest() { Download("north.bin"); }

  static RegionManager& Regions() { return *RegionManager::GetInstance(); }
  // Dereferences the lookup, which gives null when no definition was accepted, so call it only
  // after Define has succeeded.
  static const RegionInfo& North() { return *Regions().GetRegionByRegionName("North"); }

  int Define(const Names& vMandatory, const Names& vNorth = {"north.bin"}) {
    m_config.WriteText("rgn_cfg.ptb", Definition(vMandatory, vNorth));
    return Regions().Initialize(m_config.Path(), m_data.Path());
  }

  void Download(const char* szName) { fs::rename(m_data.Path(szName), m_download.Path(szName)); }

  // Leaves the data folder empty, and "base.bin" in three pieces.
  void DownloadMandatoryFiles() {
    for (const char* szName : {"DataInfo.xml", "map.grp", "base.bin"}) Download(szName);
    const test::Bytes base = test::ReadFile(m_download.Path("base.bin"));
    m_download.Write("base.bin", {base.begin(), base.begin() + 10});
    m_download.Write("base.bin_1", {base.begin() + 10, base.begin() + 50});
    m_download.Write("base.bin_2", {base.begin() + 50, base.end()});
    // The pieces are bytes 0 to 9, 10 to 49 and the rest. They are listed out of order, so joining
    // them in the order of the definition would give a wrong file.
    ASSERT_EQ(Define({"base.bin_2", "map.grp", "base.bin", "DataInfo.xml", "base.bin_1"}), 1);
  }

  int InstallNorth() {
    return Regions().InstallRegion(North(), m_download.Path().c_str(), nullptr);
  }
  int InstallMandatory() {
    return Regions().InstallMandatoryFiles(m_download.Path().c_str(), nullptr);
  }

  // An install that stops halfway would show here as a file that is missing, left over or altered
  // in either folder.
  template <class Operation>
  void ExpectFailureThatChangesNoFile(int nResult, Operation operation) {
    const auto before = std::pair(Content(m_data), Content(m_download));
    EXPECT_EQ(operation(), nResult);
    EXPECT_EQ(std::pair(Content(m_data), Content(m_download)), before);
  }

  test::TempDir m_config;
  test::TempDir m_download;
};

using RegionManagerThreads = RegionManagerTest;

TEST(DataFiles, GroupsPiecesThatFollowTheirFileInByteOrder) {
  // In byte order "d2" sorts between "d" and "d_1", so "d_1" does not directly follow "d" and
  // counts as a whole file. "c_x" has no number and is whole too. Only "b", "b_1" and "b_2" form a
  // group, and its count of 3 includes "b" itself.
  Names vNames = {"b_2", "c_x", "b", "a", "b_1", "c", "d", "d2", "d_1"};
  std::map<std::string, int> mapPieceCounts;
  Names vWhole;
  CollectSerialPartialFiles(vNames, mapPieceCounts, vWhole);
  EXPECT_EQ(mapPieceCounts, (std::map<std::string, int>{{"b", 3}}));
  EXPECT_EQ(vWhole, (Names{"a", "c", "c_x", "d", "d2", "d_1"}));
}

TEST_F(RegionManagerTest, RefusesADefinitionThatNamesFilesOutsideTheDataFolder) {
  EXPECT_EQ(Regions().Initialize(m_config.Path(), m_data.Path()), -3);
  // The length given with "a\0b" keeps the null byte and what follows it; a plain literal would
  // end at "a".
  for (const std::string& strName : Names{"../x", "/etc/x", "a/../../x", {"a\0b", 3}, ""}) {
    EXPECT_EQ(Define({strName}), -2) << strName;
    EXPECT_EQ(Define({}, {strName}), -2) << strName;
    EXPECT_EQ(Regions().GetRegionByRegionName("North"), nullptr);
  }
}

TEST_F(RegionManagerTest, ReplacesTheDefinitionOnlyByOneThatParses) {
  ASSERT_EQ(Define({}), 1);
  const Folder before = Content(m_config);
  // A file that does not parse gives -2 and one that is missing gives -1. Both must leave the
  // stored definition and the one in memory as they were.
  EXPECT_EQ(Regions().UpdateRegionDefinition(m_download.WriteText("new", "junk").c_str()), -2);
  EXPECT_EQ(Regions().UpdateRegionDefinition(m_download.Path("missing").c_str()), -1);
  EXPECT_EQ(Content(m_config), before);
  EXPECT_EQ(North().m_strDispName, "The North");

  const std::string strNew = m_download.WriteText("new", Definition({}, {"a", "b"}));
  EXPECT_EQ(Regions().UpdateRegionDefinition(strNew.c_str()), 1);
  EXPECT_EQ(North().m_vFileNames, (Names{"a", "b"}));
  EXPECT_FALSE(fs::exists(strNew));
}

TEST_F(RegionManagerTest, FindsTheRegionOfAPositionByItsStatesName) {
  ASSERT_EQ(Define({}), 1);
  RegionInfo* pRegion = nullptr;
  EXPECT_EQ(Regions().GetRegionByLatLon(30, 120, &pRegion), -1);

  // The point 30, 120 lies in the northern triangle. The point 10, 120 lies in the southern one,
  // whose name matches no region, and 50, 120 lies in neither, so both of these give 0.
  m_config.Write("cn_boundary.dat", BoundaryFile({{"North", {{25, 115}, {35, 115}, {30, 125}}},
                                                  {"South", {{5, 115}, {15, 115}, {10, 125}}}}));
  // Defined again so that the manager takes in the boundary file, which was not there the first
  // time.
  ASSERT_EQ(Define({}), 1);
  EXPECT_EQ(Regions().GetRegionByLatLon(10, 120, &pRegion), 0);
  EXPECT_EQ(Regions().GetRegionByLatLon(50, 120, &pRegion), 0);
  EXPECT_EQ(Regions().GetRegionByLatLon(30, 120, &pRegion), 1);
  EXPECT_EQ(pRegion, &North());
}

TEST_F(RegionManagerThreads, InstallsAndRemovesARegionWhileOthersSearch) {
  ASSERT_EQ(Define({}), 1);
  ASSERT_EQ(Start(), kStartUpOk);
  std::atomic<bool> bDone = false;
  const auto search = [&](int nServiceId) {
    while (!bDone) {
      ASSERT_EQ(NameOf(kBase, nServiceId), "base");
      // The answer is not checked, since the region may be present or absent at this moment. The
      // base name above has to be found throughout.
      NameOf(kRegional, nServiceId);
      std::this_thread::yield();
    }
  };
  std::thread first(search, kServiceAC), second(search, kServiceRgc);

  // Up to the joins the checks are not fatal, because returning with a joinable std::thread would
  // end the whole program.
  EXPECT_EQ(NameOf(kRegional), "");
  EXPECT_EQ(InstallNorth(), 1);
  EXPECT_TRUE(Regions().IsRegionInstalled("North"));
  EXPECT_EQ(NameOf(kRegional), "regional");
  EXPECT_EQ(Regions().UninstallRegion(North(), nullptr), 1);
  EXPECT_EQ(NameOf(kRegional), "");
  bDone = true;
  first.join();
  second.join();

  std::vector<const RegionInfo*> vInstalled;
  Regions().GetExistRegions(vInstalled);
  EXPECT_TRUE(vInstalled.empty());
  EXPECT_EQ(Content(m_data).size(), 4u);
}

// The start-up marks the data as installed on the manager, which may be the first to use it.
TEST_F(RegionManagerThreads, AreOneManagerForAllWhoAskAtOnceTheStartUpIncluded) {
  for (int nRound = 0; nRound < 20; ++nRound) {
    // Without this the later rounds would find a manager already made, and nobody would race to
    // create it.
    RegionManager::DeleteInstance();
    std::atomic<bool> bGo = false;
    // Sized before the threads start, so the references they hold to its elements stay valid.
    std::vector<RegionManager*> vSeen(3);
    std::vector<std::thread> vThreads;
    for (RegionManager*& pSeen : vSeen) {
      vThreads.emplace_back([&bGo, &pSeen] {
        while (!bGo) std::this_thread::yield();
        pSeen = RegionManager::GetInstance();
      });
    }
    bGo = true;
    EXPECT_EQ(Start(), kStartUpOk);
    for (std::thread& thread : vThreads) thread.join();

    for (RegionManager* pSeen : vSeen) EXPECT_EQ(pSeen, RegionManager::GetInstance());
    EXPECT_TRUE(RegionManager::GetInstance()->IsMandatoryInstalled()) << nRound;
    Manager().Clear();
  }
}

TEST_F(RegionManagerTest, LosesNothingWhenARegionCannotBeChanged) {
  ASSERT_EQ(Start(), kStartUpOk);
  // An install that overwrote this file before finding out that it must fail would lose it.
  m_data.WriteText("north.bin", "an older download");
  m_download.WriteText("map.grp", "damaged");

  ASSERT_EQ(Define({}, {"north.bin", "missing.bin"}), 1);
  ExpectFailureThatChangesNoFile(-105, [&] { return InstallNorth(); });
  // "north.bin" is in the data folder but "missing.bin" is not, so the removal has to fail without
  // taking the one that is there.
  ExpectFailureThatChangesNoFile(-106, [] { return Regions().UninstallRegion(North(), nullptr); });
  EXPECT_EQ(NameOf(kBase), "base");

  // Now every file can be found, but one is damaged, so the install fails with another code, and
  // "map.grp" in the data folder must come out unchanged.
  ASSERT_EQ(Define({}, {"north.bin", "map.grp"}), 1);
  ExpectFailureThatChangesNoFile(-108, [&] { return InstallNorth(); });
  ExpectFailureThatChangesNoFile(-106, [] { return Regions().UninstallRegion(North(), nullptr); });
  EXPECT_EQ(NameOf(kBase), "base");
}

TEST_F(RegionManagerTest, JoinsPiecesStartsTheServicesAndRemovesEverythingAgain) {
  DownloadMandatoryFiles();
  ASSERT_EQ(InstallMandatory(), 1);
  ASSERT_EQ(InstallNorth(), 1);
  EXPECT_TRUE(Content(m_download).empty());
  EXPECT_EQ(NameOf(kBase), "base");
  EXPECT_TRUE(Regions().IsMandatoryInstalled());

  EXPECT_TRUE(Regions().RemoveAllData());
  EXPECT_TRUE(Content(m_data).empty());
  EXPECT_FALSE(Regions().IsMandatoryInstalled());
  // Nothing is left to remove, so a second call gives false.
  EXPECT_FALSE(Regions().RemoveAllData());
}

TEST_F(RegionManagerTest, LosesNothingWhenAnyStepOfTheMandatoryInstallFails) {
  DownloadMandatoryFiles();
  m_data.WriteText("base.bin", "an older download");
  for (const char* szName : {"base.bin", "base.bin_1", "base.bin_2", "DataInfo.xml", "map.grp"}) {
    SCOPED_TRACE(szName);
    // Each file is held back in turn. It waits in m_config, which the comparison does not cover,
    // and goes back before the next round.
    fs::rename(m_download.Path(szName), m_config.Path("held back"));
    ExpectFailureThatChangesNoFile(-105, [&] { return InstallMandatory(); });
    fs::rename(m_config.Path("held back"), m_download.Path(szName));
  }
  // With all pieces present again, only the damaged content can make the install fail, and the
  // older "base.bin" must still survive it.
  m_download.WriteText("map.grp", "damaged");
  ExpectFailureThatChangesNoFile(-108, [&] { return InstallMandatory(); });
}

}  // namespace
