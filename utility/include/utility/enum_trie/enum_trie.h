// Builds the image that a BinEnumTrie binds. For one thread at a time.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/types.h"
#include "utility/enum_trie/trie_entry.h"

class VeskMemoryFile;

namespace LzTrie {

class EnumTrie {
 public:
  // An empty string is counted but not stored. False, with the trie left empty, when an address
  // does not fit its stored field, or a descendant count that lookups read.
  bool Build(const std::set<std::string>& strings);

  // Builds only the shape: each entry's descendant count is the sum of the values of the strings
  // that pass through it, and the string count stays 0.
  bool Build(const std::map<std::string, int>& values);

  const std::vector<EnumTrieEntry>& GetTrieEntries() const { return m_vEntries; }
  uint32_t GetSize() const { return static_cast<uint32_t>(m_vEntries.size()); }

  std::vector<BYTE> GetImage() const;
  bool WriteToFile(VeskMemoryFile& file) const;

 private:
  // Strings have to come in ascending order.
  bool InsertString(std::string_view text, int nValue);
  bool InsertLine(std::string_view text, int nValue);
  bool InsertRestLine(std::string_view text, int nValue);
  static bool AddTrieValue(EnumTrieEntry& entry, int nValue);

  bool PostProcess();
  bool ComputeDN(size_t nFrom, size_t nTo);
  size_t CountWords(size_t nFrom, size_t nTo) const;
  bool Abandon();

  std::vector<EnumTrieEntry> m_vEntries;  // in preorder
  uint32_t m_nStringCount = 0;
};

}  // namespace LzTrie
