#include "plugin/geometry_attr/group_coded_encoding.h"

int GroupCodedEncoding::Load(CommonDataReader& in) {
  Clear();
  ParseCommonData(in);
  if (!in.Ok()) Clear();
  return in.BytesRead();
}

void GroupCodedEncoding::LoadTable(CommonDataReader& in, size_t nTable, uint32_t nBytes) {
  Table& table = m_aTables[nTable];
  table.m_vBytes = in.Section(nBytes);
  if (!table.m_decoder.Init(table.m_vBytes.data(), table.m_vBytes.size())) in.Fail();
}

void GroupCodedEncoding::LoadTables(CommonDataReader& in, size_t nTables) {
  const std::vector<uint32_t> vSizes = in.Array<uint32_t>(nTables);
  for (size_t i = 0; i < vSizes.size(); ++i) LoadTable(in, i, vSizes[i]);
}
