// Reads single attributes of a point of interest, and the sized strings of its records. It keeps no
// state. A missing reader counts as a missing attribute.
#pragma once

#include <string>

#include "common/admin/single_name.h"
#include "engine/reader/vesk_reader.h"

class PFAttrHelper {
 public:
  PFAttrHelper() = delete;

  // The attribute's only or first category; kNoCategory when the feature has none.
  static int GetFeatureCategoryId(FeatureId id, const FeatType& type, const char* szAttribute,
                                  VeskReader* pReader);

  // The feature's first number. Without one the text is emptied, unless the type has no phone
  // numbers at all.
  static bool GetFeaturePhoneNumber(FeatureId id, const FeatType& type, std::string& strNumber,
                                    VeskReader* pReader);

  // The feature's single name. False, with `name` unchanged, when it is missing or empty.
  static bool GetBrandName(FeatureId id, VeskReader* pReader, SingleName& name);

  // A SizedString in a buffer that the caller vouches for. Each gives the field's size in bits, or
  // 0 for a null argument. Of a longer text, the first 255 bytes are written.
  static uint32_t WriteSizedStringToBuffer(BYTE* pBuf, uint32_t nBitOffset, const char* szText);
  static uint32_t ReadSizedStringFromBuffer(const BYTE* pBuf, uint32_t nBitOffset,
                                            std::string& strText);
  static uint32_t SizedStringLen(const BYTE* pBuf, uint32_t nBitOffset);
};
