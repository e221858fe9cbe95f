// Addresses as plain text. Stored from the next byte boundary: an 8-bit count, then for each
// address the street, the extra text and the house number, each ended by a NUL.
#pragma once

#include <vector>

#include "common/attr/poi/attr_actual_address.h"
#include "plugin/base/encoding.h"

class ActualAddressStd final : public EncodedValue<AttrActualAddress> {
 public:
  using EncodedValue::EncodedValue;

  int GetAddress(const ActualAddress** ppAddresses) const override;

  int ToVesk(OutputStream*) const override { return 0; }

 private:
  int Decode(RecordCursor& in) override;

  std::vector<ActualAddress> m_vAddresses;
};

class ActualAddressStdImpl final
    : public Encoding<ActualAddressStdImpl, ActualAddressStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"ActualAddress", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
