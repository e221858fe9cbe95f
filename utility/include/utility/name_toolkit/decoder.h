// Decodes names that are stored as words of a dictionary. A coded name is the group code of each
// word's key in the word trie, and then that of -1. A word that the trie lacks has the trie's word
// count for its key, and follows it as a VString.
//
// The decoder shares the buffer of its parameters. Once bound it may be used by any number of
// threads.
#pragma once

#include <string>

#include "utility/codec/group_decoder.h"
#include "utility/name_toolkit/coder_param.h"
#include "utility/trie/buffered_lz_trie.h"

namespace NameToolkit {

class Decoder {
 public:
  static constexpr int32_t kEndKey = -1;

  // False, and unbound, when a table is missing or damaged. The parameters are kept either way.
  bool Init(const CoderParam& param);
  const CoderParam& GetCoderParam() const { return m_param; }

  // Replaces `strName` by the next name, its words joined by blanks. What is no name fails the
  // cursor and gives an empty text, and so does a name of more than kMaxNameWords words, which
  // Skip measures all the same. With an empty codec every name is empty and takes no bits.
  bool Read(BitCursor& in, std::string& strName) const;

  // Passes over a coded name, even if the parameters call the codec empty.
  bool Skip(BitCursor& in) const;

  // The same on the bytes before `pEnd`. Both give the bits of the name, or -1.
  int Decode(const BYTE* pData, int nBitOffset, std::string& strName, const BYTE* pEnd) const;
  int BitSize(const BYTE* pData, int nBitOffset, const BYTE* pEnd) const;

 private:
  // False at the end of the name, and on damage, which fails the cursor. So does a key after
  // `nMaxWords` words.
  bool ReadKey(BitCursor& in, uint32_t nWordsBefore, uint32_t nMaxWords, uint32_t& nKey) const;
  bool IsLiteral(uint32_t nKey) const { return nKey == m_wordTrie.GetWordCount(); }

  CoderParam m_param;
  BufferedLzTrie m_wordTrie;
  GroupDecoder m_keyDecoder;
};

}  // namespace NameToolkit
