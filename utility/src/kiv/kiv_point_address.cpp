/*
 * Holds a list of address texts, each with a position and the numbers that occur in the text.
 * Reading splits the input into records, and InsertRecord appends a record only after its text,
 * position and numbers have all been accepted. Writing uses the text and position alone, because
 * the numbers can be found again in the text.
 */
#include "utility/kiv/kiv_point_address.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "common/kiv/kiv_symbol.h"
#include "kiv_fields.h"
#include "utility/kiv/kiv_shapes.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr uint32_t kMaxNumberCount = 0xFFFF;

std::string AddressText(const PointAddressInfo& address) {
  return address.m_strText + KivSymbol::CHAR_DELIM_COLON + KivPoint(address.m_position).ToString();
}

}  // namespace

bool KivPointAddress::FromString(const char* pText, uint32_t nLength) {
  // Refused records are skipped. The list isn't cleared first, so calls add up, and the result
  // also counts addresses from earlier calls.
  for (const KivString& record : SplitFields({pText, nLength}, kKivItemSeparator)) {
    InsertRecord(record);
  }
  return !m_vAddresses.empty();
}

std::string KivPointAddress::ToString() const {
  return JoinFields(m_vAddresses, kKivItemSeparator, AddressText);
}

bool KivPointAddress::GetOnePointAddress(int nIndex, PointAddressInfo& address) const {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_vAddresses.size()) return false;
  address = m_vAddresses[nIndex];
  return true;
}

// Stores the address as given, without the checks that InsertRecord makes.
bool KivPointAddress::InsertOneRecord(const PointAddressInfo& address) {
  m_vAddresses.push_back(address);
  return true;
}

bool KivPointAddress::InsertRecord(const KivString& record) {
  const std::vector<KivString> vFields = SplitFields(record, KivSymbol::CHAR_DELIM_COLON);
  // Relies on SplitFields giving at least one field, even for an empty record.
  const KivString& text = vFields[0];
  KivPoint position;
  PANumber numbers;
  if (vFields.size() < 2 || text.GetLength() > kMaxTextLength ||
      !ReadRecord(vFields[1], position) || !ParsePAString(text, numbers)) {
    return false;
  }
  m_vAddresses.push_back({position.ToBinPoint(), std::move(numbers), text.ToString()});
  return true;
}

// Collects each run of digits with the offset just behind it: "12-14A" gives 12 ending at 2 and 14
// ending at 5.
bool KivPointAddress::ParsePAString(const KivString& text, PANumber& numbers) {
  const std::string_view strText = text.View();
  size_t nStart = strText.find_first_of(kDigits);
  while (nStart != std::string_view::npos) {
    // For a run that reaches the end of the text the search gives npos, which min turns into the
    // size.
    const size_t nEnd = std::min(strText.find_first_not_of(kDigits, nStart), strText.size());
    uint32_t nNumber = 0;
    const auto parsed = std::from_chars(strText.data() + nStart, strText.data() + nEnd, nNumber);
    // A run that overflows or passes a limit is left out, and the scan continues behind it.
    if (parsed.ec == std::errc() && nNumber <= PANumber::kMaxNumber &&
        nEnd <= PANumber::kMaxEndPosition) {
      numbers.Add(nNumber, static_cast<uint32_t>(nEnd));
    }
    nStart = strText.find_first_of(kDigits, nEnd);
  }
  return 0 < numbers.m_nCount && numbers.m_nCount <= kMaxNumberCount;
}
