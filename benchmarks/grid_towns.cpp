/*
 * Lays out a square of invented towns from the south-west corner, row by row, and gives each a
 * city entry, a postal code and a grid of named roads. A town's name and postal code derive from
 * the number of cities already in the source, so the same size yields the same map.
 */
#include "grid_towns.h"

#include <iterator>
#include <string>

namespace {

constexpr const char* kNames[] = {
    "Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir",    "Ginkgo", "Hazel", "Ivy",    "Juniper",
    "Kapok", "Larch", "Maple", "Nutmeg",  "Oak", "Poplar", "Quince", "Rowan", "Spruce", "Teak"};
constexpr const char* kTownEndings[] = {"ford", "ton", "bury", "wick", "field", "dale", "stead"};
constexpr int kStreetsPerSide = std::size(kNames);

constexpr double kSouth = 44.0;
constexpr double kWest = -122.0;
constexpr double kTownSpacing = 0.08;  // in degrees, like the next
constexpr double kBlockLength = 0.001;
constexpr uint32_t kNumbersPerBlock = 100;
constexpr int kFirstPostalCode = 90000;

// The remainder by 20 picks the first part, and the quotient is spelt in base 7, lowest digit
// first, one ending a digit. Town 21 is Birchton, and town 140 is Alderfordton.
std::string TownName(size_t nTown) {
  std::string strName = kNames[nTown % std::size(kNames)];
  nTown /= std::size(kNames);
  do {
    strName += kTownEndings[nTown % std::size(kTownEndings)];
    nTown /= std::size(kTownEndings);
  } while (nTown > 0);
  return strName;
}

void AddTown(test::MapSource& source, double dSouth, double dWest) {
  // Has to be read before this town's city is added, or the numbering would start at 1.
  const size_t nTown = source.m_vCities.size();
  const test::Place place{"USA", "OR", TownName(nTown)};
  const auto corner = [&](int nRow, int nColumn) {
    return test::At(dSouth + nRow * kBlockLength, dWest + nColumn * kBlockLength);
  };
  const BinPoint center = corner(kStreetsPerSide / 2, kStreetsPerSide / 2);
  source.m_vCities.push_back({place, center});
  source.m_vPostalCodes.push_back({std::to_string(kFirstPostalCode + nTown), place, center});

  for (int nLine = 0; nLine < kStreetsPerSide; ++nLine) {
    const std::string strStreet = std::string(kNames[nLine]) + " St";
    const std::string strAvenue = std::string(kNames[nLine]) + "wood Ave";
    // Twenty parallel lines have 19 blocks between them.
    for (int nBlock = 0; nBlock + 1 < kStreetsPerSide; ++nBlock) {
      // Block 0 has 101 to 199 on its odd side and 100 to 198 on its even side.
      const uint32_t nFirst = (nBlock + 1) * kNumbersPerBlock;
      const test::SourceNumbers odd(nFirst + 1, nFirst + kNumbersPerBlock - 1);
      const test::SourceNumbers even(nFirst, nFirst + kNumbersPerBlock - 2);
      source.m_vRoads.push_back(
          {place, strStreet, odd, even, {corner(nLine, nBlock), corner(nLine, nBlock + 1)}});
      source.m_vRoads.push_back(
          {place, strAvenue, odd, even, {corner(nBlock, nLine), corner(nBlock + 1, nLine)}});
    }
  }
}

}  // namespace

test::MapSource GridTowns(int nTownsPerSide) {
  test::MapSource source;
  for (int nRow = 0; nRow < nTownsPerSide; ++nRow) {
    for (int nColumn = 0; nColumn < nTownsPerSide; ++nColumn) {
      AddTown(source, kSouth + nRow * kTownSpacing, kWest + nColumn * kTownSpacing);
    }
  }
  return source;
}
