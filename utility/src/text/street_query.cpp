/*
 * Turns a StreetQuery into a line of ten comma-separated fields and reads such a line back.
 * ParseQuery finds the fields through the Field enumerators, while ToQuery writes them in that
 * order without using the names, so a change of fields has to be made in all three places.
 */
#include "utility/text/street_query.h"

#include <cstdlib>

#include "io/decimal_text.h"
#include "utility/text/geocode_string_utils.h"

namespace {

enum Field : size_t {
  kType,
  kSetId,
  kIndex,
  kName,
  kFirstLat,
  kFirstLon,
  kSecondLat,
  kSecondLon,
  kAdminKey,
  kSingleByte,
  kFieldCount
};

constexpr char kSeparator[] = ",";
constexpr int kSignificantDigits = 6;

// What is not a number reads as 0, and of one that is too large the low bits remain.
template <class Number>
Number NumberOf(const std::string& strField) {
  return static_cast<Number>(std::strtoll(strField.c_str(), nullptr, 10));
}

}  // namespace

std::string StreetQuery::ToQuery() const {
  std::string strQuery = std::to_string(static_cast<int32_t>(m_eType));
  const auto add = [&](const std::string& strField) { (strQuery += kSeparator) += strField; };
  // An invalid id becomes two empty fields, so that the later fields keep their positions;
  // ParseQuery assigns an id only if both are filled.
  add(m_adminId.IsValid() ? std::to_string(m_adminId.SetId()) : "");
  add(m_adminId.IsValid() ? std::to_string(m_adminId.Index()) : "");
  add(m_strName);
  for (const BinPoint& corner : {m_box.m_ptMin, m_box.m_ptMax}) {
    add(DecimalText(corner.GetLatitude(), kSignificantDigits));
    add(DecimalText(corner.GetLongitude(), kSignificantDigits));
  }
  add(std::to_string(m_nAdminKey));
  add(std::to_string(m_nSingleByte));
  return strQuery;
}

bool StreetQuery::ParseQuery(const char* szText) {
  if (!szText) return false;
  std::vector<std::string> vFields;
  vFields.reserve(kFieldCount);
  GeocodeStringUtils::Split(szText, kSeparator, vFields);
  // Any other number of fields is refused before a member has been changed.
  if (vFields.size() != kFieldCount) return false;

  m_eType = static_cast<QueryType>(NumberOf<int32_t>(vFields[kType]));
  if (!vFields[kSetId].empty() && !vFields[kIndex].empty()) {
    m_adminId = {NumberOf<uint16_t>(vFields[kSetId]), NumberOf<uint32_t>(vFields[kIndex])};
  }
  m_strName = std::move(vFields[kName]);
  m_box.m_ptMin.FromLatLon(vFields[kFirstLat], vFields[kFirstLon]);
  m_box.m_ptMax.FromLatLon(vFields[kSecondLat], vFields[kSecondLon]);
  m_nAdminKey = NumberOf<uint32_t>(vFields[kAdminKey]);
  m_nSingleByte = NumberOf<int32_t>(vFields[kSingleByte]);
  return true;
}
