// Uses a value as a caller might, so that the sanitizers see whatever is wrong with it.
#pragma once

#include "common/attr/attr_value.h"

namespace fuzz {

// Calls the getters that hand out texts and lists, or that decode more, and reads what they give.
void CallGetters(const AttrValue& value);

// Writes the value's text form and its stored form, and matches it with a pattern.
void WriteAndMatch(const AttrValue& value, const char* szPattern);

}  // namespace fuzz
