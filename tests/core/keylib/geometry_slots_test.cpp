/*
 * Pins the position of each virtual function in BoxA's table, so that reordering or inserting one
 * makes the test fail.
 */
#include <gtest/gtest.h>

#include "keylib/geo_box.h"
#include "support/common/virtual_slot.h"

namespace KeyLib {
namespace {

using test::VirtualSlot;

using SlotProbe = test::SlotProbe<BoxA>;

TEST(BoxA, KeepsEachVirtualFunctionInItsSlot) {
  using ContainsPoint = bool (BoxA::*)(const PointA&) const;
  using ContainsBox = bool (BoxA::*)(const BoxA&) const;
  // Contains has two overloads, in slots 2 and 7, so a cast has to choose between them. PastTheEnd
  // is expected in 11, right after Ne, which fixes the length of the table.
  test::ExpectSlots(
      {// 0 and 1 are left to the destructor.
       {"Contains(PointA)", VirtualSlot(static_cast<ContainsPoint>(&SlotProbe::Contains)), 2},
       {"NumParts", VirtualSlot(&SlotProbe::NumParts), 3},
       {"Size", VirtualSlot(&SlotProbe::Size), 4},
       {"GetPoint", VirtualSlot(&SlotProbe::GetPoint), 5},
       {"ToString", VirtualSlot(&SlotProbe::ToString), 6},
       {"Contains(BoxA)", VirtualSlot(static_cast<ContainsBox>(&SlotProbe::Contains)), 7},
       {"Extend", VirtualSlot(&SlotProbe::Extend), 8},
       {"Sw", VirtualSlot(&SlotProbe::Sw), 9},
       {"Ne", VirtualSlot(&SlotProbe::Ne), 10},
       {"(end of the table)", VirtualSlot(&SlotProbe::PastTheEnd), 11}});
}

}  // namespace
}  // namespace KeyLib
