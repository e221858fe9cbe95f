/*
 * Loads the token tables, whose directory is led by a 16-bit word count.
 */
#include "plugin/common_attr/single_name_v1_impl.h"

int SingleNameV1Impl::Load(CommonDataReader& in) {
  const uint16_t nWords = in.U16();
  LoadTables(in, ReadDirectory(in, nWords));
  return in.BytesRead();
}
