// Uses a value as a caller might, so that the sanitizers see whatever is wrong with it.
#pragma once

#include "common/attr/attr_value.h"
#include "common/stream/text_output_stream.h"

namespace fuzz {

// Takes all that is written, and keeps none of it.
class TouchingStream : public TextOutputStream {
 public:
  uint32_t WriteBytes(const void* pSrc, uint32_t nBytes) override;
  uint32_t WriteBits(const void* pSrc, uint32_t nBits) override;
};

// Calls the getters that hand out texts and lists, or that decode more, and reads what they give.
void CallGetters(const AttrValue& value);

// Writes the value's text form and its stored form, and matches it with a pattern.
void WriteAndMatch(const AttrValue& value, const char* szPattern);

}  // namespace fuzz
