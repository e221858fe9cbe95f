// An enumerated trie of names in an encoding's common data, behind a 32-bit size. It owns its image
// and is read-only once loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugin/base/common_data_reader.h"
#include "utility/enum_trie/enum_trie_searcher.h"

template <class Trie>
class NameTrie {
 public:
  // The size 0 leaves the trie absent. A damaged image fails `in`.
  void Load(CommonDataReader& in) {
    m_trie = Trie();
    m_vImage = in.SizedSection();
    if (IsPresent() && !m_trie.Init(m_vImage.data(), m_vImage.size())) in.Fail();
  }

  void Reset() {
    m_trie = Trie();
    m_vImage = std::vector<BYTE>();
  }

  bool IsPresent() const { return !m_vImage.empty(); }
  const Trie& View() const { return m_trie; }

  // False, with an empty name, for an unknown id.
  bool GetName(uint32_t nId, std::string& strName) const {
    strName = Searcher().GetStringFromId(nId);
    return !strName.empty();
  }

  bool GetId(std::string_view name, uint32_t& nId) const {
    const int nFoundId = Searcher().GetIdFromString(name);
    if (nFoundId == kNoStringId) return false;
    nId = static_cast<uint32_t>(nFoundId);
    return true;
  }

  IdRange GetIdRange(std::string_view prefix) const { return Searcher().GetPrefixIdRange(prefix); }

 private:
  BasicEnumTrieSearcher<Trie> Searcher() const { return BasicEnumTrieSearcher<Trie>(m_trie); }

  std::vector<BYTE> m_vImage;
  Trie m_trie;
};
