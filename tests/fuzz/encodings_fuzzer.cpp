// The common data and the records of every encoding. An input is a map file, since values refer to
// other attributes and features; the seeds are the maps that the tests of the encodings and of
// the engine write.
#include <array>

#include "common/attr/attr_impl_base.h"
#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_geometry.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/query/result_set.h"
#include "engine/reader/record_cursor.h"
#include "engine/reader/vesk_reader_impl.h"
#include "fuzzer.h"
#include "plugin/base/encoding.h"
#include "road_helpers.h"
#include "support/engine/shape_encodings.h"
#include "support/plugin/encoding_check.h"
#include "value_getters.h"

namespace {

// The work of one input is bounded, so that only the library can make it hang.
constexpr int kMaxSets = 8;
constexpr int kMaxAttributesTried = 24;
constexpr int kMaxHits = 12;
constexpr double kRadiusMeters = 20000;
constexpr double kCorridorMeters = 500;
constexpr const char* kPatterns[] = {"1", "MA", "2,USA!!", "1,USA!SAN JOSE!CA"};

// Measures the stored value, which the reader does only on its way to a later one, and copies it.
void TryStoredBits(VeskReader& reader, FeatureId id, int nKey, AttrImplBase& plugin) {
  const RecordPin record = reader.Impl().PinRecord(id);
  const AttrPosition at = reader.Impl().GetAttrPosition(id, nKey);
  if (!at.IsValid()) return;
  const int nBits = plugin.BitSize(&reader, id, at.m_pData, at.m_nAddress, at.m_nBitOffset);
  // CopyValue takes the buffer on the caller's word.
  RecordCursor in(&reader, id, at.m_pData, at.m_nAddress, at.m_nBitOffset);
  if (nBits < 0 || !in.Skip(nBits)) return;
  fuzz::TouchingStream copy;
  plugin.CopyValue(&copy, at.m_pData, at.m_nBitOffset);
}

void TryValue(VeskReader& reader, FeatureId id, int nKey, AttrImplBase& plugin) {
  TryStoredBits(reader, id, nKey, plugin);
  if (const AttrValue* pValue = reader.GetFeatureAttribute(id, nKey)) {
    fuzz::CallGetters(*pValue);
    fuzz::WriteAndMatch(*pValue, kPatterns[1]);
    pValue->EqualTo(&reader, id);
  }
  std::array<uint32_t, kMaxIndexKeys> anKeys;
  plugin.KeysForAttribute(&reader, id, anKeys.data());
  const std::unique_ptr<AttrValue> pRebuilt(plugin.CreateAttribute(&reader));
  if (pRebuilt->FromFeature(id) != VESK_OK) return;
  fuzz::CallGetters(*pRebuilt);
  plugin.AddToCommonData(&reader, id, pRebuilt.get());
  fuzz::WriteAndMatch(*pRebuilt, kPatterns[1]);
}

void WalkHits(ResultSet& hits) {
  BinGeometry geometry;
  for (int i = 0; i < kMaxHits; ++i) {
    const bool bProject = i % 3 == 1;
    if (!(i % 2 == 0 ? hits.Next(/*bExact=*/true) : hits.Next(&geometry, bProject))) return;
    const BinPolyline* pParts = nullptr;
    hits.GetGeometry(pParts, /*bClip=*/true, bProject);
    const BinRing* pRings = nullptr;
    hits.GetGeometry(pRings, /*bClip=*/true, bProject);
    const BinGeometryList* pTile = nullptr;
    hits.GetGeometryList(pTile, /*bTrim=*/true);
  }
}

// A box that cuts through the features of a type.
BinRectangle CuttingBox(VeskReader& reader, const FeatType& type) {
  BinRectangle box;
  reader.GetCoverage(type, box, nullptr);
  box.m_ptMax = {box.m_ptMin.m_nX / 2 + box.m_ptMax.m_nX / 2,
                 box.m_ptMin.m_nY / 2 + box.m_ptMax.m_nY / 2};
  return box;
}

// The attribute and the pattern may be null.
void TryQueries(VeskReader& reader, const FeatType& type, const char* szName,
                const char* szPattern) {
  const BinRectangle box = CuttingBox(reader, type);
  const BinBandHull corridor{kCorridorMeters, {box.m_ptMin, box.m_ptMax}};
  ResultSet hits;
  reader.Query(hits, type, /*bSkipPartial=*/false, szName, szPattern, nullptr);
  WalkHits(hits);
  reader.Query(hits, type, box, szName, szPattern, nullptr);
  WalkHits(hits);
  reader.Query(hits, type, corridor, szName, szPattern, nullptr);
  WalkHits(hits);
  reader.Query(hits, type, box.m_ptMax, 0, /*bFilterByRelevance=*/true, kRadiusMeters, kMaxHits,
               szName, szPattern, nullptr);
  WalkHits(hits);
}

void TryAttribute(VeskReader& reader, uint16_t nSetId, const FeatSetItem& set, int nLocal) {
  AttrImplBase& plugin = *set.m_pSet->GetAttrImpl(nLocal);
  const char* szName = set.m_pSet->GetAttrName(nLocal);
  for (const char* szPattern : kPatterns) {
    std::array<uint32_t, kMaxIndexKeys> anKeys;
    plugin.KeysForQuery(szPattern, anKeys.data());
    if (set.m_pSet->GetAttrIndex(nLocal)) TryQueries(reader, set.m_type, szName, szPattern);
  }

  // The shape encodings of the engine's tests trust their caller, and are only here for queries.
  if (!dynamic_cast<EncodingBase*>(&plugin)) return;
  const int nKey = reader.GetAttrId(set.m_type, szName);
  for (uint32_t i = 0; i < kMaxHits; ++i) TryValue(reader, {nSetId, i}, nKey, plugin);
  fuzz::TouchingStream commonData;
  plugin.WriteCommonData(&commonData);
}

void TryShapes(VeskReader& reader, const FeatType& type) {
  TryQueries(reader, type, nullptr, nullptr);
  ResultSet hits;
  reader.QueryContain(hits, type, CuttingBox(reader, type).m_ptMax);
  hits.NextContain();
}

}  // namespace

void fuzz::Fuzz(const test::Bytes& input) {
  test::TestDataset data(test::kTinyCaches);
  data.Env().GetAttrMgr().Register(Encodings().data(), static_cast<uint32_t>(Encodings().size()));
  data.Register(&test::NewLeadEncoding);
  test::RegisterShapeEncodings(data);
  if (data.Open(Sealed(ContentOf(input))) != VESK_OK) return;

  VeskReader& reader = data.Reader();
  const VeskFileManager& files = reader.Impl().GetFileManager();
  for (uint16_t nSetId = 0; nSetId < std::min<int>(files.GetFeatSetNumber(), kMaxSets); ++nSetId) {
    const FeatSetItem& set = *files.GetFeatSetItem(nSetId);
    for (int i = 0; i < std::min(set.m_pSet->GetAttrCount(), kMaxAttributesTried); ++i) {
      TryAttribute(reader, nSetId, set, i);
    }
    TryShapes(reader, set.m_type);
    for (uint32_t i = 0; i < kMaxHits; ++i) CallRoadHelpers(reader, {nSetId, i});
  }
}
