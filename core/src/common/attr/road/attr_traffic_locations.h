// The locations by which traffic messages name a road.
//
// A list getter gives the count, and hands out the first element or null. The elements belong to
// the value and last until it is refilled.
#pragma once

#include "common/attr/attr_value.h"

// A TMC location, "106P04567": a hexadecimal country digit, a table number, a direction out of
// "+-PN" and a location code.
struct TmcId {
  static constexpr size_t kLength = 9;

  char m_szText[kLength + 1] = {};
};

// A TTL location: a digit from 1 to 4, two numbers of six digits and one of three.
struct TTL {
  static constexpr size_t kLength = 16;

  char m_szText[kLength + 1] = {};
};

// All locations of a road as one text, each after the sign of its list: "+106P04567|-106N04566".
class AttrTmcIdRaw : public AttrValue {
 public:
  static constexpr char kTypeName[] = "TMCID Raw";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value.
  virtual const char* GetString() const = 0;
};

// One TMC location as a number.
class AttrTmcIdTF : public AttrValue {
 public:
  static constexpr char kTypeName[] = "TMC Reference ID";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetTMCID() const = 0;
};

class AttrTmcId : public AttrValue {
 public:
  static constexpr char kTypeName[] = "TMCID";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetFwdTmcIds(const TmcId** ppIds) const = 0;
  virtual uint32_t GetBkdTmcIds(const TmcId** ppIds) const = 0;
};

class AttrTTL : public AttrValue {
 public:
  static constexpr char kTypeName[] = "TTL";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetFwdTTLs(const TTL** ppTexts) const = 0;
  virtual uint32_t GetBkdTTLs(const TTL** ppTexts) const = 0;
};
