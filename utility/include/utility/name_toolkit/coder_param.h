// The tables of the name codec, as an encoding's common data holds them:
//
//   u32 most bits of one name, u32 size of the word trie, u32 size of the key coder, both tables
//
// Copies share the tables' buffer.
#pragma once

#include "utility/trie/buffered_resource.h"

namespace NameToolkit {

struct CoderParam {
  // The size of the block in bytes, or -1, with the parameters empty, when the file lacks any of
  // it.
  int Load(InputStream* pStream, FilePosition nPos);

  ResourcePiece m_wordTrie;     // the image of a BufferedLzTrie
  ResourcePiece m_keyCoder;     // the group table of the words' keys
  uint32_t m_nMaxCodeBits = 0;  // 0 marks an empty codec, with which every name is empty
};

}  // namespace NameToolkit
