#include "plugin/rf_attr/ttl_v1_impl.h"

#include "plugin/base/value_text.h"
#include "plugin/rf_attr/fixed_digits.h"

namespace {

// Where a number stands in the text, and the most that it may be.
struct Field {
  size_t m_nFirst;
  size_t m_nDigits;
  uint32_t m_nMax;

  uint32_t Read(std::string_view text) const {
    return LeadingInteger(text.substr(m_nFirst, m_nDigits));
  }
  void Write(TTL& text, uint32_t nNumber) const {
    WriteFixedDigits(text.m_szText + m_nFirst, m_nDigits, nNumber);
  }
};

constexpr Field kA = {0, 1, 4};
constexpr Field kB = {1, 6, 90000};
constexpr Field kC = {7, 6, 180000};
constexpr Field kD = {13, 3, 999};

}  // namespace

bool BinTTL::FromString(const TTL& text) {
  const std::string_view digits(text.m_szText, TTL::kLength);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos || kA.Read(digits) == 0) {
    return false;
  }
  for (const Field& field : {kA, kB, kC, kD}) {
    if (field.Read(digits) > field.m_nMax) return false;
  }
  *this = {kA.Read(digits) - 1, kB.Read(digits), kC.Read(digits), kD.Read(digits), m_bLast};
  return true;
}

void BinTTL::ToString(TTL& text) const {
  text = {};
  kA.Write(text, m_nA + 1);
  kB.Write(text, m_nB);
  kC.Write(text, m_nC);
  kD.Write(text, m_nD);
}
