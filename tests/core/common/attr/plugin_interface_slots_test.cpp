/*
 * Pins the virtual table layout of AttrImplBase and AttrValue, the two base classes through which
 * encodings in separately built libraries are used. VirtualSlot yields the slot of a member
 * function, and ExpectSlots compares it with the number in the row. A virtual call is compiled to
 * a slot, so moving a function would make an older library call the wrong one.
 */
#include <gtest/gtest.h>

#include "common/attr/attr_impl_base.h"
#include "common/attr/attr_value.h"
#include "support/common/virtual_slot.h"

namespace {

using test::VirtualSlot;

TEST(AttrImplBase, KeepsEachVirtualFunctionInItsSlot) {
  using SlotProbe = test::SlotProbe<AttrImplBase>;
  // The Itanium C++ ABI gives a virtual destructor two slots, one that destroys the object and one
  // that also frees it, so the first named function has 2. The others follow in the order of their
  // declaration. PastTheEnd takes the first free slot: a function appended to the class would push
  // it from 15 to 16, though the rows above still passed.
  test::ExpectSlots({// 0 and 1 are left to the destructor.
                     {"TypeName", VirtualSlot(&SlotProbe::TypeName), 2},
                     {"EncodingName", VirtualSlot(&SlotProbe::EncodingName), 3},
                     {"EncodingVersion", VirtualSlot(&SlotProbe::EncodingVersion), 4},
                     {"Initialize", VirtualSlot(&SlotProbe::Initialize), 5},
                     {"CreateAttribute", VirtualSlot(&SlotProbe::CreateAttribute), 6},
                     {"DestroyAttribute", VirtualSlot(&SlotProbe::DestroyAttribute), 7},
                     {"BitSize", VirtualSlot(&SlotProbe::BitSize), 8},
                     {"CopyValue", VirtualSlot(&SlotProbe::CopyValue), 9},
                     {"AddToCommonData", VirtualSlot(&SlotProbe::AddToCommonData), 10},
                     {"ReadCommonData", VirtualSlot(&SlotProbe::ReadCommonData), 11},
                     {"WriteCommonData", VirtualSlot(&SlotProbe::WriteCommonData), 12},
                     {"KeysForAttribute", VirtualSlot(&SlotProbe::KeysForAttribute), 13},
                     {"KeysForQuery", VirtualSlot(&SlotProbe::KeysForQuery), 14},
                     {"(end of the table)", VirtualSlot(&SlotProbe::PastTheEnd), 15}});
}

// The getters of each value interface follow these slots.
TEST(AttrValue, KeepsEachVirtualFunctionInItsSlot) {
  using SlotProbe = test::SlotProbe<AttrValue>;
  // Ten functions fill 2 to 11, so the next free slot is 12. A virtual function added here would
  // move the getters of the value interfaces as well.
  test::ExpectSlots({// 0 and 1 are left to the destructor.
                     {"TypeName", VirtualSlot(&SlotProbe::TypeName), 2},
                     {"Copy", VirtualSlot(&SlotProbe::Copy), 3},
                     {"FromKiv", VirtualSlot(&SlotProbe::FromKiv), 4},
                     {"ToKiv", VirtualSlot(&SlotProbe::ToKiv), 5},
                     {"FromVesk", VirtualSlot(&SlotProbe::FromVesk), 6},
                     {"ToVesk", VirtualSlot(&SlotProbe::ToVesk), 7},
                     {"FromFeature", VirtualSlot(&SlotProbe::FromFeature), 8},
                     {"GetRelevance", VirtualSlot(&SlotProbe::GetRelevance), 9},
                     {"EqualTo", VirtualSlot(&SlotProbe::EqualTo), 10},
                     {"EqualToKiv", VirtualSlot(&SlotProbe::EqualToKiv), 11},
                     {"(end of the table)", VirtualSlot(&SlotProbe::PastTheEnd), 12}});
}

}  // namespace
