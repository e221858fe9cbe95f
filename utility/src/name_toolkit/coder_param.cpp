/*
 * Loads a code size limit, a word trie and a key coder from one block: a 12-byte head, then both
 * tables back to back.
 */
#include "utility/name_toolkit/coder_param.h"

#include "common/stream/input_stream.h"

namespace {

struct StoredHead {
  uint32_t nMaxCodeBits;
  uint32_t nWordTrieSize;
  uint32_t nKeyCoderSize;
};
static_assert(sizeof(StoredHead) == 12);

}  // namespace

// Returns the size of the block, or -1. Members are set only after both reads succeed, so a
// failure leaves the default state.
int NameToolkit::CoderParam::Load(InputStream* pStream, FilePosition nPos) {
  *this = CoderParam();
  StoredHead head;
  if (!pStream || !pStream->ReadExact(&head, sizeof head, nPos)) return -1;
  BufferedResource tables;
  const uint64_t nTablesSize = uint64_t{head.nWordTrieSize} + head.nKeyCoderSize;
  if (!tables.Load(*pStream, uint64_t{nPos} + sizeof head, nTablesSize)) return -1;

  m_nMaxCodeBits = head.nMaxCodeBits;
  m_wordTrie.Reset(tables, 0, head.nWordTrieSize);
  m_keyCoder.Reset(tables, head.nWordTrieSize, head.nKeyCoderSize);
  return static_cast<int>(sizeof head + nTablesSize);
}
