// The codes and marks that say what kind of road a road is.
#pragma once

#include "common/attr/attr_value.h"

class AttrRoadType : public AttrValue {
 public:
  static constexpr char kTypeName[] = "RT";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetType() const = 0;
  // Up to three characters, owned by the value; null when there are none.
  virtual const char* GetCountry() const = 0;
};

class AttrRoadSubType : public AttrValue {
 public:
  static constexpr char kTypeName[] = "RST";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetType() const = 0;
};

class AttrNewRoad : public AttrValue {
 public:
  static constexpr char kTypeName[] = "New Road";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetFlag() const = 0;
};

class AttrBorder : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Border";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetBorderPointType() const = 0;
};

// A mark: all that it says is that the feature has the attribute.
class AttrExistance : public AttrValue {
 public:
  static constexpr char kTypeName[] = "existence";
  const char* TypeName() const override { return kTypeName; }

  virtual bool Exist() const = 0;
};
