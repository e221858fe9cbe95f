/*
 * Writes boundary files to a temporary folder, loads them into a StateBoundary and looks positions
 * up in it. Load and StatesAt carry all tests: overlapping shapes, a shared border, a file without
 * states, and damaged files. One table is reused within a test, so a load must also replace what
 * an earlier one left.
 */
#include "quilo/service/state_boundary.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "boundary_file.h"
#include "common/bits/little_endian.h"
#include "support/common/bit_writer.h"
#include "support/common/temp_dir.h"

namespace {

using test::Bytes;
using Names = std::vector<std::string>;

// Corners are latitude, then longitude, in degrees. The two shapes overlap: (31, 116) is 1 + 6 = 7
// from the diamond's centre, within its 10, and also inside the square.
const State kDiamond = {"Diamond", {{20, 110}, {30, 100}, {40, 110}, {30, 120}}};
const State kSquare = {"Square", {{25, 115}, {35, 115}, {35, 125}, {25, 125}}};

class StateBoundaryTest : public testing::Test {
 protected:
  bool Load(const Bytes& file) { return m_table.Initialize(m_dir.Write("cn_boundary.dat", file)); }

  Names StatesAt(double dLat, double dLon) {
    // The vector is reused, so a lookup that finds nothing has to empty it. The result must be
    // true exactly when something was found.
    const bool bFound = m_table.GetRegionByLatLon(dLat, dLon, m_vFound);
    EXPECT_EQ(bFound, !m_vFound.empty());
    Names vNames;
    for (const quilo::StateRecord* pState : m_vFound) vNames.push_back(pState->m_strName);
    return vNames;
  }

  test::TempDir m_dir;
  quilo::StateBoundary m_table;
  std::vector<const quilo::StateRecord*> m_vFound;
};

TEST_F(StateBoundaryTest, FindsEveryStateAroundAPositionInFileOrder) {
  // Cap reaches past the pole to 99. At latitude 90 it still spans longitudes of about 2.6 to 7.4,
  // so a query at (120, 5), clamped to 90, lands inside.
  ASSERT_TRUE(Load(BoundaryFile({kDiamond, kSquare, {"Cap", {{80, 0}, {99, 5}, {80, 10}}}})));
  const struct {
    double dLat, dLon;
    Names vExpected;
  } cases[] = {
      {31, 110, {"Diamond"}}, {31, 116, {"Diamond", "Square"}},
      {39, 101, {}},                                             // inside the box only
      {30, 110, {"Diamond"}},                                    // level with the eastern vertex
      {20, 105, {}},                                             // level with the southern tip
      {40, 105, {}},          {34, 115, {"Diamond", "Square"}},  // on the edge of the square's box
      {120, 5, {"Cap"}},                                         // clamped to the pole
      {-31, -110, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatesAt(c.dLat, c.dLon), c.vExpected) << c.dLat << ' ' << c.dLon;
  }

  ASSERT_EQ(StatesAt(26, 124), Names{"Square"});
  EXPECT_EQ(m_vFound[0]->m_nId, 41);
  EXPECT_EQ(m_vFound[0]->m_strSecondName, "2nd");
  // The rectangle has longitude before latitude, in millionths of a degree, so 115 becomes
  // 115000000.
  EXPECT_EQ(m_vFound[0]->m_rcBound, BinRectangle(115000000, 25000000, 125000000, 35000000));
}

TEST_F(StateBoundaryTest, GivesASharedBorderToOneState) {
  ASSERT_TRUE(Load(BoundaryFile(
      {{"West", {{0, 0}, {7, 0}, {7, 6}, {0, 3}}}, {"East", {{0, 3}, {7, 6}, {7, 9}, {0, 9}}}})));
  // Walks along the border from (0, 3) to (7, 6), leaving out its ends: i = 35 gives (3.5, 4.5).
  // Whichever way rounding tips a point, it must belong to one state, not to none or both.
  for (int i = 1; i < 70; ++i) EXPECT_EQ(StatesAt(i * 0.1, 3 + i * 0.3 / 7).size(), 1u) << i;
}

TEST_F(StateBoundaryTest, LoadsAFileWithoutStates) {
  EXPECT_TRUE(Load(BoundaryFile({})));
  EXPECT_EQ(StatesAt(30, 110), Names{});
}

TEST_F(StateBoundaryTest, IsEmptyAfterADamagedFile) {
  const Bytes good = BoundaryFile({kDiamond, kSquare});
  // The word at 16 is the offset of the first shape, which starts with its point count, followed
  // by coordinates.
  const auto nShapes = LoadLittleEndian<uint32_t>(&good[16]);
  const struct {
    const char* szFault;
    size_t nOffset;
    // The first word holds 'B', 'D' and the count in its upper half, so 0xFFFF there is -1 as a
    // signed 16-bit number. Offsets near the 32-bit limit wrap when a size is added: 0xFFFFFFF0 +
    // 16 is 0.
    uint32_t nWord;
  } cases[] = {{"magic", 0, 'B' | 'C' << 8 | 2 << 16},
               {"negative count", 0, 'B' | 'D' << 8 | 0xFFFFu << 16},
               {"count too large", 0, 'B' | 'D' << 8 | 0x7FFF << 16},
               {"box offset", 8, 0xFFFFFFF0},
               {"shape offset", 16, 0xFFFFFFFF},
               {"point count", nShapes, 0x20000001},
               {"coordinate", nShapes + 4, 0x7FFFFFFF}};
  for (const auto& c : cases) {
    Bytes file = good;
    StoreLittleEndian(&file[c.nOffset], c.nWord);
    // Loading the good file first shows that a failed load also drops the states already there.
    ASSERT_TRUE(Load(good));
    EXPECT_FALSE(Load(file)) << c.szFault;
    EXPECT_EQ(StatesAt(31, 110), Names{}) << c.szFault;
  }
  // Every shorter prefix must fail, from the empty file to one that lacks only its last byte.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(Load({good.begin(), good.begin() + n})) << n;
  }
  EXPECT_FALSE(m_table.Initialize(m_dir.Path("missing")));
}

}  // namespace
