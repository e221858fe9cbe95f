// Decodes names that are stored as tokens, each a flag bit and:
//
//   0  the Huffman code of the number of a word of the dictionary. The empty word ends the name.
//   1  the bytes of one UTF-8 character. A NUL ends the name.
//
// The decoder owns its tables. Once loaded it may be used by any number of threads.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/base/code_table.h"
#include "utility/codec/huffman_decoder.h"

class DictionaryNameDecoder {
 public:
  // Reads the code table of the word numbers, and the dictionary behind it. Damage fails `in`.
  void Load(CommonDataReader& in, std::vector<uint32_t> vWordOffsets, uint32_t nCodeBytes,
            uint32_t nDictionaryBytes);

  // Read replaces `strName` by the next name, which may be empty. Damage fails the cursor, and so
  // does a name longer than that of TokenNameDecoder, which only Skip measures.
  bool Read(BitCursor& in, std::string& strName) const;
  bool Skip(BitCursor& in) const;

 private:
  static constexpr size_t kMaxCharBytes = 4;
  using CharBuffer = std::array<char, kMaxCharBytes>;

  // Fails the cursor for a text of more than `nMaxBytes` bytes.
  template <class Append>
  bool Parse(BitCursor& in, size_t nMaxBytes, Append append) const;
  std::string_view GetWordInDictionary(BitCursor& in) const;
  static std::string_view GetUtf8Char(BitCursor& in, CharBuffer& buffer);

  CodeTable<HuffmanDecoder<uint16_t>> m_wordNumbers;
  std::vector<uint32_t> m_vWordOffsets;  // each of a word that ends within the dictionary
  std::vector<char> m_vDictionary;
};
