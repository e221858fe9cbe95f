// Keeps the sections of common data that the decoders of a compressed route encoding borrow.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "plugin/base/common_data_reader.h"

class TableSections {
 public:
  // Reads the next section and binds a decoder to it, failing `in` when the decoder refuses. An
  // empty section leaves the decoder unbound.
  template <class Decoder>
  void Bind(CommonDataReader& in, uint32_t nBytes, Decoder& decoder) {
    if (nBytes == 0) return;
    const std::vector<BYTE>& vSection = m_sections.emplace_back(in.Section(nBytes));
    if (in.Ok() && !decoder.Init(vSection.data(), nBytes)) in.Fail();
  }

 private:
  std::deque<std::vector<BYTE>> m_sections;
};
