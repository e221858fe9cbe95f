#include "plugin/pf_attr/pf_attr_helper.h"

#include <cstdio>
#include <cstring>

#include "common/attr/basic/attr_single_name.h"
#include "common/attr/poi/attr_category.h"
#include "common/attr/poi/attr_phone_number.h"
#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"
#include "plugin/base/value_text.h"
#include "plugin/pf_attr/sized_string.h"
#include "utility/codec/code_cursor.h"

int PFAttrHelper::GetFeatureCategoryId(FeatureId id, const FeatType& type, const char* szAttribute,
                                       VeskReader* pReader) {
  if (!pReader) return kNoCategory;
  const int nKey = pReader->GetAttrId(type, szAttribute);
  if (const auto* pSingle = pReader->GetAttribute<AttrCategoryId>(id, nKey)) {
    return pSingle->GetCategoryId();
  }
  const auto* pComposition = pReader->GetAttribute<AttrCategoryComposition>(id, nKey);
  return pComposition ? pComposition->GetCategoryId() : kNoCategory;
}

bool PFAttrHelper::GetFeaturePhoneNumber(FeatureId id, const FeatType& type, std::string& strNumber,
                                         VeskReader* pReader) {
  if (!pReader) return false;
  const int nKey = pReader->GetAttrId(type, KivSymbol::ATTRNAME_PHONE_NUMBER);
  if (nKey == kNoAttribute) return false;

  const auto* pValue = pReader->GetAttribute<AttrPhoneNumber>(id, nKey);
  const char* const* pNumbers = nullptr;
  const bool bHasNumber = pValue && pValue->GetPhoneNumber(&pNumbers) > 0;
  strNumber = bHasNumber ? pNumbers[0] : "";
  return bHasNumber;
}

bool PFAttrHelper::GetBrandName(FeatureId id, VeskReader* pReader, SingleName& name) {
  const auto* pValue = SourceValue<AttrSingleName>(pReader, id, KivSymbol::ATTRNAME_NAME);
  if (!pValue) return false;
  if (!pValue->GetName()) {
    std::printf(
        "\n[Warning]<PFAttrHelper::GetBrandName> drop a empty brand name. Its fid=<%u,%u>\n",
        unsigned{id.SetId()}, id.Index());
    return false;
  }
  name = {pValue->GetName(), TextOrEmpty(pValue->GetLangTag())};
  return true;
}

uint32_t PFAttrHelper::WriteSizedStringToBuffer(BYTE* pBuf, uint32_t nBitOffset,
                                                const char* szText) {
  if (!pBuf || !szText) return 0;
  const auto nLength = static_cast<BYTE>(strnlen(szText, LowBitsMask(SizedString::kLengthBits)));
  const uint32_t nTextBits = nLength * kBitsPerByte;
  WriteBits(pBuf, nBitOffset, &nLength, SizedString::kLengthBits);
  if (nLength != 0) {
    WriteBits(pBuf, nBitOffset + SizedString::kLengthBits, reinterpret_cast<const BYTE*>(szText),
              nTextBits);
  }
  return SizedString::kLengthBits + nTextBits;
}

uint32_t PFAttrHelper::ReadSizedStringFromBuffer(const BYTE* pBuf, uint32_t nBitOffset,
                                                 std::string& strText) {
  BitCursor in = BitCursor::Unbounded(pBuf, nBitOffset);
  SizedString(in).CopyTo(strText);
  return BitsReadOr(in, 0);
}

uint32_t PFAttrHelper::SizedStringLen(const BYTE* pBuf, uint32_t nBitOffset) {
  BitCursor in = BitCursor::Unbounded(pBuf, nBitOffset);
  const SizedString passedOver(in);
  return BitsReadOr(in, 0);
}
