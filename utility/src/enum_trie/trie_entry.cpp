/*
 * Orders and hashes trie entries by their fields, with the enumerated entry building on the plain
 * one and adding its descendant count.
 */
#include "utility/enum_trie/trie_entry.h"

#include <initializer_list>
#include <tuple>

namespace LzTrie {
namespace {

constexpr uint32_t kHashFactor = 31;
constexpr uint32_t kHashOfTrue = 1231;
constexpr uint32_t kHashOfFalse = 1237;

auto SortKey(const TrieEntry& entry) {
  // Tuples compare from left to right with false below true. The smallest entry comes first, known
  // by its place in memory and not by its fields, then the pointers, then the rest.
  return std::make_tuple(&entry != &TrieEntry::GetSmallestEntry(), !entry.IsPointer(),
                         entry.GetCode(), entry.GetAddress(), entry.IsEndOfWord(),
                         entry.IsContinuationOfWord());
}

}  // namespace

const TrieEntry& TrieEntry::GetSmallestEntry() { return EnumTrieEntry::GetSmallestEntry(); }

int32_t TrieEntry::HashCode() const {
  // Unsigned arithmetic may wrap without undefined behaviour. For address 0 and code 36 the first
  // two steps give 31 and 31 * 31 + 36 = 997.
  uint32_t nHash = kHashFactor + static_cast<uint32_t>(m_nAddress);
  nHash = kHashFactor * nHash + m_nCode;
  for (const bool bFlag : {m_bContinuation, m_bEndOfWord, IsPointer()}) {
    nHash = kHashFactor * nHash + (bFlag ? kHashOfTrue : kHashOfFalse);
  }
  return static_cast<int32_t>(nHash);
}

int TrieEntry::CompareTo(const TrieEntry& other) const {
  const auto key = SortKey(*this);
  const auto otherKey = SortKey(other);
  return (key > otherKey) - (key < otherKey);
}

const EnumTrieEntry& EnumTrieEntry::GetSmallestEntry() {
  static const EnumTrieEntry smallest('$', 0, true, true, 0);
  return smallest;
}

int32_t EnumTrieEntry::HashCode() const {
  return static_cast<int32_t>(kHashFactor * static_cast<uint32_t>(TrieEntry::HashCode()) +
                              m_nDescendants);
}

int EnumTrieEntry::CompareTo(const EnumTrieEntry& other) const {
  const int nOrder = TrieEntry::CompareTo(other);
  // Settles ties only and gives the difference itself: 5 against 2 gives 3, so only the sign
  // matters.
  return nOrder != 0 ? nOrder : m_nDescendants - other.m_nDescendants;
}

}  // namespace LzTrie
