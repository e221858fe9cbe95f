// Decodes road names. A coded name is the Huffman code of its header, the group code of each word's
// key in the word trie, and then, as VStrings, the words that the trie lacks. Such a word has the
// trie's word count for its key.
//
// The decoder shares the buffer of its parameters. Once bound it may be used by any number of
// threads. Unbound, it decodes nothing.
#pragma once

#include <string>

#include "utility/codec/group_decoder.h"
#include "utility/codec/huffman_decoder.h"
#include "utility/name_toolkit/road_name_codec_param.h"
#include "utility/trie/buffered_lz_trie.h"

class RoadNameDecoder {
 public:
  // Binds the tables that the parameters have. False, and unbound, when one of them is damaged.
  bool Init(const RoadNameCodecParam& param);
  const RoadNameCodecParam& GetCodecParam() const { return m_param; }

  // Read replaces strName by the next name; Skip passes over it. What is no name fails the cursor,
  // and Read also fails it for a name of more than kMaxNameWords words.
  bool Read(BitCursor& in, std::string& strName) const;
  bool Skip(BitCursor& in) const;

  // The same on the bytes before `pEnd`. Both give the bits of the name, or -1.
  int Decode(const BYTE* pData, uint32_t nBitOffset, std::string& strName, const BYTE* pEnd) const;
  int BitSize(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd) const;

 private:
  struct Code;

  // Fails the cursor for more than kMaxNameWords words.
  void ReadCode(BitCursor& in, Code& code) const;
  bool IsLiteral(uint32_t nKey) const { return nKey == m_wordTrie.GetWordCount(); }

  RoadNameCodecParam m_param;
  BufferedLzTrie m_wordTrie;
  GroupDecoder m_keyDecoder;
  HuffmanDecoder<RoadNameCodecParam::CodeHeader> m_headerDecoder;
};
