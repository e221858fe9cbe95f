// Walks a set of line features.
//
// A long line is stored once in full and, for the spatial index, as pieces that each name a run of
// its points. Complete lines are hits as the index finds them. Pieces are put aside until the index
// is exhausted; then each stretch of pieces that join end to start is one hit, under the id of the
// complete line. Nothing is clipped here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/geometry/bin_polyline.h"
#include "engine/iterator/iterator.h"

class AttrPolyline;

// The points from m_nBegin to m_nEnd, both included, of a complete line.
struct PolylinePart {
  FeatureId m_referenceId;
  uint32_t m_nBegin = 0;
  uint32_t m_nEnd = 0;
};

// By line, then along the line.
bool LessPolylinePart(const PolylinePart& a, const PolylinePart& b);

class IteratorPolyline final : public IIterator {
 public:
  static constexpr unsigned kGeometryType = kGeometryPolyline;

  IteratorPolyline() : IIterator(kGeometryType) {}

  void Reset() override;
  bool NextScanAll(FeatureId& id) override;
  bool NextScan(FeatureId& id, bool bExact) override;

  // The points of the current hit, which last until the next step. False when they cannot be read.
  bool GetPolyline(BinPolyline& line);

  // Whether the current hit is known to lie wholly in the query box. Only exact hits are tested.
  bool IsInsideQueryBox() const { return m_eRelationship == BinRectangle::kContains; }

 private:
  void Initialize() override;

  bool NextMergeScan(FeatureId& id, bool bExact);
  PolylinePart MergeNextParts();

  void SetCurrent(const FeatureId& id, std::optional<PolylinePart> range);
  bool CurrentMeetsQueryBox();
  bool SkipPolyline(const BinPolyline& line);

  bool IsPartialObject(const FeatureId& id) const { return HasAttribute(id, m_nPartialKey); }
  bool GetPolylinePart(const FeatureId& id, PolylinePart& part) const;

  // These hand out the reader's value, or its points.
  void GetPolyline(const FeatureId& id, const AttrPolyline*& pValue) const;
  bool ReadCurrent(BinPolyline& line) const;
  bool GetPolyline(const FeatureId& id, BinPolyline& line) const;
  bool GetPolyline(const PolylinePart& part, BinPolyline& line) const;

  int m_nLineKey = kNoAttribute;
  int m_nPartialKey = kNoAttribute;

  std::vector<PolylinePart> m_vParts;
  size_t m_nNextPart = 0;  // The parts are sorted once this has left 0.

  FeatureId m_currentId;
  std::optional<PolylinePart> m_currentRange;  // For a hit merged from pieces.
  std::optional<BinRectangle::Relationship> m_eRelationship;

  // The current hit's points, once read. They are copied because the caller may have the reader
  // decode other lines of the set before it asks for them.
  std::vector<BinPoint> m_vPoints;
};
