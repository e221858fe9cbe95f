/*
 * Pins the position of every virtual function of InputStream in its virtual table. Code compiled
 * separately calls such functions by position, so reordering the declarations would make it call
 * the wrong one.
 */
#include <gtest/gtest.h>

#include "common/stream/input_stream.h"
#include "support/common/virtual_slot.h"

namespace {

using test::VirtualSlot;

// Lets the protected functions be named.
class SlotProbe : public test::SlotProbe<InputStream> {
 public:
  using InputStream::CloseStream;
  using InputStream::OpenStream;
};

TEST(InputStream, KeepsEachVirtualFunctionInItsSlot) {
  using CopyingForm = int (InputStream::*)(FilePosition, char*, uint32_t);
  using PointingForm = const char* (InputStream::*)(FilePosition);
  // ReadString is overloaded, so a cast to the exact member type picks the form meant. The entry
  // past the end fixes the table's length: one more virtual function in InputStream would push it
  // from 13 to 14. A function that is not virtual reports -1.
  test::ExpectSlots(
      {{"Open", VirtualSlot(&SlotProbe::Open), 0},
       {"ReadBuf", VirtualSlot(&SlotProbe::ReadBuf), 1},
       {"ReadBits", VirtualSlot(&SlotProbe::ReadBits), 2},
       {"Read", VirtualSlot(&SlotProbe::Read), 3},
       {"Cache", VirtualSlot(&SlotProbe::Cache), 4},
       {"copying ReadString", VirtualSlot(static_cast<CopyingForm>(&SlotProbe::ReadString)), 5},
       {"ReadString", VirtualSlot(static_cast<PointingForm>(&SlotProbe::ReadString)), 6},
       {"IsPersistent", VirtualSlot(&SlotProbe::IsPersistent), 7},
       {"IsOpen", VirtualSlot(&SlotProbe::IsOpen), 8},
       // 9 and 10 are left to the destructor.
       {"OpenStream", VirtualSlot(&SlotProbe::OpenStream), 11},
       {"CloseStream", VirtualSlot(&SlotProbe::CloseStream), 12},
       {"(end of the table)", VirtualSlot(&SlotProbe::PastTheEnd), 13},
       {"Close, not virtual", VirtualSlot(&SlotProbe::Close), -1}});
}

}  // namespace
