/*
 * Hashes a file's content in chunks, so that memory use does not grow with the file, and compares
 * the result with the stored digest.
 */
#include "engine/file/stored_data.h"

#include <algorithm>

VESK_RESULT_CODE VerifyDigest(InputStream& in, uint32_t nContentBytes) {
  Md5Result stored;
  if (!ReadStored(in, nContentBytes, stored)) return VESK_SIZE_MISMATCH;

  constexpr uint32_t kChunkBytes = 4096;
  BYTE chunk[kChunkBytes];
  MD5Encoder encoder;
  encoder.CalcBegin();
  for (uint32_t nDone = 0; nDone < nContentBytes;) {
    // 5000 bytes are hashed as 4096 and then 904.
    const uint32_t nBytes = std::min(kChunkBytes, nContentBytes - nDone);
    if (!in.ReadExact(chunk, nBytes, nDone)) return VESK_SIZE_MISMATCH;
    encoder.CalcUpdate(chunk, nBytes);
    nDone += nBytes;
  }
  Md5Result computed;
  encoder.CalcEnd(computed);
  return computed == stored ? VESK_OK : VESK_BAD_CONTENT;
}
