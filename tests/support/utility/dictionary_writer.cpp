#include "support/utility/dictionary_writer.h"

#include <algorithm>

#include "support/utility/word_trie_writer.h"

namespace test {
namespace {

std::vector<std::string> DictionaryOf(const std::vector<std::string>& vWords,
                                      const std::set<std::string>& literalWords) {
  std::set<std::string> words;
  for (const std::string& strWord : vWords) {
    if (!strWord.empty() && literalWords.count(strWord) == 0) words.insert(strWord);
  }
  return {words.begin(), words.end()};
}

}  // namespace

DictionaryWriter::DictionaryWriter(const std::vector<std::string>& vWords,
                                   const std::set<std::string>& literalWords,
                                   std::vector<int32_t> vOtherKeys)
    : m_vDictionary(DictionaryOf(vWords, literalWords)),
      m_keys(AddKeys(vWords, std::move(vOtherKeys))) {}

Bytes DictionaryWriter::Trie() const {
  return WriteLzTrie({m_vDictionary.begin(), m_vDictionary.end()});
}

int32_t DictionaryWriter::KeyOf(const std::string& strWord) const {
  const auto [itFirst, itEnd] =
      std::equal_range(m_vDictionary.begin(), m_vDictionary.end(), strWord);
  return static_cast<int32_t>((itFirst != itEnd ? itFirst : m_vDictionary.end()) -
                              m_vDictionary.begin());
}

bool DictionaryWriter::IsLiteral(const std::string& strWord) const {
  return !std::binary_search(m_vDictionary.begin(), m_vDictionary.end(), strWord);
}

std::vector<int32_t> DictionaryWriter::AddKeys(const std::vector<std::string>& vWords,
                                               std::vector<int32_t> vKeys) const {
  for (const std::string& strWord : vWords) vKeys.push_back(KeyOf(strWord));
  return vKeys;
}

}  // namespace test
