/*
 * Pins the order of OutputStream's virtual functions, on which separately compiled callers depend.
 */
#include <gtest/gtest.h>

#include "common/stream/output_stream.h"
#include "support/common/virtual_slot.h"

namespace {

using test::VirtualSlot;

using SlotProbe = test::SlotProbe<OutputStream>;

TEST(OutputStream, KeepsEachVirtualFunctionInItsSlot) {
  // The probe's own entry must come directly after the last function of OutputStream. A function
  // added there would shift it from 9, even if all the others kept their places.
  test::ExpectSlots({// 0 and 1 are left to the destructor.
                     {"ByteAlign", VirtualSlot(&SlotProbe::ByteAlign), 2},
                     {"WriteBytes", VirtualSlot(&SlotProbe::WriteBytes), 3},
                     {"WriteString", VirtualSlot(&SlotProbe::WriteString), 4},
                     {"WriteBits", VirtualSlot(&SlotProbe::WriteBits), 5},
                     {"Clear", VirtualSlot(&SlotProbe::Clear), 6},
                     {"Close", VirtualSlot(&SlotProbe::Close), 7},
                     {"IsOpen", VirtualSlot(&SlotProbe::IsOpen), 8},
                     {"(end of the table)", VirtualSlot(&SlotProbe::PastTheEnd), 9}});
}

}  // namespace
