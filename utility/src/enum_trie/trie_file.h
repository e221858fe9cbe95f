// A trie image that was read from a file of its own. The stream owns the bytes.
#pragma once

#include <memory>

#include "common/base/types.h"

class InputStream;

struct TrieFile {
  std::shared_ptr<InputStream> pStream;
  const BYTE* pImage = nullptr;  // null when the file cannot be read
  size_t nSize = 0;
};

TrieFile OpenTrieFile(const char* szPath);
