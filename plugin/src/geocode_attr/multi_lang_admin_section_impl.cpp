/*
 * Decodes places that are named in several languages and makes the index keys for queries about
 * them. A record holds an admin key, a country and a block of entries, each giving state, city,
 * sub-city and language by number. AreasOf turns the block into areas and keeps recent results, to
 * which m_pAreas then points. Load reads the name tables first and then has GatherKeys collect the
 * keys stored behind the state and city names, which the queries need.
 */
#include "plugin/geocode_attr/multi_lang_admin_section_impl.h"

#include <algorithm>
#include <set>

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"
#include "plugin/geocode_attr/admin_key_layout.h"

namespace {

// An entry is 32 bits of sub-city, 16 of city, 10 of state and 6 of language, together 64 bits or
// 8 bytes.
constexpr uint32_t kEntryBytes = 8;
constexpr uint32_t kStateBits = 10;
constexpr uint32_t kLanguageBits = 6;

struct StoredPlace {
  uint32_t m_nAdminKey;
  uint32_t m_nCountry;
  // A view and not a copy, so it depends on the bytes behind the cursor.
  std::string_view m_entries;
};

// The bytes after the entry count and after the country are skipped unread. With a count of 3, the
// entries take 3 * 8 = 24 bytes.
StoredPlace Parse(BitCursor& in) {
  in.Align();
  const uint32_t nAdminKey = in.U32();
  const uint32_t nEntries = in.U8();
  in.Skip(kBitsPerByte);
  const uint32_t nCountry = in.U8();
  in.Skip(kBitsPerByte);
  return {nAdminKey, nCountry, in.AlignedText(nEntries * kEntryBytes)};
}

}  // namespace

int MultiLangAdminSection::Decode(RecordCursor& in) {
  const StoredPlace place = Parse(in);
  m_nAdminKey = place.m_nAdminKey;
  // Points into the list of known places, whose slots are reused, so each Decode must set it anew.
  m_pAreas = &AreasOf(place.m_nCountry, place.m_entries);
  return in.BitsRead();
}

// Returns the areas of a block, from a kept slot if the same block was seen before. The country is
// part of the comparison because the state numbers in the entries mean something only within a
// country. The reference is to a slot that a later call may overwrite.
const RoadAdmin& MultiLangAdminSection::AreasOf(uint32_t nCountry, std::string_view entries) {
  for (const KnownPlace& known : m_vKnownPlaces) {
    if (known.m_nCountry == nCountry && known.m_strEntries == entries) return known.m_areas;
  }

  // A slot is added per miss until the limit is reached, and then the slots are overwritten in
  // turn. With a limit of 3, the first three misses fill the slots 0, 1 and 2, and the fourth
  // takes 0 again. A hit does not move a slot, so the oldest one goes, not the least used.
  if (m_vKnownPlaces.size() < kMaxKnownPlaces) m_vKnownPlaces.emplace_back();
  KnownPlace& place = m_vKnownPlaces[m_nOldestPlace];
  m_nOldestPlace = (m_nOldestPlace + 1) % kMaxKnownPlaces;

  place.m_nCountry = nCountry;
  place.m_strEntries = entries;
  place.m_areas.Clear();
  BitCursor in(reinterpret_cast<const BYTE*>(entries.data()), entries.size());
  while (in.BitsLeft() > 0) place.m_areas.AddAdminArea(ReadEntry(nCountry, in));
  return place.m_areas;
}

AdminArea MultiLangAdminSection::ReadEntry(uint32_t nCountry, BitCursor& in) const {
  std::string strSubCity;
  std::string strCity;
  std::string strState;
  // These calls also move the cursor, so their order is the order of the fields in an entry and
  // cannot be changed.
  m_plugin.GetSubCityStringByIndex(in.U32(), strSubCity);
  m_plugin.GetCityStringByIndex(in.U16(), strCity);
  m_plugin.GetStateStringByIndex(nCountry, in.Bits(kStateBits), strState);
  const LangTag language = m_plugin.GetLanguage(in.Bits(kLanguageBits));
  return {m_plugin.GetCountry(nCountry), std::move(strState), std::move(strCity),
          std::move(strSubCity), language.GetTag()};
}

VESK_RESULT_CODE MultiLangAdminSection::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrAdminArea>(Reader(), id, KivSymbol::ATTRNAME_ADMIN_INFO);
  if (!pSource) return VESK_INTERNAL_ERROR;
  const AdminArea* pAreas = nullptr;
  const int nAreas = pSource->GetAdminArea(nullptr, &pAreas);
  RoadAdmin areas;
  // A count of 0 or below leaves the list empty.
  for (int i = 0; i < nAreas; ++i) areas.AddAdminArea(pAreas[i]);
  // The source areas belong to another attribute value, so they are copied into this one before
  // m_pAreas refers to them.
  m_copiedAreas = std::move(areas);
  m_pAreas = &m_copiedAreas;
  return VESK_OK;
}

int MultiLangAdminSectionImpl::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

void MultiLangAdminSectionImpl::Reset() {
  // The city keys are built over a view of m_cities, so they go before the table does.
  m_cityKeys = {};
  m_cities.Reset();
  m_subCities.Reset();
}

int MultiLangAdminSectionImpl::Load(CommonDataReader& in) {
  Reset();
  // Reset does not clear this list, and GatherKeys appends to it. Entries left from an earlier
  // load would shift the positions, which serve as country numbers.
  m_vStateKeys.clear();
  LoadCountries(in);
  LoadLanguages(in);
  LoadStates(in);
  m_cities.Load(in);
  m_subCities.Load(in);
  // GatherKeys goes through the names of the tables, so it runs only if they were read without an
  // error.
  if (in.Ok()) GatherKeys();
  return in.BytesRead();
}

void MultiLangAdminSectionImpl::LoadLanguages(CommonDataReader& in) {
  // The set sorts the tags and removes duplicates, so a language number in an entry is a position
  // in the sorted list, not in the stored one.
  std::set<LangTag> languages;
  for (const std::string& strTag : ReadTextList(in)) languages.emplace(strTag.c_str());
  m_vLanguages.assign(languages.begin(), languages.end());
}

void MultiLangAdminSectionImpl::GatherKeys() {
  for (uint32_t nCountry = 0; nCountry < CountryCount(); ++nCountry) {
    BinEnumTrie states;
    States().InitTrie(nCountry, states);
    // One element is added for every country, which keeps the index equal to the country number.
    m_vStateKeys.emplace_back(states);
  }
  m_cityKeys = KeyedNames(m_cities.View());
}

LangTag MultiLangAdminSectionImpl::GetLanguage(uint32_t nLanguage) const {
  // A number past the list gives a default tag.
  return nLanguage < m_vLanguages.size() ? m_vLanguages[nLanguage] : LangTag();
}

bool MultiLangAdminSectionImpl::GetStateStringByIndex(uint32_t nCountry, uint32_t nState,
                                                      std::string& strName) const {
  strName.clear();
  // The number for no state is a valid one, so the empty name counts as success.
  if (nState == kNoState) return true;
  const bool bFound =
      States().GetStringByKey(nCountry, nState, strName) == MultiLzTrieSearch::kSuccess;
  // The stored string ends with the bytes of its key, which are not part of the name.
  KeyedNames::RemoveKey(strName);
  return bFound;
}

bool MultiLangAdminSectionImpl::GetCityStringByIndex(uint32_t nCity, std::string& strName) const {
  strName.clear();
  // For the number that means no city, the result tells whether there is a city table at all.
  if (nCity == kNoCity) return m_cities.IsPresent();
  m_cities.GetName(nCity, strName);
  KeyedNames::RemoveKey(strName);
  return !strName.empty();
}

bool MultiLangAdminSectionImpl::GetSubCityStringByIndex(uint32_t nSubCity,
                                                        std::string& strName) const {
  // Unlike state and city names, these are handed out as stored, with no key to cut off.
  return m_subCities.GetName(nSubCity, strName);
}

// Gives the number by which entries refer to a state; the keys used in the index come from
// GetStateKeysByString.
bool MultiLangAdminSectionImpl::GetStateIndexByString(uint32_t nCountry, std::string_view name,
                                                      uint32_t& nState) const {
  return nCountry < m_vStateKeys.size() && m_vStateKeys[nCountry].FindId(name, nState);
}

bool MultiLangAdminSectionImpl::GetCityIndexByString(std::string_view name, uint32_t& nCity) const {
  return m_cityKeys.FindId(name, nCity);
}

bool MultiLangAdminSectionImpl::GetSubCityIndexByString(std::string_view name,
                                                        uint32_t& nSubCity) const {
  return m_subCities.GetId(name, nSubCity);
}

size_t MultiLangAdminSectionImpl::GetStateKeysByString(uint32_t nCountry, std::string_view text,
                                                       bool bExact,
                                                       std::vector<uint32_t>& vKeys) const {
  // Cleared here too, so that an unknown country gives 0 keys and not the caller's old contents.
  vKeys.clear();
  if (nCountry < m_vStateKeys.size()) m_vStateKeys[nCountry].FindKeys(text, bExact, vKeys);
  return vKeys.size();
}

size_t MultiLangAdminSectionImpl::GetCityKeysByString(std::string_view text, bool bExact,
                                                      std::vector<uint32_t>& vKeys) const {
  m_cityKeys.FindKeys(text, bExact, vKeys);
  return vKeys.size();
}

uint32_t MultiLangAdminSectionImpl::KeyOfCountry(uint32_t nCountry) const {
  return kMultiLangAdminKeys.Key(nCountry, 0, 0);
}

// A level that a prefix query leaves out is 0 in its keys. Without a city it asks for whole states.
void MultiLangAdminSectionImpl::AddKeysInCountry(uint32_t nCountry, const CityQuery& query,
                                                 IndexKeys& keys) const {
  const std::string& strState = query.m_admin.GetState();
  const std::string& strCity = query.m_admin.GetCity();
  const bool bExact = query.m_eType == QueryType::kExact;
  // A prefix query with a city but no state takes in any state. If both are empty it counts as a
  // query for whole states, so bAnyState stays false and the states are looked up with an empty
  // prefix.
  const bool bWholeStates = query.m_eType == QueryType::kPrefix && strCity.empty();
  const bool bAnyState = query.m_eType == QueryType::kPrefix && !bWholeStates && strState.empty();

  std::vector<uint32_t> vStateKeys = {0};
  // The 0 set above remains only for any state; otherwise the lookup replaces it, and without a
  // matching state there is nothing to add. An exact query needs both names, because FindKeys
  // finds nothing for an empty exact text.
  if (!bAnyState && GetStateKeysByString(nCountry, strState, bExact, vStateKeys) == 0) return;
  const std::vector<uint32_t> vCityParts =
      bWholeStates ? std::vector<uint32_t>{0} : CityPartsOfKeys(strCity, bExact);

  // Pairs each state key with each city part: the states 5 and 9 with the parts 2 and 3 give (5,
  // 2), (5, 3), (9, 2) and (9, 3). A false from Add ends both loops.
  for (const uint32_t nStateKey : vStateKeys) {
    for (const uint32_t nCityPart : vCityParts) {
      if (!keys.Add(kMultiLangAdminKeys.Key(nCountry, nStateKey, nCityPart))) return;
    }
  }
}

std::vector<uint32_t> MultiLangAdminSectionImpl::CityPartsOfKeys(std::string_view text,
                                                                 bool bExact) const {
  std::vector<uint32_t> vParts;
  GetCityKeysByString(text, bExact, vParts);
  // If kCitiesPerKey were 4, the keys 5, 6 and 9 would become 1, 1 and 2, and then 1 and 2 without
  // the duplicate. FindKeys returns sorted keys and the division keeps their order, so unique
  // works without another sort.
  for (uint32_t& nPart : vParts) nPart /= kCitiesPerKey;
  vParts.erase(std::unique(vParts.begin(), vParts.end()), vParts.end());
  return vParts;
}
