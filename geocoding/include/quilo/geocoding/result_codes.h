// What the operations of the two services give back. A list may be empty even after kSuccess.
#pragma once

namespace quilo {

constexpr int kSuccess = 0;
constexpr int kQueryFailed = -1;
constexpr int kNoReader = -2;  // also: no engine, or a map whose roads cannot be named
constexpr int kNothingFound = -5;
constexpr int kNoZipCodeAttribute = -7;
constexpr int kSearchFailed = -8;  // also: a required argument is empty
constexpr int kNoAirportData = -9;
constexpr int kNoZipCenters = -10;

}  // namespace quilo
