/*
 * Turns a sorted set or map of strings into a trie laid out as one array, where an entry's first
 * child directly follows it and its address is the distance to its next sibling, 0 for none. Build
 * adds the strings in ascending order, so new entries go only to the end of m_vEntries. A set
 * build then counts the strings below linked entries, while a map build sums its values along each
 * path instead. GetImage writes the result as a header and fixed-size entries.
 */
#include "utility/enum_trie/enum_trie.h"

#include <algorithm>

#include "common/bits/little_endian.h"
#include "common/stream/vesk_memory_file.h"
#include "utility/enum_trie/enum_entry.h"

namespace LzTrie {
namespace {

constexpr size_t kHeaderBytes = 2 * sizeof(uint32_t);

// Refuses a distance over kMaxAddress, which makes Build fail instead of storing a cut-off one.
bool Link(EnumTrieEntry& entry, size_t nDistance) {
  if (nDistance > EnumEntry::kMaxAddress) return false;
  entry.SetAddress(static_cast<int32_t>(nDistance));
  return true;
}

// Works in 64 bits and checks the range first, because the cast to uint16_t would wrap a sum that
// is negative or too large.
bool SetDescendants(EnumTrieEntry& entry, int64_t nDescendants) {
  if (nDescendants < 0 || nDescendants > EnumEntry::kMaxDescendants) return false;
  entry.SetDescendantNum(static_cast<uint16_t>(nDescendants));
  return true;
}

}  // namespace

bool EnumTrie::Build(const std::set<std::string>& strings) {
  *this = {};
  m_nStringCount = static_cast<uint32_t>(strings.size());
  for (const std::string& strText : strings) {
    if (!InsertString(strText, 0)) return Abandon();
  }
  return PostProcess() || Abandon();
}

bool EnumTrie::Build(const std::map<std::string, int>& values) {
  *this = {};
  for (const auto& [strText, nValue] : values) {
    if (!InsertString(strText, nValue)) return Abandon();
  }
  return true;
}

// Empties the trie and returns false, so a failed Build leaves no half-built entries behind.
bool EnumTrie::Abandon() {
  *this = {};
  return false;
}

bool EnumTrie::InsertString(std::string_view text, int nValue) {
  if (text.empty()) return true;
  return m_vEntries.empty() ? InsertRestLine(text, nValue) : InsertLine(text, nValue);
}

// The text is greater than every stored string, so it leaves the trie before it ends.
bool EnumTrie::InsertLine(std::string_view text, int nValue) {
  size_t nIndex = 0;
  while (nIndex < m_vEntries.size()) {
    EnumTrieEntry& entry = m_vEntries[nIndex];
    if (entry.GetCode() == static_cast<uint8_t>(text.front())) {
      if (!AddTrieValue(entry, nValue)) return false;
      entry.SetContinuationOfWord(true);
      text.remove_prefix(1);
      ++nIndex;
    } else {
      // A last sibling gets its address only now: after "ab" and "ac", adding "b" finds 'a' at 0
      // unlinked with 3 entries stored, links it with distance 3 and leaves the loop at 3, where
      // 'b' is appended.
      if (entry.GetAddress() == 0 && !Link(entry, m_vEntries.size() - nIndex)) return false;
      nIndex += entry.GetAddress();
    }
  }
  return InsertRestLine(text, nValue);
}

bool EnumTrie::InsertRestLine(std::string_view text, int nValue) {
  for (size_t i = 0; i < text.size(); ++i) {
    const bool bLast = i + 1 == text.size();
    if (!AddTrieValue(m_vEntries.emplace_back(text[i], 0, bLast, !bLast, 0), nValue)) return false;
  }
  return true;
}

bool EnumTrie::AddTrieValue(EnumTrieEntry& entry, int nValue) {
  return SetDescendants(entry, int64_t{entry.GetDescendantNum()} + nValue);
}

bool EnumTrie::PostProcess() {
  if (m_vEntries.empty()) return true;
  // No lookup passes over a first entry without a sibling, so none reads its count of strings,
  // which may then outgrow its field: only the low bits are kept.
  EnumTrieEntry& first = m_vEntries.front();
  const bool bLoneFirst = first.GetAddress() == 0;
  if (bLoneFirst) {
    // The address leads just past the last entry, where no sibling can be found. The loop below
    // then starts at 1, so that ComputeDN does not refuse the count that is masked here.
    if (!Link(first, m_vEntries.size())) return false;
    first.SetDescendantNum(
        static_cast<uint16_t>(CountWords(1, m_vEntries.size()) & EnumEntry::kMaxDescendants));
  }
  for (size_t i = bLoneFirst ? 1 : 0; i < m_vEntries.size(); ++i) {
    const size_t nDistance = m_vEntries[i].GetAddress();
    // With "ab", "ac" and "b", 'a' at 0 has distance 3, so entries 1 and 2 are counted and it
    // stores 2. A string that ends at the entry itself is not included.
    if (nDistance != 0 && !ComputeDN(i + 1, i + nDistance)) return false;
  }
  return true;
}

// Sets the descendants of the entry before a range of entries to the strings that end in it.
bool EnumTrie::ComputeDN(size_t nFrom, size_t nTo) {
  return SetDescendants(m_vEntries[nFrom - 1], CountWords(nFrom, nTo));
}

size_t EnumTrie::CountWords(size_t nFrom, size_t nTo) const {
  return std::count_if(m_vEntries.begin() + nFrom, m_vEntries.begin() + nTo,
                       [](const TrieEntry& entry) { return entry.IsEndOfWord(); });
}

std::vector<BYTE> EnumTrie::GetImage() const {
  std::vector<BYTE> vImage(kHeaderBytes + m_vEntries.size() * EnumEntry::kStoredBytes);
  StoreLittleEndian(vImage.data(), GetSize());
  StoreLittleEndian(vImage.data() + sizeof(uint32_t), m_nStringCount);
  BYTE* pStored = vImage.data() + kHeaderBytes;
  for (const EnumTrieEntry& entry : m_vEntries) {
    const EnumEntry stored = {static_cast<uint32_t>(entry.GetAddress()), entry.GetDescendantNum(),
                              entry.GetCode(), entry.IsContinuationOfWord(), entry.IsEndOfWord()};
    stored.Store(pStored);
    pStored += EnumEntry::kStoredBytes;
  }
  return vImage;
}

bool EnumTrie::WriteToFile(VeskMemoryFile& file) const {
  const std::vector<BYTE> vImage = GetImage();
  return file.WriteBytes(vImage.data(), static_cast<uint32_t>(vImage.size())) != 0;
}

}  // namespace LzTrie
