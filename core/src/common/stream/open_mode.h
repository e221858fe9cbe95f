// How the files of a dataset are read.
#pragma once

#include <cstdint>

enum VESK_OPEN_MODE : uint32_t {
  kOpenModeInitial = 1,    // a dataset's mode before it opens anything; no stream serves it
  kOpenModeFileStream = 2  // through FileInputStream
};
