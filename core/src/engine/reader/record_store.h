// Copies of the records that a reader has looked at last, with the positions of their attributes as
// far as those have been measured. Reading several attributes of a feature thus fetches its record
// once and measures each attribute once.
//
// A record stays in place for as long as it is pinned, whatever else the reader does. The store
// belongs to one reader.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/base/feature_id.h"
#include "common/base/types.h"
#include "engine/cache/encoded_feature.h"
#include "engine/file/feat_set_base.h"

struct StoredRecord {
  const BYTE* Values() const { return m_vBytes.data(); }

  FeatureId m_id;
  const FeatSetBase* m_pSet = nullptr;
  AttributeMask m_mask;
  uint32_t m_nPins = 0;

  // What follows the mask id. BitCursor::kLookaheadBytes zeros stand behind the copy.
  FilePosition m_nValuesAddress = 0;
  uint32_t m_nValuesSize = 0;
  std::vector<BYTE> m_vBytes;

  // The first bit of each attribute, known for the local indexes up to m_nMeasured.
  int m_nMeasured = 0;
  std::array<uint32_t, kMaxAttributes> m_anBitOffsets{};
};

// Keeps a record in place. It must not outlive the reader.
class RecordPin {
 public:
  RecordPin() = default;
  explicit RecordPin(StoredRecord* pRecord);
  RecordPin(const RecordPin& other) : RecordPin(other.m_pRecord) {}
  RecordPin(RecordPin&& other) noexcept : m_pRecord(std::exchange(other.m_pRecord, nullptr)) {}
  RecordPin& operator=(RecordPin other) noexcept {
    std::swap(m_pRecord, other.m_pRecord);
    return *this;
  }
  ~RecordPin();

  explicit operator bool() const { return m_pRecord != nullptr; }
  StoredRecord& operator*() const { return *m_pRecord; }
  StoredRecord* operator->() const { return m_pRecord; }

 private:
  StoredRecord* m_pRecord = nullptr;
};

class RecordStore {
 public:
  RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // Null when the record is not held.
  StoredRecord* Find(FeatureId id) {
    return m_vRecords.front()->m_id == id ? m_vRecords.front().get() : FindOlder(id);
  }

  // Copies a record, which is at least as long as its mask id.
  StoredRecord* Add(FeatureId id, const FeatSetBase& set, const EncodedFeature& feature);

  // Forgets the records that are not pinned.
  void Clear();

 private:
  StoredRecord* FindOlder(FeatureId id);
  StoredRecord* MoveToFront(size_t nPosition);
  void Grow();

  std::vector<std::unique_ptr<StoredRecord>> m_vRecords;  // the most recently used first
};

inline RecordPin::RecordPin(StoredRecord* pRecord) : m_pRecord(pRecord) {
  if (!m_pRecord) return;
  ++m_pRecord->m_nPins;
}

inline RecordPin::~RecordPin() {
  if (!m_pRecord) return;
  --m_pRecord->m_nPins;
}
