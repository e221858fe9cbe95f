// A decoder together with the table that it borrows from the common data: a HuffmanDecoder, a
// GroupDecoder or a FeatIdDecoder. It is read-only once loaded. Without a table it decodes nothing.
#pragma once

#include <vector>

#include "plugin/base/common_data_reader.h"

template <class Decoder>
class CodeTable {
 public:
  CodeTable() = default;
  CodeTable(const CodeTable&) = delete;
  CodeTable& operator=(const CodeTable&) = delete;

  // A damaged or empty table fails `in`.
  void Load(CommonDataReader& in, uint32_t nBytes) {
    m_vBytes = in.Section(nBytes);
    if (!m_decoder.Init(m_vBytes.data(), m_vBytes.size())) in.Fail();
  }

  // For a table that is left out when no record needs it.
  void LoadUnlessEmpty(CommonDataReader& in, uint32_t nBytes) {
    Reset();
    if (nBytes > 0) Load(in, nBytes);
  }

  void Reset() {
    m_decoder.Reset();
    m_vBytes = std::vector<BYTE>();
  }

  const Decoder* operator->() const { return &m_decoder; }

 private:
  std::vector<BYTE> m_vBytes;
  Decoder m_decoder;
};
