// What a reader keeps of single features. The block caches hold a hundred neighbours with each
// record, so that a few hundred places far apart are enough to fill them.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/base/feature_id.h"
#include "engine/cache/encoded_feature.h"

// Holds a value for some features; a new one displaces whatever has its place. It takes no memory
// until it is used.
template <class Value>
class FeatureTable {
 public:
  // Null when none is held. The value lasts until the next Put.
  const Value* Find(FeatureId id) const {
    if (m_vEntries.empty() || !id.IsValid()) return nullptr;
    const Entry& entry = m_vEntries[PlaceOf(id)];
    return entry.m_id == id ? &entry.m_value : nullptr;
  }

  void Put(FeatureId id, const Value& value) {
    m_vEntries.resize(1 << kPlaceBits);
    m_vEntries[PlaceOf(id)] = {id, value};
  }

  void Clear() { m_vEntries = std::vector<Entry>(); }

 private:
  static constexpr uint32_t kPlaceBits = 13;

  struct Entry {
    FeatureId m_id;
    Value m_value;
  };

  static uint32_t PlaceOf(FeatureId id) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    return (id.Index() + id.SetId() * kGoldenRatio) * kGoldenRatio >> (32 - kPlaceBits);
  }

  std::vector<Entry> m_vEntries;
};

// A copy of a record as short as those of most roads and streets.
class SmallRecord {
 public:
  static bool Fits(const EncodedFeature& feature) {
    return feature.m_pData && static_cast<uint32_t>(feature.m_nSize) <= kMaxBytes;
  }

  SmallRecord() = default;
  explicit SmallRecord(const EncodedFeature& feature)
      : m_nAddress(feature.m_nAddress), m_nSize(static_cast<uint8_t>(feature.m_nSize)) {
    std::memcpy(m_aBytes, feature.m_pData, m_nSize);
  }

  EncodedFeature Feature() const { return {m_aBytes, m_nAddress, m_nSize}; }

 private:
  static constexpr uint32_t kMaxBytes = 51;  // which makes 64 for a table's entry

  FilePosition m_nAddress = 0;
  uint8_t m_nSize = 0;
  BYTE m_aBytes[kMaxBytes] = {};
};
