#include "support/utility/name_writer.h"

#include <sstream>

#include "support/utility/word_trie_writer.h"
#include "utility/name_toolkit/decoder.h"

namespace test {
namespace {

std::vector<std::string> WordsOf(const std::string& strName) {
  std::vector<std::string> vWords;
  std::istringstream text(strName);
  for (std::string strWord; std::getline(text, strWord, ' ');) vWords.push_back(strWord);
  return vWords;
}

std::set<std::string> DictionaryOf(const std::vector<std::string>& vNames,
                                   const std::set<std::string>& literalWords) {
  std::set<std::string> dictionary;
  for (const std::string& strName : vNames) {
    for (const std::string& strWord : WordsOf(strName)) {
      if (!strWord.empty() && literalWords.count(strWord) == 0) dictionary.insert(strWord);
    }
  }
  return dictionary;
}

std::map<std::string, int32_t> NumberWords(const std::set<std::string>& dictionary) {
  std::map<std::string, int32_t> keys;
  for (const std::string& strWord : dictionary) keys.emplace(strWord, keys.size());
  return keys;
}

}  // namespace

NameWriter::NameWriter(const std::vector<std::string>& vNames,
                       const std::set<std::string>& literalWords)
    : m_dictionary(DictionaryOf(vNames, literalWords)),
      m_keyOfWord(NumberWords(m_dictionary)),
      m_keys(AllKeys(vNames)) {
  uint64_t nMaxCodeBits = 0;
  for (const std::string& strName : vNames) {
    BitWriter code;
    nMaxCodeBits = std::max(nMaxCodeBits, Write(code, strName).BitCount());
  }
  const Bytes trie = WriteLzTrie(m_dictionary);
  BitWriter block;
  block.U32(nMaxCodeBits).U32(trie.size()).U32(m_keys.Table().size());
  m_block = block.Append(trie).Append(m_keys.Table()).Data();
}

int32_t NameWriter::KeyOf(const std::string& strWord) const {
  const auto it = m_keyOfWord.find(strWord);
  return it == m_keyOfWord.end() ? static_cast<int32_t>(m_keyOfWord.size()) : it->second;
}

std::vector<int32_t> NameWriter::AllKeys(const std::vector<std::string>& vNames) const {
  std::vector<int32_t> vKeys(vNames.size(), NameToolkit::Decoder::kEndKey);
  for (const std::string& strName : vNames) {
    for (const std::string& strWord : WordsOf(strName)) vKeys.push_back(KeyOf(strWord));
  }
  return vKeys;
}

BitWriter& NameWriter::Write(BitWriter& out, const std::string& strName) const {
  for (const std::string& strWord : WordsOf(strName)) {
    m_keys.Write(out, KeyOf(strWord));
    if (m_dictionary.count(strWord) == 0) WriteVString(out, strWord);
  }
  return m_keys.Write(out, NameToolkit::Decoder::kEndKey);
}

}  // namespace test
