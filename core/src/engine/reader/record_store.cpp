#include "engine/reader/record_store.h"

#include <algorithm>
#include <cstring>

#include "common/bits/bit_cursor.h"

namespace {

// Enough for a road and those that meet it.
constexpr size_t kRecentRecords = 8;

}  // namespace

RecordStore::RecordStore() {
  while (m_vRecords.size() < kRecentRecords) Grow();
}

StoredRecord* RecordStore::Add(FeatureId id, const FeatSetBase& set,
                               const EncodedFeature& feature) {
  size_t nOldestFree = m_vRecords.size();
  while (nOldestFree > 0 && m_vRecords[nOldestFree - 1]->m_nPins != 0) --nOldestFree;
  if (nOldestFree == 0) {
    Grow();
    nOldestFree = m_vRecords.size();
  }
  StoredRecord& record = *MoveToFront(nOldestFree - 1);

  const uint32_t nMaskIdBytes = set.GetMaskIdBytes();
  const uint32_t nSize = feature.m_nSize - nMaskIdBytes;
  if (record.m_vBytes.size() < nSize + BitCursor::kLookaheadBytes) {
    record.m_vBytes.resize(nSize + BitCursor::kLookaheadBytes);
  }
  std::memcpy(record.m_vBytes.data(), feature.m_pData + nMaskIdBytes, nSize);
  std::memset(record.m_vBytes.data() + nSize, 0, BitCursor::kLookaheadBytes);

  record.m_id = id;
  record.m_pSet = &set;
  record.m_mask = set.GetMask(set.GetFeatMaskId(feature.m_pData));
  record.m_nValuesAddress = feature.m_nAddress + nMaskIdBytes;
  record.m_nValuesSize = nSize;
  record.m_nMeasured = 0;
  return &record;
}

void RecordStore::Clear() {
  for (const std::unique_ptr<StoredRecord>& pRecord : m_vRecords) {
    if (pRecord->m_nPins != 0) continue;
    pRecord->m_id = {};
    pRecord->m_vBytes = std::vector<BYTE>();
  }
}

StoredRecord* RecordStore::FindOlder(FeatureId id) {
  for (size_t i = 1; i < m_vRecords.size(); ++i) {
    if (m_vRecords[i]->m_id == id) return MoveToFront(i);
  }
  return nullptr;
}

StoredRecord* RecordStore::MoveToFront(size_t nPosition) {
  for (size_t i = nPosition; i > 0; --i) m_vRecords[i].swap(m_vRecords[i - 1]);
  return m_vRecords.front().get();
}

void RecordStore::Grow() { m_vRecords.emplace_back(std::make_unique<StoredRecord>()); }
