// A road's sign relationships and signposts.
//
// A list getter gives the count, and hands out the first element or null. The elements belong to
// the value and last until it is refilled.
#pragma once

#include "common/attr/attr_value.h"
#include "common/route/sign_records.h"

class AttrSR : public AttrValue {
 public:
  static constexpr char kTypeName[] = "SR";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetSRInfo(const SRInfo** ppRecords) const = 0;
};

class AttrSP : public AttrValue {
 public:
  static constexpr char kTypeName[] = "SP";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetSPInfo(const SPInfo** ppRecords) const = 0;
};
