// A map with streets a few tens of metres apart on both sides of the 180th meridian, asked through
// the facade and checked against the nearest of its own streets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/geometry/bin_segment.h"
#include "support/facade/questions.h"
#include "support/facade/running_library.h"
#include "support/map_builder/map_builder.h"

namespace test {
namespace {

constexpr double kLatitude = -17;
constexpr double kStep = 1e-5;  // degrees

// `nSteps` east of the meridian, or west of it when negative.
double Longitude(int nSteps) { return nSteps > 0 ? -180 + nSteps * kStep : 180 + nSteps * kStep; }

// Streets that run north, each with the odd numbers 101 to 199 on its left.
MapSource StreetsAcrossTheMeridian() {
  const Place place{"FJI", "Northern", "Labasa"};
  MapSource source;
  source.m_vCities.push_back({place, At(kLatitude, 179.99)});
  const std::pair<const char*, int> streets[] = {
      {"Ara St", -170}, {"Bau St", -128}, {"Cava St", -95}, {"Dama St", -62}, {"Eru St", -30},
      {"Fala St", 4},   {"Gau St", 26},   {"Hibi St", 48},  {"Ivi St", 81},   {"Jaba St", 120}};
  for (const auto& [szName, nSteps] : streets) {
    const double dLon = Longitude(nSteps);
    source.m_vRoads.push_back(
        {place, szName, {101, 199}, {}, {At(kLatitude - 0.01, dLon), At(kLatitude + 0.01, dLon)}});
  }
  return source;
}

// Each road runs north, so its nearest point to a position lies due east or west, unless the
// position is beyond one of its ends.
BinPoint NearestPoint(const SourceRoad& road, BinPoint position) {
  const auto [nSouth, nNorth] = std::minmax(road.m_vShape.front().m_nY, road.m_vShape.back().m_nY);
  return {road.m_vShape.front().m_nX, std::clamp(position.m_nY, nSouth, nNorth)};
}

std::unique_ptr<proto::EntitySearchResponse> Respond(const Question& question) {
  return EmbeddedSearch::GetInstance()->Search(
      std::get<proto::EntitySearchRequest>(question.m_request));
}

int32_t Units(double dDegrees) { return static_cast<int32_t>(std::lround(dDegrees / kStep)); }

// The library running on a map of the source, in the form of the test's parameter.
template <MapSource (*MakeSource)()>
class MapOfSource : public testing::TestWithParam<MapForm> {
 protected:
  void SetUp() override {
    BuildMap(m_source, m_map.Path(), {GetParam()});
    m_pLibrary = std::make_unique<RunningLibrary>(m_map);
    ASSERT_TRUE(m_pLibrary->HasStarted());
  }
  void TearDown() override { m_pLibrary.reset(); }

  const MapSource m_source = MakeSource();
  TempDir m_map;
  std::unique_ptr<RunningLibrary> m_pLibrary;
};

using MeridianMap = MapOfSource<StreetsAcrossTheMeridian>;
INSTANTIATE_TEST_SUITE_P(BothForms, MeridianMap,
                         testing::Values(MapForm::kCompact, MapForm::kPlain));

TEST_P(MeridianMap, NamesTheNearestStreetOnEitherSide) {
  // Along the streets, and beyond their north ends.
  std::vector<BinPoint> vPositions;
  for (const double dLat : {kLatitude + 0.001, kLatitude + 0.0105}) {
    for (int nSteps = -200; nSteps <= 200; ++nSteps)
      vPositions.push_back(At(dLat, Longitude(nSteps)));
  }
  for (const BinPoint here : vPositions) {
    std::vector<std::pair<double, const SourceRoad*>> vByDistance;
    for (const SourceRoad& road : m_source.m_vRoads) {
      vByDistance.push_back({BinSegment(here, NearestPoint(road, here)).EarthDist(), &road});
    }
    std::sort(vByDistance.begin(), vByDistance.end());
    if (vByDistance[1].first - vByDistance[0].first < 1) continue;  // no clear nearest
    const SourceRoad& nearest = *vByDistance[0].second;

    const auto pResponse = Respond(ReverseQuestion(here));
    ASSERT_TRUE(pResponse && pResponse->result_size() > 0) << here.m_nY << ' ' << here.m_nX;
    const proto::Entity& entity = pResponse->result(0).entity();
    EXPECT_EQ(entity.display_address().street().formatted_name(), nearest.m_strName)
        << here.m_nY << ' ' << here.m_nX;
    EXPECT_EQ(Units(entity.rooftop_geocode().lon()), nearest.m_vShape[0].m_nX / kPositionStep)
        << here.m_nY << ' ' << here.m_nX;
  }
}

TEST_P(MeridianMap, FindsAHouseNumberWithoutAPlaceFromAcrossTheMeridian) {
  for (const SourceRoad& road : m_source.m_vRoads) {
    const BinPoint start = road.m_vShape.front(), end = road.m_vShape.back();
    // The number lies 12/98 of the way along the road, and the question is asked about 300 m
    // from the meridian, on the other side.
    const BinPoint house(start.m_nX, start.m_nY + (end.m_nY - start.m_nY) * 12 / 98);
    const BinPoint here = At(kLatitude, Longitude(start.m_nX > 0 ? 280 : -280));

    const auto pResponse = Respond(AddressQuestion("113 " + road.m_strName, "", here));
    ASSERT_TRUE(pResponse) << road.m_strName;
    ASSERT_EQ(pResponse->result_size(), 1) << road.m_strName;
    const proto::Entity& entity = pResponse->result(0).entity();
    EXPECT_EQ(entity.name(), "113 " + road.m_strName + ", Labasa, Northern");
    EXPECT_EQ(Units(entity.rooftop_geocode().lon()), house.m_nX / kPositionStep) << road.m_strName;
    EXPECT_NEAR(Units(entity.rooftop_geocode().lat()), house.m_nY / kPositionStep, 1)
        << road.m_strName;
  }
}

// One road that runs north on the meridian itself, given at -180 degrees.
MapSource RoadAlongTheMeridian() {
  const Place place{"USA", "AK", "Adak"};
  MapSource source;
  source.m_vCities.push_back({place, At(51.9, 179.99)});
  source.m_vRoads.push_back({place, "Meridian Rd", {}, {}, {At(51.912, -180), At(51.92, -180)}});
  return source;
}

using RoadOnTheMeridian = MapOfSource<RoadAlongTheMeridian>;
INSTANTIATE_TEST_SUITE_P(BothForms, RoadOnTheMeridian,
                         testing::Values(MapForm::kCompact, MapForm::kPlain));

TEST_P(RoadOnTheMeridian, IsNamedBesideItAndOnIt) {
  for (const double dLon : {-179.999, -180.0, 180.0, 179.999}) {
    const auto pResponse = Respond(ReverseQuestion(At(51.916, dLon)));
    ASSERT_TRUE(pResponse && pResponse->result_size() > 0) << dLon;
    const proto::Entity& entity = pResponse->result(0).entity();
    EXPECT_EQ(entity.display_address().street().formatted_name(), "Meridian Rd") << dLon;
    EXPECT_EQ(std::abs(Units(entity.rooftop_geocode().lon())), 180 / kStep) << dLon;
  }
}

TEST(RoadAcrossTheMeridian, HasItsHouseNumbersOnTheShorterWayInThePlainForm) {
  // The compact form cannot store a road drawn across the meridian in one segment.
  const Place place{"USA", "AK", "Adak"};
  MapSource source;
  source.m_vCities.push_back({place, At(51.9, 179.99)});
  source.m_vRoads.push_back(
      {place, "Span Ave", {101, 199}, {}, {At(51.915, 179.998), At(51.915, -179.998)}});
  const TempDir map;
  BuildMap(source, map.Path(), {MapForm::kPlain});
  const RunningLibrary library(map);
  ASSERT_TRUE(library.HasStarted());

  // Halfway along the road, on the meridian; 24/98 of the way, 70 m west of it.
  for (const auto& [szNumber, dLon] : {std::pair{"150", 180.0}, std::pair{"125", 179.99898}}) {
    const auto pResponse =
        Respond(AddressQuestion(std::string(szNumber) + " Span Ave", "Adak, AK", At(51.9, 179.99)));
    ASSERT_TRUE(pResponse && pResponse->result_size() > 0) << szNumber;
    const double dFound = pResponse->result(0).entity().rooftop_geocode().lon();
    EXPECT_NEAR(std::abs(dFound), dLon, 2 * kStep) << szNumber << ' ' << dFound;
  }
}

}  // namespace
}  // namespace test
