// The Kiv records of the pieces in which long roads and large areas are indexed. A piece refers to
// the whole feature by its index in the same feature set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/entry_exit_pair.h"
#include "utility/kiv/kiv_object.h"
#include "utility/kiv/kiv_shapes.h"

// The whole feature, then the piece's first and last shape point: "17;0,25".
class KivPartialPolyline : public KivObject {
 public:
  KivPartialPolyline() = default;
  KivPartialPolyline(uint32_t nReference, uint32_t nBegin, uint32_t nEnd)
      : m_nReference(nReference), m_nBegin(nBegin), m_nEnd(nEnd) {}

  // On failure the fields before the bad one may have been taken.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetReferenceIndex() const { return m_nReference; }
  uint32_t GetBeginPointIndex() const { return m_nBegin; }
  uint32_t GetEndPointIndex() const { return m_nEnd; }

 private:
  uint32_t m_nReference = FeatureId::kInvalidIndex;
  uint32_t m_nBegin = 0;
  uint32_t m_nEnd = 0;
};

// What lies of a polygon in one quad cell: the whole feature, the cell's type and box, the holes in
// it and the runs of the outline through it: "17;2;10,20,11,21;0,3;4,9|12,15".
class KivPartialPolygon : public KivObject {
 public:
  static constexpr uint8_t kUnsetCellType = 255;

  // On failure the fields before the bad one may have been taken.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetReferenceIndex() const { return m_nReference; }
  void SetReferenceIdx(uint32_t nReference) { m_nReference = nReference; }
  uint8_t GetQuadCellType() const { return m_nCellType; }
  void SetCellType(uint8_t nCellType) { m_nCellType = nCellType; }
  const KivBoundingBox& GetBoundingBox() const { return m_box; }
  void SetBoundingBox(const KivBoundingBox& box) { m_box = box; }

  // The indexed getters need an index below the count.
  uint32_t GetHoleIndexCount() const { return static_cast<uint32_t>(m_vHoles.size()); }
  uint32_t GetHoleIndex(uint32_t nIndex) const { return m_vHoles[nIndex]; }
  void AddHoleIndex(uint32_t nHole) { m_vHoles.push_back(nHole); }
  uint32_t GetEntryExitPairCount() const { return static_cast<uint32_t>(m_vPairs.size()); }
  const EntryExitPair* GetEntryExitPair(uint32_t nIndex) const { return &m_vPairs[nIndex]; }
  void AddEntryExitPair(const EntryExitPair& pair) { m_vPairs.push_back(pair); }

  // Each replaces one list from its field and returns the new count, or 0 for a bad field.
  uint32_t HoleIndexeParser(const char* pText, uint32_t nLength);
  uint32_t EntryExitPairParser(const char* pText, uint32_t nLength);

 private:
  uint32_t m_nReference = FeatureId::kInvalidIndex;
  uint8_t m_nCellType = kUnsetCellType;
  KivBoundingBox m_box;
  std::vector<uint32_t> m_vHoles;
  std::vector<EntryExitPair> m_vPairs;
};
