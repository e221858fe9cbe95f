// The base of the values that are a number of sixteen bits from a Huffman dictionary.
#pragma once

#include <string>

#include "plugin/base/dictionary_encoding.h"
#include "plugin/base/value_text.h"

template <class Interface>
class DictionaryNumber : public DictionaryValue<Interface, uint16_t> {
 public:
  using DictionaryValue<Interface, uint16_t>::DictionaryValue;

  bool ToKiv(OutputStream* pOut) const final {
    return WriteNonEmptyKivText(pOut, std::to_string(this->m_entry));
  }

  VESK_RESULT_CODE FromFeature(FeatureId) final { return VESK_INTERNAL_ERROR; }
};
