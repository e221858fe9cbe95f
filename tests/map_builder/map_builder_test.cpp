#include "support/map_builder/map_builder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "common/attr/address/attr_street_address.h"
#include "common/attr/basic/attr_feature_id.h"
#include "common/attr/basic/attr_multi_feature_ids.h"
#include "common/attr/shape/attr_polyline.h"
#include "network/base_network.h"
#include "quilo/service/service_manager_proxy.h"
#include "support/common/temp_dir.h"
#include "support/engine/shape_sets.h"
#include "utility/route/vesk_helper_ex.h"
#include "utility/text/city_query.h"
#include "utility/text/street_query.h"

namespace test {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Texts = std::vector<std::string>;

constexpr int kAddressService = 64;

std::string Describe(BinPoint point) {
  return std::to_string(point.m_nY) + ' ' + std::to_string(point.m_nX) + ',';
}

std::string Describe(const SourceNumbers& numbers) {
  if (!numbers.m_bPresent) return "- 0;";
  const uint32_t nOddEnds = numbers.m_nFrom % 2 + numbers.m_nTo % 2;
  const int anSchemes[] = {kSchemeEven, kSchemeMixed, kSchemeOdd};
  return std::to_string(numbers.m_nFrom) + '-' + std::to_string(numbers.m_nTo) + ' ' +
         std::to_string(anSchemes[nOddEnds]) + ';';
}

std::string Describe(const HouseNumberRange& range) {
  return std::string(range.GetFromNumber()) + '-' + range.GetToNumber() + ' ' +
         std::to_string(range.GetScheme()) + ';';
}

std::string Describe(const SourceRoad& road) {
  std::string strText = road.m_place.ToString() + ';' + road.m_strName + ';' +
                        Describe(road.m_left) + Describe(road.m_right);
  for (const BinPoint point : road.m_vShape) strText += Describe(point);
  return strText;
}

// A built map, started as the library starts it.
class BuiltMap : public testing::TestWithParam<MapForm> {
 protected:
  void TearDown() override { m_services.ReleaseVeskReader(kAddressService, m_pReader); }

  void Open(const MapSource& source) {
    BuildMap(source, m_folder.Path(), {GetParam()});
    ASSERT_EQ(m_services.Initialize(m_folder.Path(), m_folder.Path()), 0);
    m_pReader = m_services.GetVeskReader(kAddressService);
    ASSERT_NE(m_pReader, nullptr);
  }

  template <class Attr>
  const Attr& Get(FeatureId id, const char* szName) {
    const Attr* pValue = m_pReader->GetAttribute<Attr>(id, szName);
    if (!pValue) throw std::runtime_error(std::string("a feature lacks its ") + szName);
    return *pValue;
  }

  Ids Find(const char* szType, const char* szAttribute = nullptr, const std::string& strFor = "") {
    ResultSet hits;
    m_pReader->Query(hits, szType, true, szAttribute, szAttribute ? strFor.c_str() : nullptr,
                     nullptr);
    return RemainingHits(hits);
  }

  Points ShapeOf(FeatureId road) {
    const BinPolyline* pLine = Get<AttrPolyline>(road, "ShapeLine").GetPolyline();
    return pLine ? Points(pLine->begin(), pLine->end()) : Points();
  }

  // As Describe does for a road of the source.
  std::string DescribeStored(FeatureId road) {
    const auto& address = Get<AttrMultiLanguageStreetAddress>(road, "Address");
    const AdminArea* pArea = nullptr;
    address.GetAdminRight()->GetAdminArea(nullptr, &pArea);
    const StreetAddressEx nameless;
    const StreetAddressEx* pStreet = nullptr;
    if (address.GetAddressOfON(&pStreet) == 0) pStreet = &nameless;
    const HouseNumberInfo* pStretch = nullptr;
    const HouseNumberInfo stretch =
        pStreet->GetHouseNumberList(&pStretch) ? *pStretch : HouseNumberInfo();

    std::string strText =
        Place{pArea->GetCountry(), pArea->GetState(), pArea->GetCity()}.ToString() + ';' +
        pStreet->GetStreetName() + ';' + Describe(stretch.GetHouseNumberLeft()) +
        Describe(stretch.GetHouseNumberRight());
    for (const BinPoint point : ShapeOf(road)) strText += Describe(point);
    return strText;
  }

  Texts DescribeStored(const Ids& vRoads) {
    Texts vTexts;
    for (const FeatureId road : vRoads) vTexts.push_back(DescribeStored(road));
    return vTexts;
  }

  Texts RoadsOfStreet(FeatureId street) {
    const auto& list = Get<AttrMultiFeatureIds>(street, "Rd Ids");
    Ids vRoads;
    for (uint32_t i = 0; i < list.GetFeatureIdCount(); ++i) vRoads.push_back(*list.GetFeatureId(i));
    return DescribeStored(vRoads);
  }

  const MapSource m_town = ReadMapSource(SampleTownFolder());
  TempDir m_folder;
  quilo::ServiceManagerProxy m_services;
  VeskReader* m_pReader = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, BuiltMap, testing::Values(MapForm::kCompact, MapForm::kPlain),
                         [](const auto& form) {
                           return form.param == MapForm::kCompact ? "Compact" : "Plain";
                         });

TEST_P(BuiltMap, GivesBackEveryRoadOfItsSource) {
  ASSERT_NO_FATAL_FAILURE(Open(m_town));
  Texts vExpected;
  for (const SourceRoad& road : m_town.m_vRoads) vExpected.push_back(Describe(road));
  EXPECT_THAT(DescribeStored(Find("RF")), UnorderedElementsAreArray(vExpected));
}

TEST_P(BuiltMap, LeadsFromEachRoadEndToAllOthersAtItsJunction) {
  ASSERT_NO_FATAL_FAILURE(Open(m_town));
  std::map<std::string, std::multiset<FeatureId>> junctions;
  std::map<DirectedEdgeId, std::string> ends;
  for (const FeatureId road : Find("RF")) {
    const Points vShape = ShapeOf(road);
    for (const bool bLast : {false, true}) {
      const std::string strPoint = Describe(bLast ? vShape.back() : vShape.front());
      junctions[strPoint].insert(road);
      ends[{road, bLast}] = strPoint;
    }
  }
  ASSERT_EQ(ends.size(), 2 * m_town.m_vRoads.size());

  BaseNetwork walker(*m_pReader, AbstractNetwork::kForward, /*bSameGrade=*/true);
  for (const auto& [end, strPoint] : ends) {
    std::multiset<FeatureId> reached = {end.m_id};
    walker.SetCurrentEdge(end);
    for (DirectedEdgeId next; walker.NextEdge(next);) reached.insert(next.m_id);
    EXPECT_EQ(reached, junctions[strPoint]) << strPoint;
  }
}

TEST_P(BuiltMap, FindsAStreetWithinItsCity) {
  ASSERT_NO_FATAL_FAILURE(Open(m_town));
  EXPECT_EQ(Find("ST", "Street Name", "1,,,MAIN ST,0,0,0,0,0,1").size(), 3U);

  const Ids vAreas = Find("AD", "Zip Code", "97993");
  ASSERT_EQ(vAreas.size(), 1U);
  const CityQuery city(QueryType::kExact, {"USA", "OR", "ELM HOLLOW", ""});
  EXPECT_THAT(Find("AD", "Admin Info", city.ToQuery()), testing::Contains(vAreas[0]));

  StreetQuery query;
  query.m_adminId = vAreas[0];
  query.m_strName = "MAIN STREET";
  const Ids vStreets = Find("ST", "Street Name", query.ToQuery());
  ASSERT_EQ(vStreets.size(), 1U);
  EXPECT_EQ(Get<AttrFeatureId>(vStreets[0], "Ad Id").GetFeatureId(), vAreas[0]);
  EXPECT_THAT(RoadsOfStreet(vStreets[0]),
              UnorderedElementsAre("Elm Hollow, OR, USA;Main St;101-199 2;100-198 1;"
                                   "45880000 -119530000,45882000 -119530000,"));
}

TEST_P(BuiltMap, FindsCentresWithoutAnyRoads) {
  MapSource source = m_town;
  source.m_vRoads.clear();
  ASSERT_NO_FATAL_FAILURE(Open(source));
  EXPECT_TRUE(Find("RF").empty());

  ResultSet hits;
  BinPoint point;
  m_pReader->Query(hits, "CC", At(45.5, -119.1), 0, false, 100000, 10, "ShapePoint", "1", "");
  ASSERT_TRUE(hits.Next(true) && hits.GetGeometry(point));
  EXPECT_EQ(BinPoint(point.m_nX / 10 * 10, point.m_nY / 10 * 10), At(45.75, -119.35));
  EXPECT_THAT(Find("AD", "Zip Code", "97994"),
              UnorderedElementsAre(Get<AttrFeatureId>(CurrentId(hits), "FID").GetFeatureId()));

  m_pReader->Query(hits, "ZipCenter", true, "Zip Code", "99481", "");
  ASSERT_TRUE(hits.Next(true) && hits.GetGeometry(point));
  EXPECT_EQ(point, At(45.9212, -119.4974));
}

TEST_P(BuiltMap, NamesTheFilesThatABoxNeeds) {
  ASSERT_NO_FATAL_FAILURE(Open(m_town));
  std::string strTags;
  const BinRectangle box(At(45.9019, -119.4971), At(45.9021, -119.4969));
  VeskHelperEx::GetTagsByRect(box, strTags, m_pReader);
  EXPECT_STREQ(strTags.c_str(), GetParam() == MapForm::kCompact ? "USA/OR," : "");
  ResultSet hits;
  m_pReader->Query(hits, "RF", box, nullptr, nullptr, strTags.c_str());
  EXPECT_EQ(RemainingHits(hits).size(), 4U);
}

TEST_P(BuiltMap, HoldsAStreetOfMoreRoadsThanACompressedListTakes) {
  const Place place{"AUS", "VIC", "Longreach"};
  MapSource source{{{place, At(-37, 145)}}, {}, {}};
  Texts vExpected;
  for (int i = 0; i < 600; ++i) {
    const Points vShape = {At(-37, 145 + i * 0.001), At(-37, 145 + (i + 1) * 0.001)};
    source.m_vRoads.push_back({place, "Long Rd", {0, 5}, {}, vShape});
    vExpected.push_back(Describe(source.m_vRoads.back()));
  }
  ASSERT_NO_FATAL_FAILURE(Open(source));
  EXPECT_EQ(RoadsOfStreet(Find("ST").at(0)), vExpected);
}

// A source whose state is too long for a file's tag, which fails only once the first file has
// been written.
MapSource FailingOnceWriting() {
  const Place place{"USA", std::string(70, 'S'), "Ash"};
  const Points vShape = {At(45, -119), At(45, -119.1)};
  return {{{place, vShape[0]}}, {}, {{place, "", {}, {}, vShape}}};
}

// Every file under a folder, by its path there.
std::map<std::string, Bytes> FilesIn(const std::string& strFolder) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(strFolder)) {
    const std::string strName = std::filesystem::relative(entry.path(), strFolder);
    files[strName] = entry.is_directory() ? Bytes() : ReadFile(entry.path());
  }
  return files;
}

TEST(BuildMap, LeavesNothingBehindWhenItFails) {
  const Place listed{"USA", "OR", "Elmford"};
  const Place unlisted{"USA", "OR", "Ash"};
  const Points vShape = {At(45, -119), At(45, -119.1)};
  const SourceCity city{listed, vShape[0]};
  const MapSource sources[] = {
      {},
      {{city, city}, {}, {}},
      {{city}, {{"97991", unlisted, vShape[0]}}, {}},
      {{city}, {}, {{unlisted, "", {}, {}, vShape}}},
      {{city}, {}, {{listed, "", {}, {}, {vShape[0]}}}},
      {{city}, {}, {{listed, "", {}, {}, {vShape[0], {1, 1}}}}},
      FailingOnceWriting(),
  };
  for (const MapSource& source : sources) {
    const TempDir folder;
    EXPECT_THROW(BuildMap(source, folder.Path("new")), std::exception);
    EXPECT_THROW(BuildMap(source, folder.Path()), std::exception);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
}

TEST(BuildMap, KeepsTheOtherFilesOfItsFolder) {
  const MapSource town = ReadMapSource(SampleTownFolder());
  const TempDir built;
  BuildMap(town, built.Path());
  const std::map<std::string, Bytes> map = FilesIn(built.Path());

  const struct {
    const char* szCase;
    std::vector<std::string> vFiles;
  } cases[] = {
      {"a file", {".unfinished"}},
      {"a folder", {".unfinished/map.grp", ".unfinished/mine"}},
      {"files", {".unfinished-A", "notes.txt"}},
  };
  for (const auto& c : cases) {
    for (const bool bSucceeds : {true, false}) {
      const TempDir folder;
      for (const std::string& strFile : c.vFiles) folder.WriteText(strFile, strFile);
      std::map<std::string, Bytes> expected = FilesIn(folder.Path());
      if (bSucceeds) {
        BuildMap(town, folder.Path());
        expected.insert(map.begin(), map.end());
      } else {
        EXPECT_THROW(BuildMap(FailingOnceWriting(), folder.Path()), std::exception);
      }
      EXPECT_EQ(FilesIn(folder.Path()), expected) << c.szCase << (bSucceeds ? "" : ", failing");
    }
  }
}

// Builds each source into one folder in a process of its own, letting all go at once, and gives
// whether each succeeded.
std::vector<bool> BuildAtOnce(const std::vector<const MapSource*>& vSources,
                              const std::string& strFolder) {
  int anStart[2];
  if (pipe(anStart) != 0) throw std::runtime_error("cannot create a pipe");
  std::vector<pid_t> vChildren;
  for (const MapSource* pSource : vSources) {
    const pid_t nChild = fork();
    if (nChild == 0) {
      close(anStart[1]);
      // Returns once the parent has closed its end, after starting every run.
      char cNone = 0;
      while (read(anStart[0], &cNone, 1) < 0 && errno == EINTR) {
      }
      try {
        BuildMap(*pSource, strFolder);
        _exit(0);
      } catch (const std::exception&) {
        _exit(1);
      }
    }
    vChildren.push_back(nChild);
  }
  close(anStart[0]);
  close(anStart[1]);
  std::vector<bool> vSucceeded;
  for (const pid_t nChild : vChildren) {
    int nStatus = 0;
    const bool bEnded = nChild > 0 && waitpid(nChild, &nStatus, 0) == nChild;
    vSucceeded.push_back(bEnded && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
  }
  return vSucceeded;
}

// Runs into one folder write one after the other: one that succeeds leaves its map whole, one that
// fails leaves nothing, even where it created the folder that the others wait for.
TEST(BuildMap, WritesOneWholeMapWhenProcessesShareAFolder) {
  const MapSource town = ReadMapSource(SampleTownFolder());
  MapSource shorter = town;
  shorter.m_vRoads.pop_back();
  const MapSource failing = FailingOnceWriting();
  const TempDir built;
  BuildMap(town, built.Path("town"));
  BuildMap(shorter, built.Path("shorter"));
  const std::map<std::string, Bytes> maps[] = {FilesIn(built.Path("town")),
                                               FilesIn(built.Path("shorter"))};
  ASSERT_NE(maps[0], maps[1]);

  const MapSource* const apSources[] = {&failing, &town, &shorter};
  for (int nRound = 0; nRound < 4; ++nRound) {
    std::vector<const MapSource*> vRuns;
    std::vector<bool> vExpected;
    for (int i = 0; i < 9; ++i) {
      vRuns.push_back(apSources[(i + nRound) % 3]);
      vExpected.push_back(vRuns.back() != &failing);
    }
    const TempDir folder;
    EXPECT_EQ(BuildAtOnce(vRuns, folder.Path("map")), vExpected) << "round " << nRound;
    EXPECT_THAT(FilesIn(folder.Path("map")), testing::AnyOfArray(maps)) << "round " << nRound;
  }
}

}  // namespace
}  // namespace test
