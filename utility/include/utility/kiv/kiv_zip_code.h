// The Kiv record of a set of postal codes, in byte order: "94085!94086".
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "utility/kiv/kiv_object.h"

class KivZipCode : public KivObject {
 public:
  KivZipCode() = default;
  explicit KivZipCode(std::set<std::string> codes) : m_codes(std::move(codes)) {}

  // Adds to the set. An empty piece is a code too.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetZipCodeCount() const { return static_cast<uint32_t>(m_codes.size()); }
  void SetZipCodeSet(const std::set<std::string>& codes) { m_codes = codes; }

 private:
  std::set<std::string> m_codes;
};
