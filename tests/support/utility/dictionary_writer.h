// What the writers of names and of road names share: a trie of words and the code of their keys.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/utility/code_writers.h"

namespace test {

class DictionaryWriter {
 public:
  // Made from all the words that will be written, repeats included. The literal ones stay out of
  // the trie. The code also covers `vOtherKeys`.
  DictionaryWriter(const std::vector<std::string>& vWords,
                   const std::set<std::string>& literalWords, std::vector<int32_t> vOtherKeys = {});

  Bytes Trie() const;
  const GroupWriter& Keys() const { return m_keys; }

  // The size of the dictionary for a word that is not in it.
  int32_t KeyOf(const std::string& strWord) const;
  bool IsLiteral(const std::string& strWord) const;

 private:
  std::vector<int32_t> AddKeys(const std::vector<std::string>& vWords,
                               std::vector<int32_t> vKeys) const;

  std::vector<std::string> m_vDictionary;  // sorted
  GroupWriter m_keys;
};

}  // namespace test
