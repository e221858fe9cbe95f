// The stored value that FromFeature or KeysForAttribute starts from.
#pragma once

#include <string_view>

#include "engine/reader/vesk_reader.h"

// Null without a reader, and when the feature has no such value or one of another interface. It may
// be the very value that asks, which must therefore copy before it clears.
template <class Attr>
Attr* SourceValue(VeskReader* pReader, FeatureId id, std::string_view attribute) {
  return pReader ? pReader->GetAttribute<Attr>(id, attribute) : nullptr;
}
