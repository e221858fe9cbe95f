/*
 * Supplies the defaults for encodings without their own: copying and comparing with a feature give
 * false, while text is compared through ToKiv.
 */
#include "common/attr/attr_value.h"

#include <cstring>
#include <string>

#include "common/kiv/kiv_pre_coder.h"
#include "common/stream/text_output_stream.h"

bool AttrValue::Copy(AttrValue*) { return false; }

bool AttrValue::EqualTo(VeskReader*, FeatureId) const { return false; }

bool AttrValue::EqualToKiv(const BYTE* pText, uint32_t nLength) const {
  if (pText == nullptr || nLength == 0) return false;
  TextOutputStream out;
  if (!ToKiv(&out)) return false;
  std::string strOwn = out.GetText();
  // nLength only rules out empty text; the comparison runs to the NUL of pText.
  return KivPreCoder::Restore(strOwn) &&
         std::strcmp(strOwn.c_str(), reinterpret_cast<const char*>(pText)) == 0;
}
