// Finding a feature's record, and an attribute's value in it.
#include <algorithm>
#include <array>

#include "common/bits/bit_cursor.h"
#include "common/stream/input_stream.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/index/spatial_index_two_level.h"
#include "engine/reader/reader_caches.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

// Far above any real record. It keeps a damaged index from filling the memory with copies.
constexpr uint32_t kMaxRecordBytes = 16 << 20;
// At 16777216 bytes a record has 134217728 bits, so bit offsets and sizes also stay well within an
// int.
static_assert(kMaxRecordBytes <= BitCursor::kMaxBytes);

// An attribute's place in a request for several, and in the feature's set.
struct LocalAttrPosition {
  // The index into both pKeys and ppValues.
  uint32_t m_nPosition;
  int m_nLocal;
};

}  // namespace

// The address of a record that lies within its file, or 0.
FilePosition VeskReaderImpl::LocateRecord(FeatureId id, uint32_t& nSize) {
  // The size means something only when the address is not 0.
  const OpenSet set = UseSet(id.SetId());
  if (!set || !id.IsValid()) return 0;
  FilePosition nAddress = 0;
  // In a two-level index the feature's index splits into a block and an item in it. Without the
  // block the address stays 0, which means "no record" to all callers.
  if (const SpatialIndexTwoLevel* pIndex = set.TwoLevelIndex()) {
    const auto* pBlock = Get2ndLvSpatialIndexBlock(id.SetId(), pIndex->BlockOf(id.Index()));
    if (pBlock) nAddress = pBlock->GetRecord(pIndex->ItemOf(id.Index()), nSize);
  } else {
    nAddress = set.m_pSet->GetSpatialIndex()->GetFeatAddress(set.m_pStream, id.Index(), nSize);
  }
  // The index comes from the file, so its word is not taken for the size or the place. The size
  // limit also bounds what callers may copy.
  const bool bSound = nSize <= kMaxRecordBytes && set.m_pStream->HasRange(nAddress, nSize);
  return bSound ? nAddress : 0;
}

EncodedFeature VeskReaderImpl::GetEncodedFeature(FeatureId id) {
  const OpenSet set = UseSet(id.SetId());
  if (!set || !id.IsValid()) return {};
  if (UsesFeatureBlocks(set)) {
    EncodedFeature feature;
    const bool bFound = m_pCaches->m_featureBlocks.GetEncodedFeature(set.m_pStream, id, feature);
    // After a failure a fresh feature is returned, so that nothing half filled gets out.
    return bFound ? feature : EncodedFeature();
  }
  uint32_t nSize = 0;
  const FilePosition nAddress = LocateRecord(id, nSize);
  if (nAddress == 0) return {};
  return {GetRawData(id.SetId(), nAddress, nSize), nAddress, static_cast<int32_t>(nSize)};
}

VESK_RESULT_CODE VeskReaderImpl::GetBinaryByFID(FeatureId id, BinaryBlock& block) {
  if (!id.IsValid()) return VESK_BAD_ARGUMENT;
  const EncodedFeature feature = GetEncodedFeature(id);
  if (!feature.m_pData) return VESK_BAD_ARGUMENT;
  block = {feature.m_nAddress, feature.m_pData, static_cast<uint32_t>(feature.m_nSize)};
  return VESK_OK;
}

VESK_RESULT_CODE VeskReaderImpl::GetBinaryByFID(FeatureId first, FeatureId last,
                                                BinaryBlock& block) {
  // The two ids must belong to one set, because addresses in different files cannot be subtracted.
  if (first.SetId() != last.SetId() || last < first) return VESK_BAD_ARGUMENT;
  uint32_t nRecordSize = 0;
  const FilePosition nFirst = LocateRecord(first, nRecordSize);
  // This overwrites the size of the first record, so below nRecordSize is that of the last one.
  const FilePosition nLast = LocateRecord(last, nRecordSize);
  // The second test also catches a last record that was not found, since its address 0 is below
  // any nFirst that passed the first test.
  if (nFirst == 0 || nLast < nFirst) return VESK_BAD_ARGUMENT;
  // From the start of the first record to the end of the last: records at 1000 and 1400, the
  // latter of 60 bytes, give 460 bytes.
  const uint32_t nSize = nLast - nFirst + nRecordSize;
  const BYTE* pData = GetRawData(first.SetId(), nFirst, nSize);
  if (!pData) return VESK_INTERNAL_ERROR;
  block = {nFirst, pData, nSize};
  return VESK_OK;
}

const BYTE* VeskReaderImpl::GetRawData(uint16_t nSetId, FilePosition nPos, uint32_t nBytes) {
  const OpenSet set = UseSet(nSetId);
  if (!set) return nullptr;
  InputStream* pIn = set.m_pStream;
  // A persistent stream hands out its own bytes and needs no block cache. Asking for at least one
  // byte makes an empty request, too, name a place inside the stream.
  if (pIn->IsPersistent() && pIn->HasRange(nPos, std::max(nBytes, 1u))) {
    return pIn->ReadBuf(nPos, nBytes);
  }
  return m_pCaches->m_fileBlocks.GetRawData(pIn, nPos, nBytes, set.m_pSet->GetFileId());
}

// Unlike those of GetEncodedFeature, the bytes may have no padding behind them.
EncodedFeature VeskReaderImpl::RecallEncodedFeature(FeatureId id) {
  if (const SmallRecord* pKnown = m_pCaches->m_smallRecords.Find(id)) return pKnown->Feature();
  const EncodedFeature feature = GetEncodedFeature(id);
  // Only sets read through the feature blocks fill this table, as a direct read gains nothing from
  // it.
  if (SmallRecord::Fits(feature) && UsesFeatureBlocks(UseSet(id.SetId()))) {
    m_pCaches->m_smallRecords.Put(id, SmallRecord(feature));
  }
  return feature;
}

StoredRecord* VeskReaderImpl::LoadRecord(FeatureId id) {
  if (!UseSet(id.SetId())) return nullptr;
  const EncodedFeature feature = RecallEncodedFeature(id);
  if (!feature.m_pData) return nullptr;
  const FeatSetBase& set = *UseSet(id.SetId()).m_pSet;
  const auto nSize = static_cast<uint32_t>(feature.m_nSize);
  // A record shorter than its attribute mask cannot be read. A negative size has become a huge
  // number in the cast, so the upper limit refuses it as well.
  if (nSize < set.GetMaskIdBytes() || nSize > kMaxRecordBytes) return nullptr;
  return m_records.Add(id, set, feature);
}

// Finds where an attribute of a pinned record starts; false when the record lacks it, or one before
// it cannot be measured. A plugin may come back here for another attribute of the same record.
bool VeskReaderImpl::Measure(StoredRecord& record, int nLocal) {
  if (!record.m_mask.Has(nLocal)) return false;
  // Values lie one behind the other without a table of offsets, so each one before the wanted
  // attribute must be measured. Offsets found once stay in the record, and the next request goes
  // on from there. If attribute 0 starts at bit 0 and takes 12 bits, and attribute 1 is missing,
  // then attributes 1 and 2 both get offset 12.
  while (record.m_nMeasured < nLocal) {
    const int nSkipped = record.m_nMeasured;
    uint32_t nOffset = record.m_anBitOffsets[nSkipped];
    if (record.m_mask.Has(nSkipped)) {
      const int nBits = record.m_pSet->GetAttrImpl(nSkipped)->BitSize(
          m_pOwner, record.m_id, record.Values(), record.m_nValuesAddress, nOffset);
      // Every offset stored so far passed the check below, so this cannot go below zero.
      const uint32_t nBitsLeft = record.m_nValuesSize * kBitsPerByte - nOffset;
      if (nBits < 0 || static_cast<uint32_t>(nBits) > nBitsLeft) return false;
      nOffset += nBits;
    }
    record.m_anBitOffsets[nSkipped + 1] = nOffset;
    // BitSize may have come back here and measured further. If it reached 6 while 3 was being
    // skipped, the count must stay at 6 and not fall to 4.
    record.m_nMeasured = std::max(record.m_nMeasured, nSkipped + 1);
  }
  return true;
}

bool VeskReaderImpl::Decode(FeatureId id, int nLocal, AttrValue& value) {
  // The link is declared before the pin and lives to the end of the call, so the chain knows of
  // this decode while the value's decoder reads other features.
  const DecodeChain::Link link(m_decodes, id, nLocal);
  if (!link) return false;
  // Pinned, because the decoder may load other records while it still reads from this one.
  const RecordPin record = PinRecord(id);
  return record && Measure(*record, nLocal) &&
         value.FromVesk(id, record->Values(), record->m_nValuesAddress,
                        record->m_anBitOffsets[nLocal]) >= 0;
}

// Decodes into a value of the reader's: that of the object cache, if there is one.
OwnedValue* VeskReaderImpl::ReadValue(FeatureId id, int nLocal) {
  AttrValueCache::Scratch* pScratch = m_pCaches->m_values.GetIdleScratch(id.SetId(), nLocal);
  if (!pScratch) return nullptr;
  // A read from within the same attribute could evict the item that is being decoded.
  AttrObjectItem* pItem =
      pScratch->m_bNested ? nullptr : m_pCaches->m_objects.GetAttrObject(id, nLocal);
  if (pItem && pItem->IsValid()) return pItem->GetOwnedValue();

  OwnedValue* pValue = pItem ? pItem->GetOwnedValue() : &pScratch->m_value;
  // The flag is set even when the value goes into the object cache. It tells a nested read of the
  // same attribute to take another scratch value and to leave that cache alone.
  pScratch->m_bBusy = true;
  const bool bDecoded = pValue && Decode(id, nLocal, *pValue->Get());
  pScratch->m_bBusy = false;
  // Within a refused chain the value may lack what was refused, and is not kept.
  if (pItem && !m_decodes.IsBroken()) {
    pItem->SetStatus(true);
    // A failed decode is remembered too, so that the next request does not repeat it.
    pItem->SetNullAttr(!bDecoded);
  }
  return bDecoded ? pValue : nullptr;
}

int VeskReaderImpl::GetAttributeId(const FeatType& type, const char* szName) const {
  const AttributeKey* pKey = m_pFiles->FindAttrKey(type, szName);
  return pKey ? pKey->m_nId : kNoAttribute;
}

bool VeskReaderImpl::IsAttrExist(FeatureId id, int nKey) {
  const int nLocal = GetLocalIndex(id, nKey);
  if (nLocal == kNoAttribute) return false;
  const RecordPin record = PinRecord(id);
  return record && record->m_mask.Has(nLocal);
}

AttrValue* VeskReaderImpl::GetFeatureAttribute(FeatureId id, int nKey) {
  const OwnedValue* pValue = ReadValue(id, GetLocalIndex(id, nKey));
  return pValue ? pValue->Get() : nullptr;
}

void* VeskReaderImpl::GetAttributeAs(FeatureId id, int nKey, InterfaceCast cast) {
  OwnedValue* pValue = ReadValue(id, GetLocalIndex(id, nKey));
  return pValue ? pValue->As(cast) : nullptr;
}

bool VeskReaderImpl::GetFeatureAttribute(FeatureId id, int nKey, AttrValue* pValue) {
  const int nLocal = GetLocalIndex(id, nKey);
  // The value belongs to the caller, so the decode goes past the reader's own values and later
  // reads do not overwrite it.
  return pValue && nLocal != kNoAttribute && Decode(id, nLocal, *pValue);
}

bool VeskReaderImpl::GetFeatureAttributes(FeatureId id, const int* pKeys, uint32_t nCount,
                                          AttrValue** ppValues) {
  // The limit protects the fixed arrays below. In this case ppValues is not touched.
  if (nCount > kMaxAttributes) return false;
  std::fill_n(ppValues, nCount, nullptr);
  const RecordPin record = PinRecord(id);
  if (!record) return false;

  std::array<LocalAttrPosition, kMaxAttributes> aPresent;
  size_t nPresent = 0;
  for (uint32_t nPosition = 0; nPosition < nCount; ++nPosition) {
    const int nLocal = record->m_pSet->GetLocalIndex(pKeys[nPosition]);
    // An attribute that the feature lacks is no failure. Its position just keeps the null from
    // above.
    if (record->m_mask.Has(nLocal)) aPresent[nPresent++] = {nPosition, nLocal};
  }

  // Each value stays busy to the end, because a later decoder may read the same attribute of
  // another feature.
  std::array<AttrValueCache::Scratch*, kMaxAttributes> apByLocal{};
  bool bDecoded = true;
  for (size_t i = 0; bDecoded && i < nPresent; ++i) {
    const auto [nPosition, nLocal] = aPresent[i];
    // Values are kept by attribute and not by position, so a repeated key is decoded once. With
    // keys 7, 9, 7 the first and the third position share one value.
    AttrValueCache::Scratch*& pScratch = apByLocal[nLocal];
    if (!pScratch) {
      pScratch = m_pCaches->m_values.GetIdleScratch(id.SetId(), nLocal);
      if (pScratch) pScratch->m_bBusy = true;
      // The first failure ends the loop. Earlier positions are already filled then, so the caller
      // must go by the result and not by the pointers.
      bDecoded = pScratch && Decode(id, nLocal, *pScratch->m_value.Get());
    }
    if (bDecoded) ppValues[nPosition] = pScratch->m_value.Get();
  }
  // This must run after a failure too, or the scratch values would stay busy for good. From here
  // on the returned values are idle again, and a later read of the same attributes may overwrite
  // them.
  for (AttrValueCache::Scratch* pScratch : apByLocal) {
    if (pScratch) pScratch->m_bBusy = false;
  }
  return bDecoded;
}

AttrPosition VeskReaderImpl::GetAttrPosition(FeatureId id, int nKey) {
  const int nLocal = GetLocalIndex(id, nKey);
  const RecordPin record = PinRecord(id);
  // Only the place is worked out and nothing is decoded, so the decode chain is not involved.
  if (!record || !Measure(*record, nLocal)) return {};
  return {record->Values(), record->m_nValuesAddress, record->m_anBitOffsets[nLocal]};
}

AttrObjectItem* VeskReaderImpl::GetAttrObject(FeatureId id, int nLocal) {
  return UseSet(id.SetId()) ? m_pCaches->m_objects.GetAttrObject(id, nLocal) : nullptr;
}
