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

#include "utility/codec/huffman_decoder.h"

class CommonDataReader;

class TokenNameDecoder {
 public:
  // A code may take no bits, so the end of the record alone does not limit a damaged name.
  static constexpr size_t kMaxNameBytes = 4096;

  struct Tables {
    std::vector<uint32_t> m_vWordOffsets;  // into the pool
    std::vector<BYTE> m_vCharacterCodes;
    std::vector<BYTE> m_vWordCodes;
  };

  TokenNameDecoder() = default;
  TokenNameDecoder(const TokenNameDecoder&) = delete;
  TokenNameDecoder& operator=(const TokenNameDecoder&) = delete;

  // Takes the tables and reads the pool, at which `in` stands: NUL-terminated words, up to the end
  // of the last one. Damage fails `in`.
  bool Load(Tables tables, CommonDataReader& in);
  void Reset();

  // Read replaces `strName` by the next name, which may be empty. Damage fails the cursor.
  bool Read(BitCursor& in, std::string& strName) const;
  bool Skip(BitCursor& in) const;

  // One code each. An unknown word fails the cursor and gives null; the catch-all code of the
  // characters counts as a NUL.
  const char* GetWord(BitCursor& in) const;
  char GetChar(BitCursor& in) const;

 private:
  template <class Append>
  bool Parse(BitCursor& in, Append append) const;
  void ReadPool(CommonDataReader& in);

  Tables m_tables;
  std::string m_strPool;
  HuffmanDecoder<char> m_characters;
  HuffmanDecoder<uint16_t> m_wordNumbers;
};
