/*
 * Checks the arithmetic behind end points that are stored as small offsets: how an offset is read,
 * how many bits it gets and from which point it counts. The widths of a last point follow from a
 * length and a latitude, those of a first point from the frame of a cell or of the coverage.
 */
#include "plugin/geometry_attr/end_point_offsets.h"

#include <gtest/gtest.h>

#include "support/common/bit_writer.h"
#include "support/common/geometry_printers.h"

namespace test {
namespace {

TEST(EndPointOffsets, AreSignAndMagnitudeInStepsOfTen) {
  // The top bit is the sign and the rest the steps: 1011 is minus 3 steps, or -30, and 01 is plus
  // 1 step, or 10.
  const Bytes stored = BitWriter().Bits(0b1011, 4).Bits(0b01, 2).Data();
  BitCursor in(stored.data(), stored.size());
  const BinVector offset = OffsetWidths{4, 2}.Read(in);
  EXPECT_EQ(offset.m_nX, -30);
  EXPECT_EQ(offset.m_nY, 10);
}

TEST(EndPointOffsets, OfALastPointWidenWithLengthAndLatitude) {
  // Y takes the bits of the length plus a sign, and at least 2: 5 takes 3 + 1 = 4. X grows with
  // the latitude: at 60 degrees 100 counts as 200, which takes 8 + 1 = 9. At 8 degrees 127 passes
  // the next power of two, at 2 degrees it does not, and at the pole X gets the full 33.
  const struct {
    uint32_t nLength;
    int32_t nLatitude;
    uint32_t nX, nY;
  } cases[] = {{0, 0, 2, 2},         {1, 0, 2, 2},          {3, 0, 3, 3},
               {5, 0, 4, 4},         {100, 60000000, 9, 8}, {127, -8000000, 9, 8},
               {127, 2000000, 8, 8}, {1u << 31, 0, 33, 33}, {1000, 90000000, 33, 11}};
  for (const auto& c : cases) {
    const OffsetWidths widths = BitsOfDxDy(c.nLength, {0, c.nLatitude});
    EXPECT_EQ(widths.m_nX, c.nX) << c.nLength << " at " << c.nLatitude;
    EXPECT_EQ(widths.m_nY, c.nY) << c.nLength << " at " << c.nLatitude;
  }
}

TEST(EndPointOffsets, OfAFirstPointStartAtTheRoundedCentre) {
  const BinRectangle west(-1015, -15, 1000, 1000);
  const BinRectangle across(179000000, 0, -179000000, 1000);
  // Half of 140 is 7 steps, so 3 bits and a sign. OfCoverage cuts its rectangle to the box, which
  // OfCell does not: -9000 to 9000 becomes -1015 to 1000, whose centre -7.5 rounds to -10 and
  // whose half takes 7 + 1 = 8 bits. The cell across the meridian is 160 wide, so its half is 8
  // steps and takes 4 + 1 = 5.
  const struct {
    const char* szName;
    FirstPointFrame frame;
    BinPoint center;
    uint32_t nX, nY;
  } cases[] = {
      {"widened in x only", FirstPointFrame::OfCell(west, {0, 0, 140, 140}), {70, 70}, 5, 4},
      {"a cell without extent", FirstPointFrame::OfCell(west, {0, 0, 0, 0}), {0, 0}, 2, 2},
      {"west of the box", FirstPointFrame::OfCell(west, {-1049, 0, -1010, 30}), {-1030, 10}, 3, 3},
      {"coverage", FirstPointFrame::OfCoverage(west, {0, 0, 140, 140}), {70, 70}, 4, 4},
      {"wide coverage", FirstPointFrame::OfCoverage(west, {-9000, 0, 9000, 0}), {-10, 0}, 8, 2},
      {"across the meridian",
       FirstPointFrame::OfCell(across, {179999900, 0, -179999940, 0}),
       {179999980, 0},
       5,
       2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.frame.PointAt({0, 0}), c.center) << c.szName;
    EXPECT_EQ(c.frame.BitsOfDxDy().m_nX, c.nX) << c.szName;
    EXPECT_EQ(c.frame.BitsOfDxDy().m_nY, c.nY) << c.szName;
  }
}

TEST(EndPointOffsets, OfAFirstPointWrapAtTheMeridian) {
  // The centre is 179999950, and 60 more is 180000010, which wraps to -179999990.
  const BinRectangle box(179999900, 0, 180000000, 0);
  EXPECT_EQ(FirstPointFrame::OfCell(box, box).PointAt({60, 0}), BinPoint(-179999990, 0));
}

}  // namespace
}  // namespace test
