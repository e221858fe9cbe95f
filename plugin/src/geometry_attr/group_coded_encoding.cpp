/*
 * Fills m_aTables from the common data; a load that fails empties the tables again, so none is
 * left from a partial load.
 */
#include "plugin/geometry_attr/group_coded_encoding.h"

#include <vector>

void GroupCodedEncoding::Clear() {
  for (CodeTable<GroupDecoder>& table : m_aTables) table.Reset();
}

int GroupCodedEncoding::Load(CommonDataReader& in) {
  Clear();
  ParseCommonData(in);
  if (!in.Ok()) Clear();
  return in.BytesRead();
}

void GroupCodedEncoding::LoadTable(CommonDataReader& in, size_t nTable, uint32_t nBytes) {
  m_aTables[nTable].Load(in, nBytes);
}

void GroupCodedEncoding::LoadTables(CommonDataReader& in, size_t nTables) {
  // The sizes stand together in front of the first table.
  const std::vector<uint32_t> vSizes = in.Array<uint32_t>(nTables);
  for (size_t i = 0; i < vSizes.size(); ++i) LoadTable(in, i, vSizes[i]);
}
