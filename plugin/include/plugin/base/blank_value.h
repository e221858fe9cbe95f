// The base of the values whose writers succeed without writing anything.
#pragma once

#include "plugin/base/encoded_value.h"

template <class Interface>
class BlankValue : public EncodedValue<Interface> {
 public:
  using EncodedValue<Interface>::EncodedValue;

  bool ToKiv(OutputStream* pOut) const override { return pOut != nullptr; }
  int ToVesk(OutputStream*) const override { return 0; }
};
