// A decoder together with the table that it borrows from the common data: a HuffmanDecoder, a
// GroupDecoder, a FeatIdDecoder or a CommonTimeInfoRdr. It is read-only once loaded. Without a
// table it decodes nothing.
#pragma once

#include <utility>
#include <vector>

#include "plugin/base/common_data_reader.h"

template <class Decoder>
class CodeTable {
 public:
  CodeTable() = default;
  CodeTable(const CodeTable&) = delete;
  CodeTable& operator=(const CodeTable&) = delete;

  // A damaged or empty table fails `in`.
  void Load(CommonDataReader& in, uint32_t nBytes) { Bind(in, in.Section(nBytes)); }

  // For a table behind its 32-bit size, which must be below `nLimit`.
  void LoadSized(CommonDataReader& in, uint32_t nLimit = UINT32_MAX) {
    Bind(in, in.SizedSection(nLimit));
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

  const Decoder& operator*() const { return m_decoder; }
  const Decoder* operator->() const { return &m_decoder; }

 private:
  void Bind(CommonDataReader& in, std::vector<BYTE> vBytes) {
    m_vBytes = std::move(vBytes);
    if (!m_decoder.Init(m_vBytes.data(), m_vBytes.size())) in.Fail();
  }

  std::vector<BYTE> m_vBytes;
  Decoder m_decoder;
};
