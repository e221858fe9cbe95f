// The answers of route attributes as lines of text, to be compared in one go. Only what differs
// from nothing is listed:
//
//   class 3, type 1/11, category 2, speed 32, flow 1, side 2, toll
//   length 500, tunnel 500
//   first: next 0.3+, angle 90, restriction 8
//   last: grade 8, up 4.44-
#pragma once

#include <string>

#include "common/attr/road/route_attrs_value.h"

namespace test {

std::string RouteAnswers(const RouteAttrsValue& value);

}  // namespace test
