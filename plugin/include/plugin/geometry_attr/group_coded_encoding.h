// The base of the geometry encodings whose common data is a few group tables. None has a writer.
#pragma once

#include <array>

#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "utility/codec/group_decoder.h"

class GroupCodedEncoding : public EncodingBase {
 public:
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) final { return false; }
  int WriteCommonData(OutputStream*) final { return -1; }

  // Without its tables the plugin decodes nothing.
  void Clear();

 protected:
  static constexpr size_t kMaxTables = 4;

  int32_t ReadCode(size_t nTable, BitCursor& in) const { return m_aTables[nTable]->Read(in); }

  // A code that must not be negative.
  uint32_t ReadCount(size_t nTable, BitCursor& in) const {
    const int32_t nCount = ReadCode(nTable, in);
    if (nCount < 0) in.Fail();
    return in.Ok() ? static_cast<uint32_t>(nCount) : 0;
  }

  int Load(CommonDataReader& in) override;

  void LoadTable(CommonDataReader& in, size_t nTable, uint32_t nBytes);

  // The usual layout: the sizes of all tables, then the tables.
  void LoadTables(CommonDataReader& in, size_t nTables);

 private:
  // Reads the common data into a plugin that is clear.
  virtual void ParseCommonData(CommonDataReader& in) = 0;

  std::array<CodeTable<GroupDecoder>, kMaxTables> m_aTables;
};
