/*
 * Reads and writes streets with their house number ranges, and the road records that contain them.
 * A street is split by semicolons into ids, a type and any number of stretches, and a stretch by
 * commas into the from and to numbers of its left and right sides. A road record has an id, a flag
 * and a content field, and the flag decides whether the content is a list of streets or one pair
 * of ids. Writing follows the same order and separators.
 */
#include "utility/kiv/kiv_street_address.h"

#include "common/kiv/kiv_symbol.h"
#include "kiv_fields.h"

namespace {

constexpr char kComma = KivSymbol::CHAR_DELIM_COMMA;
constexpr char kSemicolon = KivSymbol::CHAR_DELIM_SEMICOLON;
constexpr char kBar = KivSymbol::CHAR_DELIM_VERTICAL;
constexpr char kStreetSeparator = KivSymbol::CHAR_DELIM_ATTR_VALUE;
constexpr char kWithStreets = '1';
constexpr char kWithoutStreets = '0';

enum StreetField : size_t { kStreetIds, kStreetType, kFirstStretch };
enum StretchField : size_t { kLeftFrom, kLeftTo, kRightFrom, kRightTo, kStretchFieldCount };
enum RoadField : size_t { kRoadId, kHasStreets, kContent, kRoadFieldCount };

HouseNumberRange ReadRange(const KivString& from, const KivString& to) {
  // A range needs both ends, so one missing number gives the default range.
  if (from.IsEmpty() || to.IsEmpty()) return {};
  return {from.ToString().c_str(), to.ToString().c_str(), kSchemeUnspecified};
}

std::string RangeText(const HouseNumberRange& range) {
  // An invalid range is still written as a comma, which keeps four fields in the stretch: left 1
  // to 9 without a right side gives "1,9,,". The braces build a string from the single character.
  if (!range.IsValid()) return {kComma};
  return std::string(range.GetFromNumber()) + kComma + range.GetToNumber();
}

}  // namespace

bool KivStreetAddress::FromString(const char* pText, uint32_t nLength) {
  // Clearing first means that a failed read keeps no stretches from an earlier text.
  m_vHouseNumbers.clear();
  m_streetIds = {};
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kSemicolon);
  // The ids are read before the field count is tested, so a text with ids alone can set them and
  // still return false.
  if (!ReadRecord(vFields[kStreetIds], m_streetIds) || vFields.size() <= kStreetType) return false;
  m_nStreetType = static_cast<uint8_t>(vFields[kStreetType].ToInt());

  for (size_t i = kFirstStretch; i < vFields.size(); ++i) {
    const std::vector<KivString> vNumbers = SplitFields(vFields[i], kComma);
    // Numbers after the fourth are ignored. Fewer than four end the read, while the stretches
    // already added stay.
    if (vNumbers.size() < kStretchFieldCount) return false;
    HouseNumberInfo& info = m_vHouseNumbers.emplace_back();
    info.SetHouseNumberLeft(ReadRange(vNumbers[kLeftFrom], vNumbers[kLeftTo]));
    info.SetHouseNumberRight(ReadRange(vNumbers[kRightFrom], vNumbers[kRightTo]));
  }
  return true;
}

std::string KivStreetAddress::ToString() const {
  std::string strText = m_streetIds.ToString() + kSemicolon + std::to_string(m_nStreetType);
  for (const HouseNumberInfo& info : m_vHouseNumbers) {
    strText += kSemicolon + RangeText(info.GetHouseNumberLeft());
    strText += kComma + RangeText(info.GetHouseNumberRight());
  }
  return strText;
}

const HouseNumberInfo* KivStreetAddress::GetHouseNumber(uint32_t nIndex) const {
  return ItemOrNull(m_vHouseNumbers, nIndex);
}

bool KivMultiStreetAddress::FromString(const char* pText, uint32_t nLength) {
  m_vStreets.clear();
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kBar);
  if (vFields.size() < kRoadFieldCount || !ReadRecord(vFields[kRoadId], m_roadId)) return false;
  const KivString& flag = vFields[kHasStreets];
  // Only a flag that begins with 0 selects the pair of ids. An empty flag means that streets
  // follow.
  m_bHasStreets = flag.IsEmpty() || flag.View().front() != kWithoutStreets;
  return m_bHasStreets ? ReadRecords(vFields[kContent], kStreetSeparator, m_vStreets)
                       : ReadRecord(vFields[kContent], m_adminIds);
}

std::string KivMultiStreetAddress::ToString() const {
  return m_roadId.ToString() + kBar + (m_bHasStreets ? kWithStreets : kWithoutStreets) + kBar +
         (m_bHasStreets ? JoinRecords(m_vStreets, kStreetSeparator) : m_adminIds.ToString());
}

void KivMultiStreetAddress::SetADId(const FeatureId ids[2]) {
  m_adminIds = {ids[0], ids[1]};
  // ToString writes the ids only while this flag is false, so it has to change together with them.
  // Streets already stored stay in the vector but are no longer written.
  m_bHasStreets = false;
}

const KivStreetAddress* KivMultiStreetAddress::GetStreetAddress(uint32_t nIndex) const {
  return ItemOrNull(m_vStreets, nIndex);
}
