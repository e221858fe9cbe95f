/*
 * Decodes a type byte followed by a country code of fixed length.
 */
#include "plugin/rf_attr/road_type_impl.h"

int AttrRoadTypeStd::Decode(RecordCursor& in) {
  m_nType = in.U8();
  in.CopyBits(m_szCountry, kCountryLength * kBitsPerByte);
  return in.BitsRead();
}
