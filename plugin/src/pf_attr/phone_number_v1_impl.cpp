/*
 * Reads a counted run of phone numbers, each led by a two-bit form that selects a text or an
 * international number made of variable-length integers. Measure and Decode share ParseNumber,
 * where a null target means that the bits are consumed and nothing is built, so both agree on the
 * size of a value.
 */
#include "plugin/pf_attr/phone_number_v1_impl.h"

#include "utility/codec/var_int.h"

namespace {

constexpr uint32_t kCountBits = 3;
constexpr uint32_t kFormBits = 2;
constexpr uint32_t kLengthBits = 5;

// The two lower forms are texts.
constexpr uint32_t kInternational = 2;
constexpr uint32_t kInternationalWithArea = 3;

// A field is stored behind one more digit, which preserves its leading zeros.
std::string Digits(uint32_t nField) { return std::to_string(nField).substr(1); }

void ParseInternational(BitCursor& in, bool bHasArea, std::string* pNumber) {
  const uint32_t nCountry = VarUInt32::Read(in);
  const uint32_t nArea = bHasArea ? VarUInt32::Read(in) : 0;
  const uint32_t nLocalHead = VarUInt32::Read(in);
  const uint32_t nLocalTail = VarUInt32::Read(in);
  // Leaves only after the last field has been read, so that the cursor stands behind the number
  // even when no text is wanted.
  if (!pNumber) return;
  *pNumber = "+(" + std::to_string(nCountry) + ")";
  // An area stored as 1010 comes out as 010, so country 86 with that area starts as +(86)-(010).
  if (bHasArea) *pNumber += "-(" + Digits(nArea) + ")";
  *pNumber += "-" + Digits(nLocalHead) + Digits(nLocalTail);
}

void ParseNumber(BitCursor& in, std::string* pNumber) {
  const uint32_t nForm = in.Bits(kFormBits);
  if (nForm < kInternational) {
    ParsePhoneText(in, in.Bits(kLengthBits), pNumber);
  } else {
    ParseInternational(in, nForm == kInternationalWithArea, pNumber);
  }
}

}  // namespace

int PhoneNumberV1Impl::Measure(RecordCursor& in) const {
  for (uint32_t nLeft = in.Bits(kCountBits); nLeft > 0; --nLeft) ParseNumber(in, nullptr);
  return in.BitsRead();
}

int PhoneNumberV1::Decode(RecordCursor& in) {
  return DecodeNumbers(in, in.Bits(kCountBits), ParseNumber);
}
