// Lays fixed-size structures out in a section of a map file.
#pragma once

#include "common/bits/little_endian.h"
#include "support/common/bytes.h"

namespace test {

// Gives the value's place in the section, for filling it in later.
template <class T>
size_t Append(Bytes& section, const T& value) {
  const size_t nAt = section.size();
  section.resize(nAt + sizeof value);
  StoreLittleEndian(&section[nAt], value);
  return nAt;
}

// The file position at which a section that is stored at `nOffset` ends so far.
inline FilePosition EndOf(const Bytes& section, FilePosition nOffset) {
  return nOffset + static_cast<FilePosition>(section.size());
}

}  // namespace test
