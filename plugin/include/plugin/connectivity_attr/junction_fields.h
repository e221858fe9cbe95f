// The stored fields that the kinds of junction record have in common.
#pragma once

#include <string_view>

#include "common/bits/bit_cursor.h"
#include "common/route/junction_records.h"

inline JunctionRecord ReadHead(BitCursor& in) { return {in.U32(), in.U8(), in.U8()}; }

inline BinPoint ReadLatLon(BitCursor& in) {
  const int32_t nLatitude = in.I32();
  return {in.I32(), nLatitude};
}

// A length byte and that many bytes, in place. The text ends at the first NUL among them.
inline std::string_view ReadShortText(BitCursor& in) {
  const std::string_view field = in.AlignedText(in.U8());
  return field.substr(0, field.find('\0'));
}
