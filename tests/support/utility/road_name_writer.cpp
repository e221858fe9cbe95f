#include "support/utility/road_name_writer.h"

#include <algorithm>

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

std::vector<std::string> AllWords(const std::vector<std::string>& vNames) {
  std::vector<std::string> vWords;
  for (const std::string& strName : vNames) {
    const CutName name(strName);
    vWords.insert(vWords.end(), name.vWords.begin(), name.vWords.end());
  }
  return vWords;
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
    : m_words(AllWords(vNames), literalWords), m_headers(AllHeaders(vNames)) {
  // A code may start at any bit of its first byte.
  uint64_t nMaxCodeBytes = 0;
  for (const std::string& strName : vNames) {
    BitWriter code;
    nMaxCodeBytes = std::max(nMaxCodeBytes, BytesForBits(Write(code, strName).BitCount()) + 1);
  }

  const Bytes wordTrie = m_words.Trie();
  const Bytes& keyTable = m_words.Keys().Table();
  BitWriter block;
  block.U32(wordTrie.size()).U32(keyTable.size()).U32(m_headers.Table().size());
  block.U32(nMaxCodeBytes).Append(wordTrie).Append(keyTable).Append(m_headers.Table());
  m_block = block.Data();
}

BitWriter& RoadNameWriter::Write(BitWriter& out, const std::string& strName) const {
  const CutName name(strName);
  m_headers.Write(out, name.header);
  for (const std::string& strWord : name.vWords) {
    m_words.Keys().Write(out, m_words.KeyOf(strWord));
  }
  for (const std::string& strWord : name.vWords) {
    if (m_words.IsLiteral(strWord)) WriteVString(out, strWord);
  }
  return out;
}

}  // namespace test
