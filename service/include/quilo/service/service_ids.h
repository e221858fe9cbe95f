// How services name themselves to the framework, and the results of its start-up.
#pragma once

namespace quilo {

// A service id is one of ten bits. These two belong to the services of this library.
constexpr int kServiceRgc = 8;
constexpr int kServiceAC = 64;
constexpr int kFirstServiceId = 1;
constexpr int kLastServiceId = 512;
constexpr int kUnknownService = 0xFFFF;

constexpr int kStartUpOk = 0;
constexpr int kDataNotOpened = -12;

// The kinds of feature whose type names the data description gives.
enum FeatureKind : int {
  kKindAdmin = 0,
  kKindRoad = 1,
  kKindStreet = 2,
  kKindCityCenter = 3,
  kKindZipCenter = 4
};

}  // namespace quilo
