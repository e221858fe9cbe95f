// One TMC location in 32 bits.
#pragma once

#include <string>
#include <string_view>

#include "common/attr/road/attr_traffic_locations.h"
#include "plugin/base/encoding.h"

class AttrTmcIdTFStd final : public EncodedValue<AttrTmcIdTF> {
 public:
  static constexpr int kBits = 32;

  using EncodedValue::EncodedValue;

  uint32_t GetTMCID() const override { return m_nId; }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  // The id 0 is not written.
  int ToVesk(OutputStream* pOut) const override;

  // Sets the id. A bad text is reported on standard output and changes nothing.
  bool ParseTMCID(std::string_view text);
  static std::string ParseUint32TMCID(uint32_t nId);

 private:
  int Decode(RecordCursor& in) override;

  uint32_t m_nId = 0;
};

class TmcIdTFStdImpl final
    : public Encoding<TmcIdTFStdImpl, AttrTmcIdTFStd, FixedWidth<AttrTmcIdTFStd::kBits>> {
 public:
  static constexpr EncodingId kId{"TMCRefId", 0x03000000};
};
