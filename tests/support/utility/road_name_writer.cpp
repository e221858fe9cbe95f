#include "support/utility/road_name_writer.h"

#include <algorithm>

#include "support/utility/word_trie_writer.h"

namespace test {
namespace {

using CodeHeader = RoadNameCodecParam::CodeHeader;

struct CutName {
  explicit CutName(const std::string& strName) {
    if (!strName.empty()) vWords.emplace_back();
    for (const char c : strName) {
      const bool bJoiningHyphen = c == '-' && header.nHyphenIndex == 0;
      if (bJoiningHyphen) header.nHyphenIndex = vWords.size();
      if (bJoiningHyphen || c == ' ') {
        vWords.emplace_back();
      } else {
        vWords.back() += c;
      }
    }
    header.nWordCount = vWords.size();
  }

  CodeHeader header = {0, 0};
  std::vector<std::string> vWords;
};

std::vector<std::string> DictionaryOf(const std::vector<std::string>& vNames,
                                      const std::set<std::string>& literalWords) {
  std::set<std::string> words;
  for (const std::string& strName : vNames) {
    for (const std::string& strWord : CutName(strName).vWords) {
      if (!strWord.empty() && literalWords.count(strWord) == 0) words.insert(strWord);
    }
  }
  return {words.begin(), words.end()};
}

std::vector<CodeHeader> AllHeaders(const std::vector<std::string>& vNames) {
  std::vector<CodeHeader> vHeaders;
  for (const std::string& strName : vNames) vHeaders.push_back(CutName(strName).header);
  if (vHeaders.empty()) vHeaders.push_back({0, 0});
  return vHeaders;
}

}  // namespace

RoadNameWriter::RoadNameWriter(const std::vector<std::string>& vNames,
                               const std::set<std::string>& literalWords)
    : m_vDictionary(DictionaryOf(vNames, literalWords)),
      m_headers(AllHeaders(vNames)),
      m_keys(AllKeys(vNames)) {
  // A code may start at any bit of its first byte.
  uint64_t nMaxCodeBytes = 0;
  for (const std::string& strName : vNames) {
    BitWriter code;
    nMaxCodeBytes = std::max(nMaxCodeBytes, BytesForBits(Write(code, strName).BitCount()) + 1);
  }

  const Bytes wordTrie = WriteLzTrie({m_vDictionary.begin(), m_vDictionary.end()});
  BitWriter block;
  block.U32(wordTrie.size()).U32(m_keys.Table().size()).U32(m_headers.Table().size());
  block.U32(nMaxCodeBytes).Append(wordTrie).Append(m_keys.Table()).Append(m_headers.Table());
  m_block = block.Data();
}

BitWriter& RoadNameWriter::Write(BitWriter& out, const std::string& strName) const {
  const CutName name(strName);
  m_headers.Write(out, name.header);
  for (const std::string& strWord : name.vWords) m_keys.Write(out, KeyOf(strWord));
  for (const std::string& strWord : name.vWords) {
    if (KeyOf(strWord) == static_cast<int32_t>(m_vDictionary.size())) WriteVString(out, strWord);
  }
  return out;
}

// The size of the dictionary for a word that is not in it.
int32_t RoadNameWriter::KeyOf(const std::string& strWord) const {
  const auto [itFirst, itEnd] =
      std::equal_range(m_vDictionary.begin(), m_vDictionary.end(), strWord);
  return static_cast<int32_t>((itFirst != itEnd ? itFirst : m_vDictionary.end()) -
                              m_vDictionary.begin());
}

std::vector<int32_t> RoadNameWriter::AllKeys(const std::vector<std::string>& vNames) const {
  std::vector<int32_t> vKeys;
  for (const std::string& strName : vNames) {
    for (const std::string& strWord : CutName(strName).vWords) vKeys.push_back(KeyOf(strWord));
  }
  if (vKeys.empty()) vKeys.push_back(0);
  return vKeys;
}

}  // namespace test
