// The point addresses of a street. Stored from the next byte boundary: a 16-bit count, then three
// sections with an element for each address:
//
//   positions   longitude and latitude, 32 bits each
//   numbers     an 8-bit count, and for each number its 16 bits and 8 for where it ends in the text
//   texts       an 8-bit length and the bytes
#pragma once

#include <vector>

#include "common/attr/address/attr_point_address.h"
#include "plugin/base/encoding.h"

class PointAddressStd final : public EncodedValue<AttrPointAddress> {
 public:
  using EncodedValue::EncodedValue;

  int GetPointAddressCount() const override { return static_cast<int>(m_vAddresses.size()); }
  int GetOnePointAddress(const PointAddressInfo** ppAddresses) const override;

  bool InsertOneRecord(const PointAddressInfo& address);
  void Reserve(int nCount);
  void Reset() { m_vAddresses.clear(); }

  // The text is that of KivPointAddress, without escapes.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream*) const override { return 0; }

 private:
  int Decode(RecordCursor& in) override;

  std::vector<PointAddressInfo> m_vAddresses;
};

class PointAddressStdImpl final
    : public Encoding<PointAddressStdImpl, PointAddressStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"PointAddress", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
