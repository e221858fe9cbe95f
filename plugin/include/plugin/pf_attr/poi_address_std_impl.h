// A POI's address that starts with its house number: a kind, and then a group-coded door number or
// a text. The street and the area follow. Missing texts are empty.
#pragma once

#include "plugin/pf_attr/poi_address.h"
#include "utility/codec/group_decoder.h"

class PoiAddressStd final : public PoiAddress {
 public:
  using PoiAddress::PoiAddress;

  const char* GetName() const override { return m_strName.c_str(); }
  const char* GetHouseNumber() const override { return m_strHouseNumber.c_str(); }
};

class PoiAddressStdImpl final
    : public Encoding<PoiAddressStdImpl, PoiAddressStd, PoiAddressEncoding> {
 public:
  static constexpr EncodingId kId{"PoiAddress", 0x03000000};

  StoredPoiAddress Parse(RecordCursor& in) const override;

  // Gives the bits of the number, or kUncodableBits.
  size_t GetDoorNumber(const BYTE* pBuf, uint32_t nBitOffset, int& nDoorNumber) const {
    return m_doorNumbers->FromBits(pBuf, nBitOffset, nDoorNumber);
  }

 private:
  int Load(CommonDataReader& in) override;

  CodeTable<GroupDecoder> m_doorNumbers;
};
