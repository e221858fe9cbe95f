// The road searcher's search for streets by name.
#include <algorithm>

#include "common/text/utf8_case.h"
#include "house_numbers.h"
#include "quilo/geocoding/exact_filter.h"
#include "quilo/geocoding/feature_types.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/result_limit.h"
#include "quilo/geocoding/street_match.h"
#include "street_lookup.h"
#include "utility/text/geocode_string_utils.h"

namespace {

// Grades the names that a search meets, and keeps the weak ones out once it has met a strong one.
// Both the name and the text are graded in upper case: a map may store "Main St" or "MAIN ST".
class NameFilter {
 public:
  NameFilter(std::string_view strQuery, bool bSingleByte)
      : m_strQuery(GeocodeStringUtils::StringToUpper(strQuery)), m_bSingleByte(bSingleByte) {
    // For other scripts m_strNormalQuery stays empty, and Grade does not read it.
    if (bSingleByte) GeocodeStringUtils::NormalizeStreetName(m_strQuery, m_strNormalQuery);
  }

  // Only decides; the caller inserts the street itself. A null name or one that does not match is
  // turned down before m_strong hears of it, so it cannot affect what is admitted later.
  template <class Results>
  bool Admits(const char* szName, Results& results) {
    const NameGrade eGrade = szName ? Grade(szName) : kNoMatch;
    return eGrade != kNoMatch && m_strong.Admits(eGrade == kStrongMatch, results);
  }

 private:
  // Other scripts have neither abbreviations nor direction words.
  NameGrade Grade(const char* szName) {
    m_strName = szName;
    // The change is made in place, so the string keeps its length in bytes.
    ToUpperUTF8(m_strName.data());
    const std::string_view strName = m_strName;
    if (m_bSingleByte) return MatchStreetName(strName, m_strQuery, m_strNormalQuery);
    // The whole name is a strong match here, and a longer name that begins with the text is a weak
    // one.
    if (strName == m_strQuery) return kStrongMatch;
    return GeocodeStringUtils::StartsWith(strName, m_strQuery) ? kWeakMatch : kNoMatch;
  }

  const std::string m_strQuery;
  const bool m_bSingleByte;
  std::string m_strNormalQuery;
  std::string m_strName;  // the current one in upper case, kept for its room
  ExactFilter m_strong;
};

// Walks over the one-byte characters and then asks why it stopped: a size of 0 means that nothing
// was left, a larger one that a longer character stands there.
bool IsSingleByte(const std::string& strText) {
  int nPosition = 0;
  while (GeocodeStringUtils::NextCharSize(strText, nPosition) == 1) ++nPosition;
  return GeocodeStringUtils::NextCharSize(strText, nPosition) == 0;
}

// The length of what stands before the house number. Digits at the very start belong to the name,
// as in "5 AVE" or "A1".
size_t StreetPartLength(const std::string& strText) {
  constexpr char kDigits[] = "0123456789";
  constexpr size_t kShortestName = 2;
  // "MAIN ST 150" has its first digit at 8, which is the result. In "A1" the digit is at 1, too
  // early for a house number, so the end moves past the run of digits. A text without digits gives
  // npos, which the last line cuts to the whole length.
  size_t nEnd = strText.find_first_of(kDigits);
  if (nEnd < kShortestName) nEnd = strText.find_first_not_of(kDigits, nEnd);
  return std::min(nEnd, strText.size());
}

// In upper case. "MAIN ST 150" names MAIN ST: the blanks before the number are no part of it.
std::string NameOfStreetPart(std::string_view strPart) {
  const size_t nLast = strPart.find_last_not_of(' ');
  if (nLast != std::string_view::npos) strPart.remove_suffix(strPart.size() - nLast - 1);
  return GeocodeStringUtils::StringToUpper(strPart);
}

// Whether a name shares the first `nShared` bytes of the text, both in upper case. If it shares
// more characters than that it raises the count, and drops the streets that were gathered for less.
bool SharesLongestStart(std::string_view strName, std::string_view strText, int& nShared,
                        std::set<FeatureId>& streetIds) {
  // If the text is shorter than nBytes its substr is shorter too and the comparison fails, so the
  // count cannot run past the end of either string.
  const auto shares = [&](int nBytes) {
    const auto nLength = static_cast<size_t>(nBytes);
    return strName.size() >= nLength && strName.substr(0, nLength) == strText.substr(0, nLength);
  };
  if (!shares(nShared)) return false;
  // Goes on by whole characters, so the count never splits one. With three-byte characters and a
  // count of 3, a name that shares two of them raises it to 6; a later name that shares only the
  // first then fails the test above.
  while (const int nCharSize = GeocodeStringUtils::NextCharSize(strName, nShared)) {
    if (!shares(nShared + nCharSize)) break;
    nShared += nCharSize;
    streetIds.clear();
  }
  return true;
}

// The areas found are thrown away; what counts is that the query for them succeeds and that the
// three tables read for each street are there.
bool CanSearchBox(const StreetData& data, const BinRectangle& box) {
  ResultSet areas;
  return data.Reader().Query(areas, quilo::AdminType(), box, nullptr, nullptr, "") == VESK_OK &&
         data.Has(StreetData::kStreetName) && data.Has(StreetData::kAdId) &&
         data.Has(StreetData::kAdminInfo);
}

// kFull ends the search early but still as a success, with what was gathered; kFailed makes the
// whole search fail.
enum class BoxSearch { kDone, kFull, kFailed };

// Gathers the streets of one box among those of the boxes before it.
BoxSearch AddStreetsInBox(const StreetData& data, const RoadQuery& query, const BinRectangle& box,
                          NameFilter& filter, std::set<Street, StreetCmp>& found,
                          const std::vector<Street>& vStreets) {
  StreetQuery byName = MakeStreetQuery(query.m_eType, query.m_strStreet, true);
  byName.SetBox(box);
  ResultSet hits;
  if (!CanSearchBox(data, box) || !data.QueryStreets(byName, hits)) return BoxSearch::kFailed;

  for (KeyGroups keys; hits.Next(false);) {
    if (keys.StartsGroup(hits) && quilo::IsFull(vStreets, query.m_nLimit)) return BoxSearch::kFull;
    FeatureId streetId;
    hits.GetFeatureId(streetId);
    const char* szName = data.StreetName(streetId);
    // Admits refuses a null name, so szName can be copied below.
    if (!filter.Admits(szName, found)) continue;

    std::string strName = szName;
    const std::optional<FeatureId> areaId = data.AreaId(streetId);
    // A street without an area, or an area without a name in the default language, fails the
    // search, while an area without a record only costs this street.
    if (!areaId) return BoxSearch::kFailed;
    const AttrAdminArea* pAdminInfo = data.AdminInfo(*areaId);
    if (!pAdminInfo) continue;
    const Admin* pAdmin = GetDefaultLangAdmin(pAdminInfo);
    if (!pAdmin) return BoxSearch::kFailed;
    // The set is shared by all boxes, so the limit holds for their streets together.
    if (quilo::IsFull(found, query.m_nLimit)) return BoxSearch::kFull;
    found.insert({std::move(strName), *pAdmin, streetId});
  }
  return BoxSearch::kDone;
}

// Takes the middle of the first road that has a usable shape, not of the street as a whole. If
// there is none, the address stays as it was.
bool PlaceAtMiddle(const StreetData& data, FeatureId streetId, StreetAddress& address) {
  for (const FeatureId roadId : data.RoadIds(streetId).value_or(std::vector<FeatureId>())) {
    const AttrPolyline* pShape = data.Shape(roadId);
    if (const auto middle = pShape ? MiddlePosition(*pShape) : std::nullopt) {
      quilo::SetPosition(address, *middle);
      return true;
    }
  }
  return false;
}

}  // namespace

bool RdSearcher::SearchStreet(const RoadQuery& query, std::vector<Street>& vStreets) const {
  const bool bSingleByte = IsSingleByte(query.m_strStreet);
  const std::string strName =
      bSingleByte ? GeocodeStringUtils::StringToUpper(query.m_strStreet) : query.m_strStreet;
  const StreetData data(*m_pReader);
  StreetLookup hits(data, CityQuery(QueryType::kExact, query.m_admin),
                    MakeStreetQuery(query.m_eType, strName, bSingleByte));
  // A failure here leaves the caller's list alone; a failure found after the loop leaves it empty.
  if (!hits.Open()) return false;
  vStreets.clear();

  std::set<Street> found;
  NameFilter filter(strName, bSingleByte);
  for (KeyGroups keys; hits.Next();) {
    // Groups are told apart within one area only, so each area begins with fresh keys.
    if (hits.IsFirstOfArea()) keys = KeyGroups();
    // The limit is tested only where a group of hits begins, so a group is gathered whole and the
    // set may grow past the limit. KeepFirst cuts the sorted list afterwards.
    if (keys.StartsGroup(hits.Hits()) && quilo::IsFull(found, query.m_nLimit)) break;
    const char* szName = hits.NameIfInArea();
    if (filter.Admits(szName, found)) found.insert({szName, hits.AreaAdmin(), hits.Id()});
  }
  if (hits.HasFailed()) return false;

  MoveToList(found, vStreets);
  quilo::KeepFirst(vStreets, query.m_nLimit);
  return true;
}

bool RdSearcher::SearchStreet(const RoadQuery& query, const BinRectangle& box,
                              std::vector<Street>& vStreets) const {
  return SearchStreetInBoxes(query, {box}, vStreets);
}

bool RdSearcher::SearchStreetInBoxes(const RoadQuery& query, const MeridianBoxes& boxes,
                                     std::vector<Street>& vStreets) const {
  const StreetData data(*m_pReader);
  std::set<Street, StreetCmp> found;
  // A search in boxes grades every text by the rules for single-byte text, whatever its script.
  NameFilter filter(query.m_strStreet, true);
  for (const BinRectangle& box : boxes) {
    const BoxSearch eSearch = AddStreetsInBox(data, query, box, filter, found, vStreets);
    // The streets reach vStreets only after the last box, so a failure leaves the list as the
    // caller passed it.
    if (eSearch == BoxSearch::kFailed) return false;
    if (eSearch == BoxSearch::kFull) break;
  }
  MoveToList(found, vStreets);
  return true;
}

// nStreetBytes tells the caller how much of the text is the street. For "MAIN ST 150" it is 8,
// blank included, though the name searched for is "MAIN ST". Text in other scripts is not cut at
// digits: the count starts with the first character and grows with the longest start that a name
// shares.
bool RdSearcher::SearchPrefixStreet(const RoadQuery& query, std::set<FeatureId>& streetIds,
                                    int& nStreetBytes) const {
  const std::string& strText = query.m_strStreet;
  const bool bSingleByte = IsSingleByte(strText);
  const size_t nStreetPart = StreetPartLength(strText);
  const std::string strName =
      bSingleByte ? NameOfStreetPart(strText.substr(0, nStreetPart)) : strText;
  nStreetBytes =
      bSingleByte ? static_cast<int>(nStreetPart) : GeocodeStringUtils::NextCharSize(strText, 0);

  const StreetData data(*m_pReader);
  StreetLookup hits(data, CityQuery(QueryType::kExact, query.m_admin),
                    MakeStreetQuery(QueryType::kPrefix, strName, bSingleByte));
  if (!hits.Open() || !(data.Has(StreetData::kAdminInfo) || data.Has(StreetData::kBoundingBox))) {
    return false;
  }
  streetIds.clear();

  const std::string strUpperText = GeocodeStringUtils::StringToUpper(strText);
  std::string strUpperName;  // kept for its room
  for (NameFilter filter(strName, bSingleByte); hits.Next();) {
    const char* szName = data.StreetName(hits.Id());
    if (!szName) continue;
    // Only SharesLongestStart needs this copy; the filter makes its own.
    if (!bSingleByte) ToUpperUTF8(strUpperName.assign(szName).data());
    const bool bTaken =
        bSingleByte ? filter.Admits(szName, streetIds)
                    : SharesLongestStart(strUpperName, strUpperText, nStreetBytes, streetIds);
    // A full set does not end the loop, since a later name that shares more of the text empties
    // the set and makes room.
    if (bTaken && !quilo::IsFull(streetIds, query.m_nLimit)) streetIds.insert(hits.Id());
  }
  return !hits.HasFailed();
}

bool RdSearcher::GetStreetMiddleAddress(const FeatureId& streetId, StreetAddress* pAddress) const {
  return pAddress && PlaceAtMiddle(StreetData(*m_pReader), streetId, *pAddress);
}

// The address is both the question and the answer: it says which street is wanted and receives the
// position. A street whose roads yield no middle is passed over for the next hit.
bool RdSearcher::GetStreetMiddleAddress(StreetAddress* pAddress) const {
  if (!pAddress) return false;
  const StreetData data(*m_pReader);
  StreetLookup hits(data, *pAddress, MatchAdminArea);
  if (!hits.Open()) return false;
  while (hits.Next()) {
    if (hits.NameIfWanted() && PlaceAtMiddle(data, hits.Id(), *pAddress)) return true;
  }
  return false;
}

// FindRoadName gives an empty name when none fits, so a null road or one without a fitting name is
// not the same.
bool RdSearcher::IsSameRoad(const AttrMultiLanguageStreetAddress* pRoad, const std::string& strName,
                            bool bIgnoreCase) {
  const auto isSame = [&](std::string_view strOwn) {
    return bIgnoreCase ? EqualInUpperCase(strOwn, strName) : strOwn == strName;
  };
  return pRoad && !FindRoadName(*pRoad, isSame).empty();
}
