/*
 * Pins the virtual table of KivObject, so that a function added, removed or moved shows up as a
 * changed slot; the Itanium C++ ABI gives a virtual destructor two slots.
 */
#include <gtest/gtest.h>

#include "support/common/virtual_slot.h"
#include "utility/kiv/kiv_object.h"

namespace {

using test::VirtualSlot;

using SlotProbe = test::SlotProbe<KivObject>;

TEST(KivObject, KeepsEachVirtualFunctionInItsSlot) {
  test::ExpectSlots({{"FromString", VirtualSlot(&SlotProbe::FromString), 0},
                     {"ToString", VirtualSlot(&SlotProbe::ToString), 1},
                     // 2 and 3 are left to the destructor.
                     {"(end of the table)", VirtualSlot(&SlotProbe::PastTheEnd), 4}});
}

}  // namespace
