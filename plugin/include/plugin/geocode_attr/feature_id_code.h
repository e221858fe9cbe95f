// The feature-id codec that an encoding keeps in its common data, behind a 32-bit size. It is
// read-only once loaded.
#pragma once

#include <vector>

#include "plugin/base/common_data_reader.h"
#include "utility/codec/feat_id_decoder.h"

class FeatureIdCode {
 public:
  // Every table of the coded feature-id encodings is smaller.
  static constexpr uint32_t kTableBytesLimit = 0x3C000;

  // A damaged table fails `in`.
  void Load(CommonDataReader& in) {
    m_vTable = in.SizedSection(kTableBytesLimit);
    if (!m_decoder.Init(m_vTable.data(), m_vTable.size())) in.Fail();
  }

  void Reset() {
    m_decoder.Reset();
    m_vTable = std::vector<BYTE>();
  }

  // Ids are stored relative to the feature whose record holds them.
  FeatureId Read(BitCursor& in, FeatureId owner) const { return m_decoder.Read(in, owner); }

 private:
  std::vector<BYTE> m_vTable;
  FeatIdDecoder m_decoder;
};
