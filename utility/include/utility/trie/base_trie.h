// What all word dictionaries share. A trie numbers its words in ascending byte order, and every
// node knows how many words lie below it, so one walk turns a word into its number or back.
//
// There are two numberings, and stored indexes depend on both: keys (GetKey, GetWord) count from
// 0, matches (GetMatchableEx) from 1.
//
// Reading changes nothing in a trie, so threads may share one; a cursor belongs to one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A cursor on one node. It borrows its trie. One that meets damage stands on a node without
// children, siblings or word from then on.
class BaseTrieEntry {
 public:
  virtual ~BaseTrieEntry() = default;

  virtual std::unique_ptr<BaseTrieEntry> Clone() const = 0;
  // To the first child, which is the next character of a word.
  virtual bool GoRight() = 0;
  // To the next sibling, which is the next greater choice for the same character.
  virtual bool GoDown() = 0;
  // The words of the subtree, the node's own included. A last sibling may answer 0 instead.
  virtual uint32_t GetDescendantNum() const = 0;
  virtual uint8_t GetSymbol() const = 0;
  virtual bool IsEnd() const = 0;
};

// The matches nFirst to nLast, both included.
struct MatchRange {
  uint32_t nFirst = 1;
  uint32_t nLast = 0;

  bool IsEmpty() const { return nFirst > nLast; }
  void AppendTo(std::vector<uint32_t>& vIds) const;
};

class BaseTrie {
 public:
  virtual ~BaseTrie() = default;

  virtual uint32_t GetWordCount() const { return 0; }
  // A cursor on the root, which has no symbol; null when the trie holds no image.
  virtual std::unique_ptr<BaseTrieEntry> GetEntry() const { return nullptr; }

  bool GetKey(std::string_view strWord, uint32_t& nKey) const;
  // Appends the word, or nothing when there is none with that key.
  bool GetWord(std::string& strWord, uint32_t nKey) const;

  // The words that start with the text. A text that misses only with its last character matches
  // the words below the next greater sibling; one that leaves the trie earlier matches the last
  // word met on the way, if any.
  MatchRange GetMatchRange(std::string_view strText) const;
  // Replaces vIds by the numbers of GetMatchRange and returns how many they are.
  size_t GetMatchableEx(std::string_view strText, std::vector<uint32_t>& vIds) const;
};

// The walk of GetKey from a cursor on the root. Given a concrete cursor, it makes no virtual call.
template <class Cursor>
bool WalkToKey(Cursor& cursor, std::string_view strWord, uint32_t& nKey) {
  uint32_t nWordsMet = 0;
  for (const char c : strWord) {
    const auto nSymbol = static_cast<uint8_t>(c);
    if (!cursor.GoRight()) return false;
    while (cursor.GetSymbol() != nSymbol) {
      nWordsMet += cursor.GetDescendantNum();
      if (!cursor.GoDown()) return false;
    }
    if (cursor.IsEnd()) ++nWordsMet;
  }
  if (strWord.empty() || !cursor.IsEnd()) return false;
  nKey = nWordsMet - 1;
  return true;
}
