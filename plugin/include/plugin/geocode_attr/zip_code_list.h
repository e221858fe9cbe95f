// What the two encodings of postal codes share: all but their index keys. Stored from the next
// byte boundary: a 32-bit count and that many codes, each ended by a NUL.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/attr/address/attr_zip_code.h"
#include "plugin/base/encoding.h"
#include "plugin/base/index_keys.h"

class ZipCodeList : public EncodedValue<AttrZipCode> {
 public:
  using EncodedValue::EncodedValue;

  int GetZipCodeList(const char* const** pList) const override;

  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  std::vector<std::string> m_vCodes;  // ascending and distinct
  std::vector<const char*> m_vCodeList;
};

class ZipCodeEncoding : public ByteAligned {
 public:
  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) final;
  int KeysForQuery(const char* szText, uint32_t* pKeys) final;

 private:
  int Measure(RecordCursor& in) const final;

  // The keys of one code of a feature, and of a query text, which is not empty.
  virtual void AddStoredKey(std::string_view code, IndexKeys& keys) const = 0;
  virtual void AddQueryKeys(std::string_view text, IndexKeys& keys) const = 0;
};
