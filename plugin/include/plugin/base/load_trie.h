// Opens a word trie on an image in an encoding's common data.
#pragma once

#include "plugin/base/common_data_reader.h"
#include "utility/trie/buffered_trie.h"

// The trie keeps a copy of the next `nBytes` bytes. A damaged or empty image fails `in`.
inline void LoadTrie(CommonDataReader& in, uint32_t nBytes, BufferedTrie& trie) {
  trie.Close();
  const FilePosition nPosition = in.Position();
  BufferedResource image;
  if (!in.Skip(nBytes) || !image.Load(*in.Stream(), nPosition, nBytes) ||
      !trie.Open(ResourcePiece(image))) {
    in.Fail();
  }
}
