// The tables of the road-name codec, as an encoding's common data holds them: the u32 sizes of the
// word trie, the key coder and the header coder, the u32 most bytes of one name, and the three
// tables. Copies share the tables' buffer.
#pragma once

#include "utility/trie/buffered_resource.h"

class OutputStream;

class RoadNameCodecParam {
 public:
  // The value of the header coder, with which every coded name starts.
  struct CodeHeader {
    uint16_t nWordCount;
    uint16_t nHyphenIndex;  // the word with a hyphen before it in place of a blank; 0 for none
  };
  static_assert(sizeof(CodeHeader) == 4);

  // Both give the size of the block in bytes, or -1.
  int Load(InputStream* pStream, FilePosition nPos);
  int Save(OutputStream* pStream) const;

  // Empties the three tables.
  void Reset() { m_wordTrie = m_keyCoder = m_headerCoder = ResourcePiece(); }

  // The image of a BufferedLzTrie.
  const ResourcePiece& GetWordTrieResource() const { return m_wordTrie; }
  void SetWordTrieResource(const ResourcePiece& piece) { m_wordTrie = piece; }
  // The group table of the words' keys.
  const ResourcePiece& GetKeyCoderResource() const { return m_keyCoder; }
  void SetKeyCoderResource(const ResourcePiece& piece) { m_keyCoder = piece; }
  // The Huffman table of the CodeHeaders.
  const ResourcePiece& GetHeaderCoderResource() const { return m_headerCoder; }
  void SetHeaderCoderResource(const ResourcePiece& piece) { m_headerCoder = piece; }

  // As stored, for callers that size a buffer. The decoder does not hold names to it.
  uint32_t GetMaxCodeBytes() const { return m_nMaxCodeBytes; }
  void SetMaxCodeBytes(uint32_t nBytes) { m_nMaxCodeBytes = nBytes; }

 private:
  uint32_t m_nMaxCodeBytes = 0;
  ResourcePiece m_wordTrie;
  ResourcePiece m_keyCoder;
  ResourcePiece m_headerCoder;
};
