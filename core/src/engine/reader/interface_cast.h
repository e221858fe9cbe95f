// A checked cast from AttrValue to one of its interfaces, as a function that can be passed on. Its
// address stands for the interface, so that a value can remember the answer and spare the cast.
#pragma once

#include "common/attr/attr_value.h"

using InterfaceCast = void* (*)(AttrValue*);

template <class Attr>
void* CastToInterface(AttrValue* pValue) {
  return const_cast<void*>(static_cast<const void*>(dynamic_cast<Attr*>(pValue)));
}
