// Stored validity periods for tests:
//
//   Union(Lasting("t2h7", "h2"), Until("y2012M3", "y2012M5"))
//
// Fields are written as in the text form, in the order "yMWwdtflhms"; a sign follows its letter.
#pragma once

#include <string_view>

#include "support/common/bytes.h"

namespace test {

Bytes Lasting(std::string_view start, std::string_view duration);
Bytes Until(std::string_view start, std::string_view end);

Bytes Union(const Bytes& left, const Bytes& right);
Bytes Difference(const Bytes& left, const Bytes& right);
Bytes Intersection(const Bytes& left, const Bytes& right);

}  // namespace test
