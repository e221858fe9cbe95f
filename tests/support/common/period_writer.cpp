#include "support/common/period_writer.h"

#include <sstream>

#include "support/common/bit_writer.h"

namespace test {
namespace {

BitWriter Header(size_t nHeader) { return BitWriter().U8(nHeader >> 8).U8(nHeader); }

BitWriter Fields(std::string_view text, uint32_t nHeader, int nBaseYear) {
  std::istringstream in{std::string(text)};
  BitWriter values;
  char cLetter = 0;
  for (int nValue = 0; in >> cLetter >> nValue;) {
    nHeader |= 1u << std::string_view("yMWwdtflhms").find(cLetter);
    values.U8(cLetter == 'y' ? nValue - nBaseYear : nValue);
  }
  return Header(nHeader).Append(values);
}

Bytes Operator(size_t nKind, const Bytes& left, const Bytes& right) {
  return Header(nKind << 14 | left.size()).Append(left).Append(right).Data();
}

}  // namespace

Bytes Lasting(std::string_view start, std::string_view duration) {
  return Fields(start, 0, 2000).Append(Fields(duration, 0, 0)).Data();
}

Bytes Until(std::string_view start, std::string_view end) {
  return Fields(start, 0, 2000).Append(Fields(end, 0x1000, 2000)).Data();
}

Bytes Union(const Bytes& left, const Bytes& right) { return Operator(1, left, right); }
Bytes Difference(const Bytes& left, const Bytes& right) { return Operator(2, left, right); }
Bytes Intersection(const Bytes& left, const Bytes& right) { return Operator(3, left, right); }

}  // namespace test
