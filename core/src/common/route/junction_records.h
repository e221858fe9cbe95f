// The part that one road plays in the things found at junctions: toll booths, turn restrictions,
// forks, signals, crossings, junction views and lane connections. All are plain values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/admin/single_name.h"
#include "common/base/types.h"
#include "common/geometry/bin_point.h"

// What every record begins with.
struct JunctionRecord {
  static constexpr uint8_t kAtFirstPoint = 0;
  static constexpr uint8_t kAtLastPoint = 1;
  static constexpr uint8_t kAtNoEnd = 2;  // as is every higher number

  uint32_t id = 0xFFFFFFFF;  // the same on all roads that take part
  uint8_t code = 4;          // the road's role
  uint8_t edgeEnd = kAtNoEnd;
};

// A toll booth.
struct TBInfo : JunctionRecord {};

// A connection type: a restriction of turns or manoeuvres.
struct CTInfo : JunctionRecord {
  uint8_t restrictionType = 0;
  std::vector<BYTE> attributes;  // the validity period, if it has one
};

// A bifurcation.
struct BFInfo : JunctionRecord {
  BinPoint point;
  uint32_t bifurcationType = 0;
};

// A traffic signal.
struct TSInfo : JunctionRecord {
  BinPoint point;
  uint32_t signalLocation = 0;
};

// A grade-separated crossing.
struct GSInfo : JunctionRecord {
  uint8_t gradeLevel = 255;
};

struct JVItem {
  SingleName name;
  std::array<BYTE, 5> stored = {};
  std::string extra;
};

struct JunctionViewInfo : JunctionRecord {
  BinPoint point;
  std::vector<JVItem> items;
};

// The lanes that connect.
struct LCInfo : JunctionRecord {
  std::string lanePairs;  // from and to, either of which may be missing: "1/1,2/3,/4"
};

inline bool LessTBId(const TBInfo& a, const TBInfo& b) { return a.id < b.id; }
inline bool LessCtId(const CTInfo& a, const CTInfo& b) { return a.id < b.id; }
inline bool LessBFId(const BFInfo& a, const BFInfo& b) { return a.id < b.id; }
inline bool LessTSId(const TSInfo& a, const TSInfo& b) { return a.id < b.id; }
inline bool LessJVId(const JunctionViewInfo& a, const JunctionViewInfo& b) { return a.id < b.id; }
inline bool LessLCId(const LCInfo& a, const LCInfo& b) { return a.id < b.id; }
