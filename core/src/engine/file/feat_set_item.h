// A feature set together with what its file's table says of it. Items belong to their VeskFile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/file/feat_set_base.h"
#include "engine/file/feat_type.h"

// How a map file stores kGeometryNone. The other kinds of geometry are stored as their numbers.
constexpr uint8_t kStoredGeometryNone = 254;

struct FeatSetItem {
  uint8_t m_nGeometryType = 0;  // as stored
  uint16_t m_nFileId = 0;
  std::unique_ptr<FeatSetBase> m_pSet;  // never null
  FeatType m_type;
  std::string m_strTag;  // the region of the file; empty for a single file
};
