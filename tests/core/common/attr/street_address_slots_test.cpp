/*
 * Runs one slot table against both street address interfaces, so their getters must stay in the
 * same places.
 */
#include <gtest/gtest.h>

#include "common/attr/address/attr_street_address.h"
#include "support/common/virtual_slot.h"

namespace {

using test::VirtualSlot;

// The fixture carries nothing but the type: the typed suite instantiates it, and the test below,
// once for each interface in Interfaces.
template <class Interface>
class StreetAddressSlots : public testing::Test {};

using Interfaces = testing::Types<AttrMultiLanguageStreetAddress, AttrStreetAddress>;
TYPED_TEST_SUITE(StreetAddressSlots, Interfaces);

// The twelve slots before the getters are those of every AttrValue.
TYPED_TEST(StreetAddressSlots, KeepEachGetterInItsSlot) {
  using Probe = test::SlotProbe<TypeParam>;
  // Slot 11 is the last that AttrValue fills, so the getters begin at 12; six of them reach 17,
  // and one more would move the end from 18 to 19.
  test::ExpectSlots({{"EqualToKiv", VirtualSlot(&Probe::EqualToKiv), 11},
                     {"GetAddressOfON", VirtualSlot(&Probe::GetAddressOfON), 12},
                     {"GetAddressOfAN", VirtualSlot(&Probe::GetAddressOfAN), 13},
                     {"GetAddressOfRN", VirtualSlot(&Probe::GetAddressOfRN), 14},
                     {"GetAdminLeft", VirtualSlot(&Probe::GetAdminLeft), 15},
                     {"GetAdminRight", VirtualSlot(&Probe::GetAdminRight), 16},
                     {"CheckAdminSide", VirtualSlot(&Probe::CheckAdminSide), 17},
                     {"(end of the table)", VirtualSlot(&Probe::PastTheEnd), 18}});
}

}  // namespace
