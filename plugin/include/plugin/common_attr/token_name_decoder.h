// Decodes names that are stored as tokens, each a flag bit and Huffman codes:
//
//   0  the number of a word of the pool. Another token follows if the word ends with a blank.
//   1  characters up to a blank, after which another token follows, or a NUL, which ends the name.
//
// The decoder owns its tables. Once loaded it may be used by any number of threads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugin/base/code_table.h"
#include "utility/codec/huffman_decoder.h"

class TokenNameDecoder {
 public:
  // A word's code may take no bits, so the end of the record alone does not limit the text of a
  // damaged name. Read refuses a longer one; Skip measures it all the same.
  static constexpr size_t kMaxNameBytes = 4096;

  // The three parts of the common data, in their stored order. The pool is NUL-terminated words, up
  // to the end of the one at the last offset. Damage fails `in`.
  void LoadCharacterCodes(CommonDataReader& in, uint32_t nBytes) { m_characters.Load(in, nBytes); }
  void LoadWordCodes(CommonDataReader& in, uint32_t nBytes) { m_wordNumbers.Load(in, nBytes); }
  void LoadPool(CommonDataReader& in, std::vector<uint32_t> vWordOffsets);
  void Reset();

  // Read replaces `strName` by the next name, which may be empty. Damage fails the cursor.
  bool Read(BitCursor& in, std::string& strName) const;
  bool Skip(BitCursor& in) const;

  // One code each. An unknown word fails the cursor and gives null; the catch-all code of the
  // characters counts as a NUL.
  const char* GetWord(BitCursor& in) const;
  char GetChar(BitCursor& in) const;

 private:
  // Fails the cursor for a text of more than `nMaxBytes` bytes.
  template <class Append>
  bool Parse(BitCursor& in, size_t nMaxBytes, Append append) const;

  CodeTable<HuffmanDecoder<char>> m_characters;
  CodeTable<HuffmanDecoder<uint16_t>> m_wordNumbers;
  std::vector<uint32_t> m_vWordOffsets;  // each within the pool
  std::string m_strPool;
};
