/*
 * Finds names in the trie of one area, or in the global trie when the area has none, and turns
 * trie ids into entry numbers. A lookup that falls back sets the caller's nAreaKey to the global
 * key, and the caller builds its index key from that. With m_pPreceding set, entries continue
 * after the strings of the matching trie there: after 10 strings, id 3 becomes entry 13.
 */
#include "plugin/geocode_attr/street_name_tries.h"

#include "plugin/base/common_data_reader.h"
#include "utility/enum_trie/enum_trie_searcher.h"

void StreetNameTries::Load(CommonDataReader& in) {
  m_vGlobalImage = in.SizedSection();
  if (!m_global.Init(m_vGlobalImage.data(), m_vGlobalImage.size())) in.Fail();
  const uint32_t nAreaBytes = in.U32();
  const auto read = [&](BYTE* pTarget, uint32_t nBytes) { return in.Read(pTarget, nBytes); };
  // The size is compared with what is left before InitInPieces sees it.
  if (nAreaBytes > in.BytesLeft() || !m_areas.InitInPieces(nAreaBytes, read)) in.Fail();
}

void StreetNameTries::Reset() {
  m_global = {};
  // Assigning an empty vector gives the memory back, which clear would not do.
  m_vGlobalImage = std::vector<BYTE>();
  m_areas = {};
}

IdRange StreetNameTries::GetRange(uint32_t& nAreaKey, std::string_view text) const {
  const BinEnumTrie trie = ChooseTrie(nAreaKey);
  IdRange range = EnumTrieSearcher(trie).GetPrefixIdRange(text);
  if (range.nCount > 0) range.nFirst += CountPreceding(nAreaKey);
  return range;
}

StoredPrefix StreetNameTries::GetLongestPrefix(uint32_t& nAreaKey, std::string_view text) const {
  const BinEnumTrie trie = ChooseTrie(nAreaKey);
  const StoredPrefix longest = EnumTrieSearcher(trie).GetLongestPrefix(text);
  return {EntryOf(nAreaKey, longest.nId), longest.nLength};
}

std::string StreetNameTries::GetLongestPrefixText(uint32_t& nAreaKey, std::string_view text) const {
  return std::string(text.substr(0, GetLongestPrefix(nAreaKey, text).nLength));
}

int StreetNameTries::GetEntry(uint32_t nAreaKey, std::string_view text) const {
  uint32_t nChosenKey = nAreaKey;
  const BinEnumTrie trie = ChooseTrie(nChosenKey);
  // A fallback counts as not found here, since this lookup is about the given area alone.
  if (nChosenKey != nAreaKey) return kNoStringId;
  return EntryOf(nAreaKey, EnumTrieSearcher(trie).GetIdFromString(text));
}

BinEnumTrie StreetNameTries::ChooseTrie(uint32_t& nAreaKey) const {
  BinEnumTrie trie;
  if (!IsGlobal(nAreaKey) && m_areas.InitTrie(nAreaKey, trie) == MultiLzTrieSearch::kSuccess) {
    return trie;
  }
  nAreaKey = m_nGlobalKey;
  return m_global;
}

uint32_t StreetNameTries::CountPreceding(uint32_t nAreaKey) const {
  if (!m_pPreceding) return 0;
  return IsGlobal(nAreaKey) ? m_pPreceding->m_global.GetStringCount()
                            : m_pPreceding->m_areas.GetStringNumByIndex(nAreaKey);
}

int StreetNameTries::EntryOf(uint32_t nAreaKey, int nId) const {
  // Tested before the sum, or a missing string would come out as an ordinary entry.
  if (nId == kNoStringId) return kNoStringId;
  return static_cast<int>(static_cast<uint32_t>(nId) + CountPreceding(nAreaKey));
}
