// Checked reads of the fixed layouts in map and group files. Positions are 64 bits wide, so that a
// sum of stored offsets cannot wrap round.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/base/result_code.h"
#include "common/hash/md5.h"
#include "common/stream/input_stream.h"

template <class T>
bool ReadStored(InputStream& in, uint64_t nPos, T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  return in.HasRange(nPos, sizeof value) &&
         in.ReadExact(&value, sizeof value, static_cast<FilePosition>(nPos));
}

// Allocates only what the file can fill.
template <class T>
bool ReadStoredArray(InputStream& in, uint64_t nPos, uint64_t nCount, std::vector<T>& vValues) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (!in.HasRange(nPos, nCount * sizeof(T))) return false;
  vValues.resize(nCount);
  return in.ReadExact(vValues.data(), static_cast<uint32_t>(nCount * sizeof(T)),
                      static_cast<FilePosition>(nPos));
}

// The text in a NUL-padded field. The last byte counts as a NUL, whatever a damaged file has there.
template <size_t N>
std::string_view StoredText(const char (&szField)[N]) {
  return {szField, strnlen(szField, N - 1)};
}

// Fills a NUL-padded field, cutting a text that is too long.
template <size_t N>
void StoreText(char (&szField)[N], std::string_view text) {
  std::memset(szField, 0, N);
  text.copy(szField, N - 1);
}

// Compares the MD5 digest of a file's first `nContentBytes` bytes with the one that follows them.
VESK_RESULT_CODE VerifyDigest(InputStream& in, uint32_t nContentBytes);
