/*
 * Turns packed admin keys into place names, and place queries into index keys. A stored key holds
 * country, state, city and sub-city numbers, which Layout() takes apart; Decode passes it to
 * GetPlace and keeps the resulting text. Queries arrive at AddKeysInCountry, which looks up the
 * state and city numbers and adds the matching index keys. In a city's index key the city field is
 * the city number divided by kCitiesPerKey, so one key covers a group of cities.
 */
#include "plugin/geocode_attr/admin_key_encoding.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"
#include "plugin/base/value_text.h"

namespace {

uint32_t ReadAdminKey(BitCursor& in) {
  in.Align();
  return in.U32();
}

// The city fields of the index keys under which a range of cities is filed.
IdRange CityFieldsOf(IdRange cities) {
  // An empty range has no last city, and the subtraction below would step in front of the range or
  // wrap around at 0.
  if (cities.nCount == 0) return {};
  const uint32_t nFirst = cities.nFirst / AdminTableEncoding::kCitiesPerKey;
  // If kCitiesPerKey were 4, the cities 6 to 9 (first 6, count 4) would lie in the fields 6 / 4 =
  // 1 to 9 / 4 = 2, which is a range of 2 fields.
  const uint32_t nLast = (cities.nFirst + cities.nCount - 1) / AdminTableEncoding::kCitiesPerKey;
  return {nFirst, nLast - nFirst + 1};
}

}  // namespace

int AdminKeyValue::Decode(RecordCursor& in) {
  m_nAdminKey = ReadAdminKey(in);
  m_vAdmins.clear();
  m_strValue = m_vAdmins.emplace_back(m_plugin.GetPlace(m_nAdminKey)).ToString();
  return in.BitsRead();
}

bool AdminKeyValue::FromKiv(const BYTE* pText, uint32_t nLength) {
  m_strValue = KivText(pText, nLength);
  return true;
}

bool AdminKeyValue::ToKiv(OutputStream* pOut) const {
  return WriteNonEmptyKivText(pOut, m_strValue);
}

VESK_RESULT_CODE AdminKeyValue::FromFeature(FeatureId id) {
  const auto* pSource =
      SourceValue<AttrAdminAreaInfo>(Reader(), id, KivSymbol::ATTRNAME_ADMIN_INFO);
  if (!pSource) return VESK_INTERNAL_ERROR;
  m_strValue = pSource->GetValueString();
  // Trimmed before the parsing, so that the list is made from the text without its language mark.
  AdminKeyEncoding::TrimLangMark(m_strValue);
  ParseValueString();
  return VESK_OK;
}

// Reads the key through the same helper as Decode, so both take the same alignment and width.
int AdminKeyEncoding::Measure(RecordCursor& in) const {
  ReadAdminKey(in);
  return in.BitsRead();
}

// A level that the key leaves open gets an empty name: the layout's values for no state and no
// city skip the lookup.
Admin AdminKeyEncoding::GetPlace(uint32_t nAdminKey) const {
  const AdminKeyLayout layout = Layout();
  const uint32_t nCountry = layout.Country(nAdminKey);
  const uint32_t nState = layout.State(nAdminKey);
  const uint32_t nCity = layout.City(nAdminKey);

  std::string strState;
  std::string strCity;
  std::string strSubCity;
  if (nState != layout.NoState()) GetStateStringByKey(nCountry, nState, strState);
  if (nCity != layout.NoCity()) GetCityStringByKey(nCity, strCity);
  GetSubCityStringByKey(layout.SubCity(nAdminKey), strSubCity);  // no name has the id 0
  return {GetCountry(nCountry), std::move(strState), std::move(strCity), std::move(strSubCity)};
}

IdRange AdminKeyEncoding::GetStateIdRange(uint32_t nCountry, std::string_view prefix) const {
  IdRange range;
  States().GetPrefixIdRange(nCountry, prefix, range);
  return range;
}

// The state's number has a meaning only within its country, so the country goes into each state
// lookup.
bool AdminKeyEncoding::GetStateKeyByString(uint32_t nCountry, std::string_view name,
                                           uint32_t& nKey) const {
  return States().GetKeyByString(nCountry, name, nKey) == MultiLzTrieSearch::kSuccess;
}

bool AdminKeyEncoding::GetStateStringByKey(uint32_t nCountry, uint32_t nKey,
                                           std::string& strName) const {
  return States().GetStringByKey(nCountry, nKey, strName) == MultiLzTrieSearch::kSuccess;
}

void AdminKeyEncoding::TrimLangMark(std::string& strText) {
  AdminAreaInfoHelper::TrimLangMark(strText, '!');
}

// The key for a whole country carries the layout's values for any state and any city.
uint32_t AdminKeyEncoding::KeyOfCountry(uint32_t nCountry) const {
  const AdminKeyLayout layout = Layout();
  return layout.Key(nCountry, layout.AnyState(), layout.AnyCity());
}

// A query of another type than these two adds no key.
void AdminKeyEncoding::AddKeysInCountry(uint32_t nCountry, const CityQuery& query,
                                        IndexKeys& keys) const {
  if (query.m_eType == QueryType::kExact) AddExactKey(nCountry, query.m_admin, keys);
  if (query.m_eType == QueryType::kPrefix) AddPrefixKeys(nCountry, query.m_admin, keys);
}

// Both names must be found, or no key is added. The city number is divided in the same way as in
// CityFieldsOf, because that is how cities are filed.
void AdminKeyEncoding::AddExactKey(uint32_t nCountry, const Admin& place, IndexKeys& keys) const {
  uint32_t nState = 0;
  uint32_t nCity = 0;
  if (GetStateKeyByString(nCountry, place.GetState(), nState) &&
      GetCityKeyByString(place.GetCity(), nCity)) {
    keys.Add(Layout().Key(nCountry, nState, nCity / kCitiesPerKey));
  }
}

void AdminKeyEncoding::AddPrefixKeys(uint32_t nCountry, const Admin& place, IndexKeys& keys) const {
  const std::string& strState = place.GetState();
  const std::string& strCity = place.GetCity();
  // Without a city the query is for the states that start with the text, unless AsksForCities
  // finds the state settled. In that case the code goes on and looks up the empty city text as a
  // prefix within that state.
  if (strCity.empty() && !AsksForCities(nCountry, strState)) {
    AddKeys(nCountry, GetStateIdRange(nCountry, strState), {Layout().AnyCity(), 1}, keys);
    return;
  }

  // For queries without a state, cities are filed once more under the state 0.
  const IdRange states = strState.empty() ? IdRange{0, 1} : GetStateIdRange(nCountry, strState);
  // States and cities are narrowed down separately, so the keys cover every pairing of the two
  // ranges.
  AddKeys(nCountry, states, CityFieldsOf(GetCityIdRange(strCity)), keys);
}

// Adds a key for each pair of state and city field: 2 states and 3 city fields make up to 6 keys.
// If either range is empty, nothing is added.
void AdminKeyEncoding::AddKeys(uint32_t nCountry, IdRange states, IdRange cityFields,
                               IndexKeys& keys) const {
  const AdminKeyLayout layout = Layout();
  for (uint32_t i = 0; i < states.nCount; ++i) {
    for (uint32_t j = 0; j < cityFields.nCount; ++j) {
      // A false from Add ends both loops, not just the inner one.
      if (!keys.Add(layout.Key(nCountry, states.nFirst + i, cityFields.nFirst + j))) return;
    }
  }
}
