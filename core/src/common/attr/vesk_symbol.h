// Names of the attributes that the map format itself adds to a feature type: they mark the pieces
// into which the spatial index cuts long lines and large areas.
#pragma once

namespace VeskSymbol {

inline constexpr char PARTIAL_POLYLINE[] = "Partial Polyline";
inline constexpr char PARTIAL_POLYGON[] = "Partial Polygon";

}  // namespace VeskSymbol
