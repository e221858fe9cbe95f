// The entries of a trie under construction. Both are plain values.
#pragma once

#include <cstdint>

namespace LzTrie {

class TrieEntry {
 public:
  TrieEntry() = default;
  TrieEntry(uint8_t nCode, int32_t nAddress, bool bEndOfWord, bool bContinuation)
      : m_nAddress(nAddress),
        m_nCode(nCode),
        m_bEndOfWord(bEndOfWord),
        m_bContinuation(bContinuation) {}

  // The one object that is below all others, its own copies included.
  static const TrieEntry& GetSmallestEntry();
  static TrieEntry GetTwoWayPointer() { return {}; }

  // The distance to the next sibling, 0 for none.
  int32_t GetAddress() const { return m_nAddress; }
  void SetAddress(int32_t nAddress) { m_nAddress = nAddress; }
  uint8_t GetCode() const { return m_nCode; }
  void SetCode(uint8_t nCode) { m_nCode = nCode; }
  bool IsEndOfWord() const { return m_bEndOfWord; }
  void SetEndOfWord(bool bEndOfWord) { m_bEndOfWord = bEndOfWord; }
  bool IsContinuationOfWord() const { return m_bContinuation; }
  void SetContinuationOfWord(bool bContinuation) { m_bContinuation = bContinuation; }
  bool IsPointer() const { return !m_bEndOfWord && !m_bContinuation; }

  int32_t HashCode() const;

  // Negative, zero or positive. Pointers come first; then code, address and the flags decide.
  int CompareTo(const TrieEntry& other) const;

 private:
  int32_t m_nAddress = 0;
  uint8_t m_nCode = 0;
  bool m_bEndOfWord = false;
  bool m_bContinuation = false;
};

class EnumTrieEntry : public TrieEntry {
 public:
  EnumTrieEntry() = default;
  EnumTrieEntry(const TrieEntry& entry, uint16_t nDescendants)
      : TrieEntry(entry), m_nDescendants(nDescendants) {}
  EnumTrieEntry(uint8_t nCode, int32_t nAddress, bool bEndOfWord, bool bContinuation,
                uint16_t nDescendants)
      : EnumTrieEntry(TrieEntry(nCode, nAddress, bEndOfWord, bContinuation), nDescendants) {}

  static const EnumTrieEntry& GetSmallestEntry();
  static EnumTrieEntry GetOneWayPointer() { return {}; }
  static EnumTrieEntry GetTwoWayPointer() { return {}; }

  // The strings that end strictly below the entry.
  uint16_t GetDescendantNum() const { return m_nDescendants; }
  void SetDescendantNum(uint16_t nDescendants) { m_nDescendants = nDescendants; }

  int32_t HashCode() const;
  int CompareTo(const EnumTrieEntry& other) const;
  bool operator<(const EnumTrieEntry& other) const { return CompareTo(other) < 0; }
  bool operator==(const EnumTrieEntry& other) const { return CompareTo(other) == 0; }

 private:
  uint16_t m_nDescendants = 0;
};

}  // namespace LzTrie
