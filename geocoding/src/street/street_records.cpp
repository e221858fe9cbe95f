/*
 * Orders street names and widens ranges of house numbers, comparing range ends by their leading
 * numbers while keeping them as text.
 */
#include "quilo/geocoding/street_records.h"

#include <limits>

#include "house_numbers.h"
#include "quilo/geocoding/name_case.h"

namespace {

constexpr int kNoLow = std::numeric_limits<int>::max();
constexpr int kNoHigh = -1;

int ValueOf(const std::string& strEnd, int nIfEmpty) {
  return strEnd.empty() ? nIfEmpty : LeadingNumber(strEnd.c_str());
}

bool IsKnown(const std::string& strEnd) {
  const int nValue = LeadingNumber(strEnd.c_str());
  return nValue != kNoLow && nValue != kNoHigh;
}

}  // namespace

// Names that differ only in case are ordered by their bytes, so neither counts as equal to the
// other.
bool NameBefore(const std::string& strA, const std::string& strB) {
  const int nOrder = CompareInUpperCase(strA, strB);
  return nOrder != 0 ? nOrder < 0 : strA < strB;
}

bool DoorRange::IsValid() const { return IsKnown(m_strLow) || IsKnown(m_strHigh); }

void DoorRange::Merge(const DoorRange& other) {
  // An empty end yields to a lower or higher number: "10" to "" merged with "6" to "20" gives "6"
  // to "20".
  if (ValueOf(other.m_strLow, kNoLow) < ValueOf(m_strLow, kNoLow)) m_strLow = other.m_strLow;
  if (ValueOf(other.m_strHigh, kNoHigh) > ValueOf(m_strHigh, kNoHigh)) m_strHigh = other.m_strHigh;
}
