#include "plugin/rf_attr/tmc_id_tf_std_impl.h"

#include <cstdio>

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "plugin/rf_attr/tmc_location.h"

namespace {

// The location code is in the lowest bits.
constexpr uint32_t kDirectionShift = TmcLocation::kCodeBits;
constexpr uint32_t kTableShift = kDirectionShift + TmcLocation::kDirectionBits;
constexpr uint32_t kCountryShift = kTableShift + TmcLocation::kTableBits;
constexpr uint32_t kCountryBits = 7;
constexpr uint32_t kParsedFlag = 0x80000000;

constexpr std::string_view kDirections = "-+NP";

bool Refuse(const char* szFault, std::string_view text) {
  std::printf("%s%s\n", szFault, std::string(text).c_str());
  return false;
}

}  // namespace

int AttrTmcIdTFStd::Decode(RecordCursor& in) {
  m_nId = in.U32();
  return in.BitsRead();
}

int AttrTmcIdTFStd::ToVesk(OutputStream* pOut) const {
  return m_nId == 0 ? -1 : RecordWriter(pOut).U32(m_nId).BitsWritten();
}

bool AttrTmcIdTFStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  return ParseTMCID(KivText(pText, nLength));
}

bool AttrTmcIdTFStd::ToKiv(OutputStream* pOut) const {
  return WriteEscapedKivText(pOut, ParseUint32TMCID(m_nId));
}

bool AttrTmcIdTFStd::ParseTMCID(std::string_view text) {
  if (text.size() != TmcId::kLength) return Refuse("Incorrect TMC ID length: ", text);
  const std::optional<TmcLocation> location = TmcLocation::Parse(text, kDirections);
  const uint32_t nCountry = static_cast<uint8_t>(text[0]);
  if (!location || nCountry > LowBitsMask(kCountryBits)) {
    return Refuse("Incorrect TMC ID sequence: ", text);
  }
  m_nId = kParsedFlag | nCountry << kCountryShift | location->m_nTable << kTableShift |
          location->m_nDirection << kDirectionShift | location->m_nCode;
  return true;
}

std::string AttrTmcIdTFStd::ParseUint32TMCID(uint32_t nId) {
  const TmcLocation location{static_cast<char>(nId >> kCountryShift & LowBitsMask(kCountryBits)),
                             nId >> kTableShift & LowBitsMask(TmcLocation::kTableBits),
                             nId >> kDirectionShift & LowBitsMask(TmcLocation::kDirectionBits),
                             nId & LowBitsMask(TmcLocation::kCodeBits)};
  return std::string(location.ToText(kDirections).m_szText, TmcId::kLength);
}
