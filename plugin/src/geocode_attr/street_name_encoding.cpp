/*
 * Turns street names into 32-bit index keys and unpacks the names held in records. Load fills
 * m_decoder and the index data that lookups search, so lookups need it first. KeysForAttribute
 * gives the keys a street is filed under and KeysForQuery those a search looks up; derived classes
 * choose them in AddStreetKeys and AddQueryKeys. The helpers here number names through the tries
 * and build keys with KeyOf, whichever side calls them, so a query meets the streets filed under
 * the same entry.
 */
#include "plugin/geocode_attr/street_name_encoding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/attr/address/attr_admin_area.h"
#include "common/attr/basic/attr_feature_id.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/source_value.h"
#include "plugin/base/value_text.h"
#include "utility/text/abbreviation_list.h"
#include "utility/text/geocode_string_utils.h"
#include "utility/text/street_query.h"

namespace {

constexpr uint32_t kEntryBits = 12;
constexpr uint32_t kStatelessKeys = 0xFFFF0000;
// Each word that has an earlier head doubles the forms of a name; no usual name has more than two.
constexpr size_t kMostStoredForms = 4;

}  // namespace

int StreetNameEncoding::Load(CommonDataReader& in) {
  Reset();
  ReadDataForCompression(in);
  ReadDataForIndex(in);
  return in.BytesRead();
}

void StreetNameEncoding::ReadDataForCompression(CommonDataReader& in) {
  // The sizes stand together at the front. The word offsets come next, but LoadPool, which takes
  // them, has to wait until both code sections have been read.
  const uint16_t nWords = in.U16();
  const uint32_t nCharacterBytes = in.U32();
  const uint32_t nWordBytes = in.U32();
  if (nWords == 0) in.Fail();
  std::vector<uint32_t> vWordOffsets = in.Array<uint32_t>(nWords);
  m_decoder.LoadCharacterCodes(in, nCharacterBytes);
  m_decoder.LoadWordCodes(in, nWordBytes);
  m_decoder.LoadPool(in, std::move(vWordOffsets));
}

void StreetNameEncoding::Reset() {
  m_decoder.Reset();
  m_names.Reset();
}

int StreetNameEncoding::Measure(RecordCursor& in) const {
  m_decoder.Skip(in);
  return in.BitsRead();
}

// Gives -1 without a reader, without a street name or when AddStreetKeys fails, but 0 for a street
// that has no area attribute.
int StreetNameEncoding::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  if (!pReader) return -1;
  const FeatType streetType = TypeOf(*pReader, id, KivSymbol::RECORD_TYPE_ST);
  const auto* pArea = pReader->GetAttribute<AttrFeatureId>(
      id, pReader->GetAttrId(streetType, KivSymbol::ATTRNAME_AD_ID));
  if (!pArea) return 0;
  const FeatureId areaId = pArea->GetFeatureId();

  const auto* pName = pReader->GetAttribute<AttrSingleName>(
      id, pReader->GetAttrId(streetType, KivSymbol::ATTRNAME_STREET_NAME));
  if (!pName) return -1;
  const std::string strName = TextOrEmpty(pName->GetName());

  const int nAdminInfoKey = pReader->GetAttrId(TypeOf(*pReader, areaId, KivSymbol::RECORD_TYPE_AD),
                                               KivSymbol::ATTRNAME_ADMIN_INFO);
  const Area area{areaId.Index(), ReadAdminKey(*pReader, areaId, nAdminInfoKey)};
  IndexKeys keys(pKeys);
  return AddStreetKeys(area, strName, keys) ? keys.Count() : -1;
}

FeatType StreetNameEncoding::TypeOf(const VeskReader&, FeatureId, const char* szUsualType) const {
  return FeatType(szUsualType);
}

std::optional<uint32_t> StreetNameEncoding::ReadAdminKey(const VeskReader& reader, FeatureId areaId,
                                                         int nAdminInfoKey) const {
  const auto* pAdmin = reader.GetAttribute<AttrIndexedAdminArea>(areaId, nAdminInfoKey);
  // A missing attribute stays distinct from key 0: for the global trie AddLongestPrefixKey refuses
  // the first, while KeyOf accepts 0.
  if (!pAdmin) return std::nullopt;
  return pAdmin->GetAdminKey();
}

int StreetNameEncoding::KeysForQuery(const char* szQuery, uint32_t* pKeys) {
  StreetQuery query;
  if (!query.ParseQuery(szQuery)) return 0;
  if (query.m_eType != QueryType::kExact && query.m_eType != QueryType::kPrefix) return 0;
  IndexKeys keys(pKeys);
  AddQueryKeys(query, keys);
  return keys.Count();
}

// A prefix query takes the whole range of entries that begin with the text. An exact query, or a
// prefix query that finds nothing, falls back on the longest stored entry that the text begins
// with.
void StreetNameEncoding::AddMatchingKeys(const StreetNameTries& tries, const StreetQuery& query,
                                         std::string_view text, IndexKeys& keys) const {
  // A copy that can change: the tries set m_nKey to the global key when the area has no trie of
  // its own, and KeyOf has to see that change.
  Area area{query.m_adminId.Index(), query.m_nAdminKey};
  const IdRange range =
      query.m_eType == QueryType::kPrefix ? tries.GetRange(area.m_nKey, text) : IdRange();
  if (range.nCount == 0) AddLongestPrefixKey(tries, area, text, keys);
  for (uint32_t i = 0; i < range.nCount && !keys.IsFull(); ++i) {
    keys.Add(KeyOf(tries, area, range.nFirst + i));
  }
}

StreetNameEncoding::Filing StreetNameEncoding::AddLongestPrefixKey(const StreetNameTries& tries,
                                                                   Area& area,
                                                                   std::string_view text,
                                                                   IndexKeys& keys) const {
  const StoredPrefix longest = tries.GetLongestPrefix(area.m_nKey, text);
  if (longest.nLength == 0) return Filing::kNotInTrie;
  // This test has to follow the lookup, which may have just switched the area to the global key.
  if (tries.IsGlobal(area.m_nKey) && !area.m_adminKey) return Filing::kNoAdminKey;
  keys.Add(KeyOf(tries, area, static_cast<uint32_t>(longest.nId)));
  return Filing::kFiled;
}

uint32_t StreetNameEncoding::KeyOf(const StreetNameTries& tries, const Area& area,
                                   uint32_t nEntry) const {
  // Area 5 and entry 7 give 0x5007. In the global trie the inverted state takes the area's place:
  // state 1 and entry 7 give 0xFFFFE007, and state 0 gives 0xFFFF0007.
  if (!tries.IsGlobal(area.m_nKey)) return area.m_nKey << kEntryBits | nEntry;
  const uint32_t nState = m_adminKeys.State(area.m_adminKey.value_or(0));
  return (nState == 0 ? kStatelessKeys : ~nState << kEntryBits) | nEntry;
}

void StreetNameEncoding::ParseADKey(uint32_t nAdminKey, uint32_t& nCountry, uint32_t& nState,
                                    uint32_t& nCity) const {
  nCountry |= m_adminKeys.Country(nAdminKey);
  nState |= m_adminKeys.State(nAdminKey);
  nCity |= m_adminKeys.City(nAdminKey);
}

void StreetNameEncoding::TrimLangMark(std::string& strText) {
  strText = strText.substr(0, strText.find(KivSymbol::CHAR_DELIM_COLON));
}

std::string StreetNameEncoding::Normalized(std::string_view name) {
  // A name that is only a direction is left as it is, but the tries hold it in upper case.
  std::string strNormal = GeocodeStringUtils::StringToUpper(name);
  GeocodeStringUtils::NormalizeStreetName(strNormal, strNormal);
  return strNormal;
}

int StreetNameLzTrie::Decode(RecordCursor& in) {
  m_decoder.Read(in, m_strName);
  return m_strName.empty() ? in.Fail() : in.BitsRead();
}

bool StreetNameLzTrie::ToKiv(OutputStream* pOut) const {
  return WriteEscapedKivText(pOut, m_strName);
}

VESK_RESULT_CODE StreetNameLzTrie::FromFeature(FeatureId id) {
  const auto* pName = SourceValue<AttrSingleName>(Reader(), id, KivSymbol::ATTRNAME_STREET_NAME);
  m_strName = pName ? TextOrEmpty(pName->GetName()) : "";
  return pName ? VESK_OK : VESK_INTERNAL_ERROR;
}

// The normal form comes first. If both words of "A B" have earlier heads, a and b, the last word
// adds "A b" and the first then adds "a B" and "a b", which reaches the limit of four.
std::vector<std::string> StreetNameEncoding::StoredForms(std::string strNormal) {
  std::vector<std::string> vForms{std::move(strNormal)};
  // A copy of its own, because the word views would dangle once push_back moves the strings in
  // vForms.
  const std::string strName = vForms.front();
  // From the last word back, so that the words before it keep their place in every form.
  for (size_t nEnd = strName.size(); vForms.size() < kMostStoredForms;) {
    // At nEnd 0, nEnd - 1 would wrap and rfind would search the whole name.
    const size_t nBlank = nEnd == 0 ? std::string::npos : strName.rfind(' ', nEnd - 1);
    const size_t nStart = nBlank == std::string::npos ? 0 : nBlank + 1;
    const std::string_view strWord = std::string_view(strName).substr(nStart, nEnd - nStart);
    if (const std::optional<std::string_view> earlier = AbbreviationList::EarlierHead(strWord)) {
      for (size_t i = 0, nForms = vForms.size(); i < nForms && vForms.size() < kMostStoredForms;
           ++i) {
        vForms.push_back(vForms[i]);
        vForms.back().replace(nStart, strWord.size(), *earlier);
      }
    }
    if (nStart == 0) break;
    nEnd = nStart - 1;  // at the blank before the word
  }
  return vForms;
}

void StreetNameEncoding::AddKeysOfForms(
    const StreetQuery& query, IndexKeys& keys,
    const std::function<void(std::string_view, IndexKeys&)>& addKeys) const {
  const std::vector<std::string> vForms = StoredForms(Normalized(query.m_strName));
  addKeys(vForms.front(), keys);
  for (size_t i = 1; i < vForms.size(); ++i) {
    const auto begins = [&](const std::string& strEarlier) {
      return GeocodeStringUtils::StartsWith(vForms[i], strEarlier);
    };
    // What begins with the later form also begins with the earlier one, so the earlier range
    // covers it: with "ST" searched, "STR" adds no new range.
    if (query.m_eType == QueryType::kPrefix &&
        std::any_of(vForms.begin(), vForms.begin() + static_cast<std::ptrdiff_t>(i), begins)) {
      continue;
    }
    // A list of its own for the form lets AddOnce drop keys that an earlier form has given.
    std::array<uint32_t, kMaxIndexKeys> more{};
    IndexKeys moreKeys(more.data());
    addKeys(vForms[i], moreKeys);
    for (int k = 0; k < moreKeys.Count(); ++k) keys.AddOnce(more[k]);
  }
}
