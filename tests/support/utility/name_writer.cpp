#include "support/utility/name_writer.h"

#include <sstream>

#include "utility/name_toolkit/decoder.h"

namespace test {
namespace {

std::vector<std::string> WordsOf(const std::string& strName) {
  std::vector<std::string> vWords;
  std::istringstream text(strName);
  for (std::string strWord; std::getline(text, strWord, ' ');) vWords.push_back(strWord);
  return vWords;
}

std::vector<std::string> AllWords(const std::vector<std::string>& vNames) {
  std::vector<std::string> vWords;
  for (const std::string& strName : vNames) {
    for (std::string& strWord : WordsOf(strName)) vWords.push_back(std::move(strWord));
  }
  return vWords;
}

}  // namespace

NameWriter::NameWriter(const std::vector<std::string>& vNames,
                       const std::set<std::string>& literalWords)
    : m_words(AllWords(vNames), literalWords,
              std::vector<int32_t>(vNames.size(), NameToolkit::Decoder::kEndKey)) {
  uint64_t nMaxCodeBits = 0;
  for (const std::string& strName : vNames) {
    BitWriter code;
    nMaxCodeBits = std::max(nMaxCodeBits, Write(code, strName).BitCount());
  }
  const Bytes trie = m_words.Trie();
  const Bytes& keyTable = m_words.Keys().Table();
  BitWriter block;
  block.U32(nMaxCodeBits).U32(trie.size()).U32(keyTable.size());
  m_block = block.Append(trie).Append(keyTable).Data();
}

BitWriter& NameWriter::Write(BitWriter& out, const std::string& strName) const {
  for (const std::string& strWord : WordsOf(strName)) {
    m_words.Keys().Write(out, m_words.KeyOf(strWord));
    if (m_words.IsLiteral(strWord)) WriteVString(out, strWord);
  }
  return m_words.Keys().Write(out, NameToolkit::Decoder::kEndKey);
}

}  // namespace test
