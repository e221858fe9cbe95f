/*
 * Loads and saves the tables of a road name coder as one block: a 16-byte head with the sizes,
 * then the word trie, key coder and header coder without gaps. Both directions must keep this
 * order, because a table is found only by adding up the sizes before it. Both return the size of
 * the block, or -1 on failure.
 */
#include "utility/name_toolkit/road_name_codec_param.h"

#include "common/stream/input_stream.h"
#include "common/stream/output_stream.h"

namespace {

struct StoredHead {
  // The first operand is widened, so the sum of the 32-bit sizes can't wrap.
  uint64_t TablesSize() const { return uint64_t{nWordTrieSize} + nKeyCoderSize + nHeaderCoderSize; }
  int BlockSize() const { return static_cast<int>(sizeof(StoredHead) + TablesSize()); }

  uint32_t nWordTrieSize;
  uint32_t nKeyCoderSize;
  uint32_t nHeaderCoderSize;
  uint32_t nMaxCodeBytes;
};
static_assert(sizeof(StoredHead) == 16);

}  // namespace

int RoadNameCodecParam::Load(InputStream* pStream, FilePosition nPos) {
  if (!pStream) return -1;
  // A null stream leaves the object as it was, but a failed read has already dropped the old
  // tables.
  Reset();
  StoredHead head;
  if (!pStream->ReadExact(&head, sizeof head, nPos)) return -1;
  m_nMaxCodeBytes = head.nMaxCodeBytes;

  BufferedResource tables;
  if (!tables.Load(*pStream, uint64_t{nPos} + sizeof head, head.TablesSize())) return -1;
  m_wordTrie.Reset(tables, 0, head.nWordTrieSize);
  m_keyCoder.Reset(tables, head.nWordTrieSize, head.nKeyCoderSize);
  m_headerCoder.Reset(tables, head.nWordTrieSize + head.nKeyCoderSize, head.nHeaderCoderSize);
  return head.BlockSize();
}

int RoadNameCodecParam::Save(OutputStream* pStream) const {
  const StoredHead head = {m_wordTrie.GetLength(), m_keyCoder.GetLength(),
                           m_headerCoder.GetLength(), m_nMaxCodeBytes};
  if (!pStream || !pStream->WriteBytes(&head, sizeof head)) return -1;
  for (const ResourcePiece* pTable : {&m_wordTrie, &m_keyCoder, &m_headerCoder}) {
    // An empty table needs no bytes, as its size of 0 is in the head.
    if (pTable->IsEmpty()) continue;
    if (!pStream->WriteBytes(pTable->GetData(), pTable->GetLength())) return -1;
  }
  return head.BlockSize();
}
