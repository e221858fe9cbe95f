/*
 * Turns a path into a TrieFile, whose default value with a null image reports a null path or
 * failed opening.
 */
#include "trie_file.h"

#include "common/stream/cached_input_stream.h"

TrieFile OpenTrieFile(const char* szPath) {
  const auto pStream = std::make_shared<FullCacheInputStream>();
  if (!szPath || Failed(pStream->Open(szPath))) return {};
  return {pStream, pStream->ReadBuf(0, pStream->GetFileSize()), pStream->GetFileSize()};
}
