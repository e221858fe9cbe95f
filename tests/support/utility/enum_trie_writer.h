// Images of enumerated tries. A string's id is its rank in the set, counted from 1. The functions
// throw std::invalid_argument for strings that do not fit an image.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/common/bytes.h"
#include "utility/enum_trie/enum_entry.h"

namespace test {

// For BinEnumTrie.
Bytes EnumTrieImage(const std::set<std::string>& strings);

// For MultiLzTrieSearch.
Bytes MultiTrieBlock(const std::map<uint32_t, std::set<std::string>>& strings);

// For BinEnumLzTrie, with one-way and two-way pointers wherever the strings repeat themselves.
Bytes EnumLzTrieImage(const std::set<std::string>& strings);

// The same from the entry at each position, for images that are laid out by hand.
Bytes PackEnumLzTrie(const std::vector<EnumEntry>& vPositions, uint32_t nStringCount,
                     uint32_t nEntryBytes = EnumEntry::kStoredBytes);

}  // namespace test
