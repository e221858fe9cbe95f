// What the encodings of a point share, and what the two that store an offset into the feature's
// quad cell share beyond that.
#pragma once

#include <optional>

#include "common/attr/shape/attr_point.h"
#include "common/geometry/bin_rectangle.h"
#include "plugin/base/encoding.h"
#include "plugin/base/index_keys.h"

class PointValue : public EncodedValue<AttrPoint> {
 public:
  using EncodedValue::EncodedValue;

  double GetLongitude() const final { return m_point.GetLongitude(); }
  double GetLatitude() const final { return m_point.GetLatitude(); }

 protected:
  // The cell of the cursor's feature, with its margin. Nothing when the cursor has failed; a
  // feature without a cell fails it.
  static std::optional<BinRectangle> FindQuadCell(RecordCursor& in);

  BinPoint m_point;
};

// An index of these encodings files all points under one key, which every query matches.
template <class Base>
class CellPointEncoding : public Base {
 public:
  int KeysForAttribute(VeskReader*, FeatureId, uint32_t* pKeys) final { return OnlyKey(pKeys); }
  int KeysForQuery(const char*, uint32_t* pKeys) final { return OnlyKey(pKeys); }

 private:
  static constexpr uint32_t kKey = 1;

  static int OnlyKey(uint32_t* pKeys) {
    IndexKeys keys(pKeys);
    keys.Add(kKey);
    return keys.Count();
  }
};
