// The three forms in which a point of interest carries its categories, whatever their encoding.
#pragma once

#include "common/attr/attr_value.h"

constexpr int kNoCategory = 0x7FFF;

class AttrCategoryId : public AttrValue {
 public:
  static constexpr char kTypeName[] = "category id";
  const char* TypeName() const override { return kTypeName; }

  virtual int GetCategoryId() const = 0;
};

// Three categories, any of which may be kNoCategory.
class AttrCategoryComposition : public AttrValue {
 public:
  static constexpr char kTypeName[] = "category comp";
  const char* TypeName() const override { return kTypeName; }

  virtual int GetCategoryId() const = 0;
  virtual int GetCategoryId2() const = 0;
  virtual int GetCategoryId3() const = 0;
};

// A list of categories.
class AttrCategoryString : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Category String";
  const char* TypeName() const override { return kTypeName; }

  // Each gives the number of codes and points `*ppCodes` at the first, which the value owns, or
  // sets it to null when there are none. An encoding of wider codes has no 16-bit ones: it gives 0
  // and leaves the pointer alone.
  virtual int GetCategories(const uint16_t** ppCodes) const = 0;
  virtual int GetCategories32(const int** ppCodes) const = 0;
};
