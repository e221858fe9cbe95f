// Postal codes that are filed under the number they start with. Others are not filed at all. A
// query is one code, or several separated by commas.
#pragma once

#include "plugin/geocode_attr/zip_code_list.h"

class ZipCodeStd final : public ZipCodeList {
 public:
  using ZipCodeList::ZipCodeList;
};

class ZipCodeImpl final : public Encoding<ZipCodeImpl, ZipCodeStd, ZipCodeEncoding> {
 public:
  static constexpr EncodingId kId{"ZipCode", 0x03000000};

 private:
  void AddStoredKey(std::string_view code, IndexKeys& keys) const override;
  void AddQueryKeys(std::string_view code, IndexKeys& keys) const override;
};
