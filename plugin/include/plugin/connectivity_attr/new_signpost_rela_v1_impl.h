// Table-coded signposts: up to fifteen, each with up to fifteen entries in each list.
#pragma once

#include <string>
#include <vector>

#include "common/attr/road/attr_signs.h"
#include "plugin/base/blank_value.h"
#include "plugin/base/hand_out.h"
#include "plugin/connectivity_attr/sign_text_encoding.h"

class NewSignpostRelaV1Impl;

class NewSignpostRelaV1 final : public BlankValue<AttrSP> {
 public:
  NewSignpostRelaV1(VeskReader* pReader, const NewSignpostRelaV1Impl& plugin)
      : BlankValue(pReader), m_plugin(plugin) {}

  uint32_t GetSPInfo(const SPInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }

 private:
  int Decode(RecordCursor& in) override;

  const NewSignpostRelaV1Impl& m_plugin;
  std::vector<SPInfo> m_vRecords;
};

class NewSignpostRelaV1Impl final
    : public Encoding<NewSignpostRelaV1Impl, NewSignpostRelaV1, SignTextEncoding> {
 public:
  static constexpr EncodingId kId{"SP", 0x01010000};

  using SPV1CommonHeader = TableSizes;
  static_assert(sizeof(SPV1CommonHeader) == 20);

  // Replaces the text with the number at a bit position. Gives the bits consumed, or -1.
  int GetNumber(const BYTE* pBuf, uint32_t nBitOffset, std::string& strText) const;

  int Parse(BitCursor& in, std::vector<SPInfo>& vRecords) const;

 private:
  int Load(CommonDataReader& in) override { return LoadTables(in, in.Value<SPV1CommonHeader>()); }

  void ReadSignpost(BitCursor& in, SPInfo& record) const;
};
