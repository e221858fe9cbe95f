#include "support/plugin/multi_lang_admin_writer.h"

#include <stdexcept>

#include "plugin/geocode_attr/multi_lang_admin_section_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/utility/enum_trie_writer.h"

namespace test {
namespace {

constexpr uint32_t kFirstStateKey = 1;
constexpr uint32_t kFirstCityKey = 5;
constexpr uint32_t kNoState = 1023;

uint32_t Fitting(size_t nValue, uint32_t nBits, const std::string& strWhat) {
  if (nValue >> nBits != 0) throw std::invalid_argument("too many " + strWhat);
  return static_cast<uint32_t>(nValue);
}

template <class Sorted, class Key>
size_t RankOf(const Sorted& sorted, const Key& key) {
  const auto it = sorted.find(key);
  if (it == sorted.end()) throw std::invalid_argument("an unknown country or language");
  return std::distance(sorted.begin(), it);
}

}  // namespace

void MultiLangAdminWriter::Names::Add(const std::string& strName) {
  if (!strName.empty()) m_numbers.try_emplace(strName);
}

void MultiLangAdminWriter::Names::Number(uint32_t nFirstKey) {
  // A key can move a name behind a longer one that starts with it.
  std::map<std::string, Numbers*> byString;
  for (auto& [strName, numbers] : m_numbers) {
    std::string strStored = strName;
    if (nFirstKey != 0) {
      numbers.m_nKey = Fitting(nFirstKey + byString.size(), 16, "names");
      strStored += {static_cast<char>(numbers.m_nKey >> 8), static_cast<char>(numbers.m_nKey)};
    }
    byString[strStored] = &numbers;
  }
  for (const auto& [strStored, pNumbers] : byString) {
    m_strings.insert(m_strings.end(), strStored);
    pNumbers->m_nId = static_cast<uint32_t>(m_strings.size());
  }
}

uint32_t MultiLangAdminWriter::Names::Key(const std::string& strName) const {
  return strName.empty() ? 0 : m_numbers.at(strName).m_nKey;
}

uint32_t MultiLangAdminWriter::Names::Id(const std::string& strName) const {
  return strName.empty() ? 0 : m_numbers.at(strName).m_nId;
}

MultiLangAdminWriter::MultiLangAdminWriter(const std::vector<PlaceNames>& vPlaces) {
  for (const PlaceNames& place : vPlaces) {
    for (const AdminArea& area : place) {
      m_states[area.GetCountry()].Add(area.GetState());
      m_languages.emplace(area.GetLangTag());
      m_cities.Add(area.GetCity());
      m_subCities.Add(area.GetSubCity());
    }
  }
  for (auto& [strCountry, states] : m_states) states.Number(kFirstStateKey);
  m_cities.Number(kFirstCityKey);
  m_subCities.Number();
}

Bytes MultiLangAdminWriter::CommonData() const {
  BitWriter out;
  std::map<uint32_t, std::set<std::string>> statesByCountry;
  out.U32(static_cast<uint32_t>(m_states.size()));
  for (const auto& [strCountry, states] : m_states) {
    out.TerminatedText(strCountry);
    statesByCountry.emplace(static_cast<uint32_t>(statesByCountry.size()), states.Strings());
  }
  out.U32(static_cast<uint32_t>(m_languages.size()));
  for (const LangTag& language : m_languages) out.TerminatedText(language.GetTag());
  out.Sized(MultiTrieBlock(statesByCountry));
  for (const Names* pNames : {&m_cities, &m_subCities}) {
    out.Sized(pNames->Strings().empty() ? Bytes() : EnumTrieImage(pNames->Strings()));
  }
  return out.Data();
}

AttributeSpec MultiLangAdminWriter::Attribute() const {
  return AttributeOf<MultiLangAdminSectionImpl>("Admin Info", CommonData());
}

BitWriter MultiLangAdminWriter::Record(const PlaceNames& place) const {
  BitWriter out;
  out.Align().U32(AdminKey(place));
  out.U8(Fitting(place.size(), 5, "names of one place")).U8(0).U8(CountryIndex(place.at(0))).U8(0);
  for (const AdminArea& area : place) {
    const uint32_t nState = m_states.at(area.GetCountry()).Id(area.GetState());
    out.U32(m_subCities.Id(area.GetSubCity())).U16(m_cities.Id(area.GetCity()));
    out.Bits(nState == 0 ? kNoState : nState, 10);
    out.Bits(Fitting(RankOf(m_languages, LangTag(area.GetLangTag())), 6, "languages"), 6);
  }
  return out;
}

uint32_t MultiLangAdminWriter::AdminKey(const PlaceNames& place) const {
  const auto [nCountry, nState, nCity] = PartsOf(place.at(0));
  return nCountry | nState | nCity;
}

std::vector<uint32_t> MultiLangAdminWriter::IndexKeys(const PlaceNames& place) const {
  std::set<uint32_t> keys;
  for (const AdminArea& area : place) {
    const auto [nCountry, nState, nCity] = PartsOf(area);
    keys.insert({nCountry, nCountry | nState, nCountry | nCity, nCountry | nState | nCity});
  }
  return {keys.begin(), keys.end()};
}

uint32_t MultiLangAdminWriter::CountryIndex(const AdminArea& area) const {
  return Fitting(RankOf(m_states, area.GetCountry()), 5, "countries");
}

MultiLangAdminWriter::KeyParts MultiLangAdminWriter::PartsOf(const AdminArea& area) const {
  const uint32_t nStateKey = m_states.at(area.GetCountry()).Key(area.GetState());
  return {CountryIndex(area) << 27, Fitting(nStateKey, 9, "states") << 18,
          m_cities.Key(area.GetCity()) / 5};
}

}  // namespace test
