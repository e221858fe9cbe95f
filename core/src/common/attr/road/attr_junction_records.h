// The junction records in which a road takes part, one list for each kind, in stored order.
//
// A list getter gives the count, and hands out the first element or null. The elements belong to
// the value and last until it is refilled.
#pragma once

#include "common/attr/attr_value.h"
#include "common/route/junction_records.h"

class AttrTB : public AttrValue {
 public:
  static constexpr char kTypeName[] = "TB";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetTBInfo(const TBInfo** ppRecords) const = 0;
  virtual uint32_t GetTBInfo() const = 0;
};

class AttrCT : public AttrValue {
 public:
  static constexpr char kTypeName[] = "CT";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetCTInfo(const CTInfo** ppRecords) const = 0;
  virtual uint32_t GetCTInfo() const = 0;
};

class AttrBF : public AttrValue {
 public:
  static constexpr char kTypeName[] = "BF";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetBFInfo(const BFInfo** ppRecords) const = 0;
  virtual uint32_t GetBFInfo() const = 0;
};

class AttrTS : public AttrValue {
 public:
  static constexpr char kTypeName[] = "TS";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetTSInfo(const TSInfo** ppRecords) const = 0;
  virtual uint32_t GetTSInfo() const = 0;
};

class AttrGS : public AttrValue {
 public:
  static constexpr char kTypeName[] = "GS";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetGSInfo(const GSInfo** ppRecords) const = 0;
  virtual uint32_t GetGSInfo() const = 0;
};

class AttrJV : public AttrValue {
 public:
  static constexpr char kTypeName[] = "JV";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetJVInfo(const JunctionViewInfo** ppRecords) const = 0;
  virtual uint32_t GetJVInfo() const = 0;
};

class AttrLC : public AttrValue {
 public:
  static constexpr char kTypeName[] = "LC";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetLCInfo(const LCInfo** ppRecords) const = 0;
  virtual uint32_t GetLCInfo() const = 0;
};
