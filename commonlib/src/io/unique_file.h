// A C library file that is closed with its owner.
#pragma once

#include <cstdio>
#include <memory>

struct FileCloser {
  void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};

using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// Closes the file now and returns the result of fclose; 0 when none is held.
inline int CloseFile(UniqueFile& pFile) { return pFile ? std::fclose(pFile.release()) : 0; }
