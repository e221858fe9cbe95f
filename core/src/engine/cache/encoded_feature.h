// Where a feature's record lies. The bytes belong to the cache or stream that found them.
#pragma once

#include "common/base/types.h"

struct EncodedFeature {
  const BYTE* m_pData = nullptr;  // Null when the record was not found.
  FilePosition m_nAddress = 0xFFFFFFFF;
  int32_t m_nSize = -1;  // In bytes; -1 when unknown.
};
