// The base of the encodings of single and multiple names whose texts are words and Huffman-coded
// characters. Their common data has the same tables:
//
//   u16 words, [u32 size of a table of the encoding's own], u32 sizes of the three code tables,
//   u32 offset of each word, [that table], codes of the characters, of the language tags and of the
//   word numbers, word pool
#pragma once

#include <vector>

#include "plugin/common_attr/coded_name.h"
#include "plugin/common_attr/token_name_decoder.h"

class TokenNameEncoding : public CodedNameEncoding<TokenNameDecoder> {
 protected:
  // The sizes of the three code tables, and the word offsets that follow them.
  struct Directory {
    uint32_t m_nCharacterBytes;
    uint32_t m_nTagBytes;
    uint32_t m_nWordBytes;
    std::vector<uint32_t> m_vWordOffsets;
  };

  static Directory ReadDirectory(CommonDataReader& in, uint16_t nWords);

  // The three code tables and the pool.
  void LoadTables(CommonDataReader& in, Directory directory);
};
