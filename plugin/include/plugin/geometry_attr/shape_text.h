// The steps that the text forms of the geometry values share.
#pragma once

#include "common/geometry/bin_rectangle.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_shapes.h"

// Reads the argument of FromKiv into a record. False for a null or empty text too.
inline bool ParseShapeText(const BYTE* pText, uint32_t nLength, KivObject& record) {
  const std::string_view text = KivText(pText, nLength);
  return !text.empty() && record.FromString(text.data(), nLength);
}

inline KivBoundingBox ToKivBox(const BinRectangle& box) {
  return {KivPoint(box.m_ptMin), KivPoint(box.m_ptMax)};
}

inline BinRectangle FromKivBox(const KivBoundingBox& box) {
  return {box.GetLowerBoundary().ToBinPoint(), box.GetUpperBoundary().ToBinPoint()};
}
