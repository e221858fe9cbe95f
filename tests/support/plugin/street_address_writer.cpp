/*
 * Codes the addresses of roads in two passes. The constructor runs every road through Samples to
 * learn which values occur, and builds a code table for each kind of value that does. Record then
 * walks a road in the same way and writes its values with those tables. The two walks have to stay
 * in step: a value that Record writes but Samples did not collect may have no code, or no table at
 * all.
 */
#include "support/plugin/street_address_writer.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "plugin/rf_attr/house_number_writing.h"

namespace test {
namespace {

// Record stores these values in two bits, so their order is part of the format.
enum SideKind : uint32_t { kSame, kLeftOnly, kRightOnly, kDifferent };

using Links = std::vector<FeatIdWriter::Link>;

// The left side is tested first, so a pair with neither id valid counts as kRightOnly.
SideKind KindOf(SideIds ids) {
  if (!ids.m_left.IsValid()) return kRightOnly;
  if (!ids.m_right.IsValid()) return kLeftOnly;
  return ids.m_left == ids.m_right ? kSame : kDifferent;
}

// Visits the ids that a record holds, left before right. For kSame the shared id is visited once,
// as the side kind already tells that it serves both sides.
template <class Visit>
void ForEachStoredId(SideIds ids, Visit visit) {
  const SideKind eKind = KindOf(ids);
  if (eKind != kRightOnly) visit(ids.m_left);
  if (eKind == kRightOnly || eKind == kDifferent) visit(ids.m_right);
}

// The order of the lists is the order in which Record writes their counts and streets.
std::array<const std::vector<RoadStreet>*, 3> ListsOf(const RoadAddress& road) {
  return {&road.m_vOfficial, &road.m_vAlternative, &road.m_vRouteNumbers};
}

template <class Visit>
void ForEachStreet(const RoadAddress& road, Visit visit) {
  for (const auto* pList : ListsOf(road)) {
    for (const RoadStreet& street : *pList) visit(street);
  }
}

// Absent for a road without streets.
std::optional<SideKind> StreetSidesOf(const RoadAddress& road) {
  std::optional<SideKind> kind;
  ForEachStreet(road, [&](const RoadStreet& street) {
    // A record has room for one side kind for all its streets, so a road that mixes them is
    // refused.
    if (kind && kind != KindOf(street.m_ids)) {
      throw std::invalid_argument("the streets of a road differ in their sides");
    }
    kind = KindOf(street.m_ids);
  });
  return kind;
}

// The fields of a stretch in one of the numeric formats.
struct NumericStretch {
  // Example for both sides: left 1 to 9 and right 2 to 12 give from 1, length 8 and right offsets
  // 1 and 3. The first offset is between the starts, the second between the ends.
  NumericStretch(const HouseNumberInfo& stretch, uint32_t nFormat) {
    const HouseNumberRange& right = stretch.GetHouseNumberRight();
    // Without left numbers the right range takes the place of the first, and the offsets come out
    // as 0 and are not written.
    const HouseNumberRange& first = nFormat & kLeftNumbers ? stretch.GetHouseNumberLeft() : right;
    m_nFrom = Number(first.GetFromNumber());
    const uint32_t nTo = Number(first.GetToNumber());
    // The unsigned difference wraps and the cast makes it signed, so a falling range works too: 9
    // to 1 has the length -8.
    m_nLength = static_cast<int32_t>(nTo - m_nFrom);
    m_anRightOffsets = {static_cast<int32_t>(Number(right.GetFromNumber()) - m_nFrom),
                        static_cast<int32_t>(Number(right.GetToNumber()) - nTo)};
  }

  static uint32_t Number(const char* szDigits) {
    // An empty string gives 0, and reading stops at the first character that is no digit.
    const uint64_t nNumber = std::strtoull(szDigits, nullptr, 10);
    if (nNumber > UINT32_MAX) throw std::invalid_argument("a house number is too large");
    return static_cast<uint32_t>(nNumber);
  }

  uint32_t m_nFrom;
  int32_t m_nLength;
  std::array<int32_t, 2> m_anRightOffsets;
};

// All that the tables have to code.
struct Samples {
  void Add(const RoadAddress& road) {
    // A road without streets adds nothing but its area ids, not even three zero counts, since its
    // record has no counts.
    if (!StreetSidesOf(road)) return AddIds(m_vAreaIds, road.m_road, road.m_areaIds);
    // Empty lists count as well, because a record with streets holds all three counts.
    for (const auto* pList : ListsOf(road)) m_vCounts.push_back(pList->size());
    ForEachStreet(road, [&](const RoadStreet& street) {
      AddIds(m_vStreetIds, road.m_road, street.m_ids);
      m_nMostStretches = std::max(m_nMostStretches, street.m_vStretches.size());
      for (const HouseNumberInfo& stretch : street.m_vStretches) Add(stretch);
    });
  }

  // Collects just what WriteStretch codes by table: nothing for text, the length for numbers, and
  // the offsets if both sides have numbers. The first number needs no table.
  void Add(const HouseNumberInfo& stretch) {
    const uint32_t nFormat = HouseNumberWriting::GetHouseNumberFormat(stretch);
    if (nFormat == kTextNumbers) return;
    const NumericStretch numbers(stretch, nFormat);
    m_vRangeLengths.push_back(numbers.m_nLength);
    if (nFormat != kBothNumbers) return;
    for (const int32_t nOffset : numbers.m_anRightOffsets) m_vRightOffsets.push_back(nOffset);
  }

  static void AddIds(Links& vLinks, FeatureId road, SideIds ids) {
    ForEachStoredId(ids, [&](FeatureId id) { vLinks.emplace_back(road, id); });
  }

  std::vector<int32_t> m_vCounts;
  std::vector<int32_t> m_vRangeLengths;
  std::vector<int32_t> m_vRightOffsets;
  Links m_vStreetIds;
  Links m_vAreaIds;
  size_t m_nMostStretches = 0;
};

// An absent writer gives an empty table, which CommonData announces with the size 0.
template <class Writer>
Bytes TableOf(const std::optional<Writer>& writer) {
  return writer ? writer->Table() : Bytes();
}

}  // namespace

HouseNumberInfo Stretch(const HouseNumberRange& left, const HouseNumberRange& right) {
  HouseNumberInfo stretch;
  stretch.SetHouseNumberLeft(left);
  stretch.SetHouseNumberRight(right);
  return stretch;
}

StreetAddressWriter::StreetAddressWriter(const std::vector<RoadAddress>& vRoads,
                                         NumberSchemes eSchemes)
    : m_eSchemes(eSchemes) {
  // After the sampling, the count width grows until the greatest number of stretches fits: 5
  // stretches need 3 bits, and if no street has a stretch the width stays 0.
  Samples samples;
  for (const RoadAddress& road : vRoads) samples.Add(road);
  while (samples.m_nMostStretches >> m_nStretchCountBits) ++m_nStretchCountBits;
  // Made even without samples, as GroupWriter accepts an empty list. The four others are left
  // absent when nothing would use them.
  m_counts.emplace(samples.m_vCounts);
  if (!samples.m_vRangeLengths.empty()) m_rangeLengths.emplace(samples.m_vRangeLengths);
  if (!samples.m_vRightOffsets.empty()) m_rightOffsets.emplace(samples.m_vRightOffsets);
  if (!samples.m_vStreetIds.empty()) m_streetIds.emplace(samples.m_vStreetIds);
  if (!samples.m_vAreaIds.empty()) m_areaIds.emplace(samples.m_vAreaIds);
}

// Five table sizes come first, then the width of the stretch counts, then the tables in the order
// of their sizes.
Bytes StreetAddressWriter::CommonData() const {
  const Bytes tables[] = {TableOf(m_counts), TableOf(m_rangeLengths), TableOf(m_rightOffsets),
                          TableOf(m_streetIds), TableOf(m_areaIds)};
  BitWriter out;
  for (const Bytes& table : tables) out.U32(table.size());
  out.U32(m_nStretchCountBits);
  for (const Bytes& table : tables) out.Append(table);
  return out.Data();
}

BitWriter StreetAddressWriter::Record(const RoadAddress& road) const {
  BitWriter out;
  const auto writeIds = [&](const std::optional<FeatIdWriter>& writer, SideIds ids) {
    ForEachStoredId(ids, [&](FeatureId id) { writer.value().Write(out, road.m_road, id); });
  };
  const std::optional<SideKind> streetSides = StreetSidesOf(road);
  // The flag tells which ids follow, those of streets or those of areas, and the side kind always
  // belongs to the ids that follow.
  out.Flag(streetSides.has_value()).Bits(streetSides.value_or(KindOf(road.m_areaIds)), 2);
  if (!streetSides) {
    writeIds(m_areaIds, road.m_areaIds);
    return out;
  }
  // The three counts stand together before the first street, so the streets can follow without
  // marks between the lists.
  for (const auto* pList : ListsOf(road)) m_counts->Write(out, pList->size());
  ForEachStreet(road, [&](const RoadStreet& street) {
    writeIds(m_streetIds, street.m_ids);
    out.Bits(street.m_vStretches.size(), m_nStretchCountBits);
    for (const HouseNumberInfo& stretch : street.m_vStretches) WriteStretch(out, stretch);
  });
  return out;
}

void StreetAddressWriter::WriteStretch(BitWriter& out, const HouseNumberInfo& stretch) const {
  const HouseNumberRange& left = stretch.GetHouseNumberLeft();
  const HouseNumberRange& right = stretch.GetHouseNumberRight();
  const uint32_t nFormat = HouseNumberWriting::GetHouseNumberFormat(stretch);
  out.Bits(nFormat, 2);
  // The schemes are written for text and numbers alike, and for both sides even if one has no
  // numbers.
  if (m_eSchemes == NumberSchemes::kStored) {
    out.Bits(left.GetScheme(), 3).Bits(right.GetScheme(), 3);
  }
  if (nFormat == kTextNumbers) {
    for (const HouseNumberRange* pRange : {&left, &right}) {
      // Each text ends with a zero byte, in the order left from, left to, right from, right to.
      out.Text(pRange->GetFromNumber()).U8(0).Text(pRange->GetToNumber()).U8(0);
    }
    return;
  }
  const NumericStretch numbers(stretch, nFormat);
  WriteVarUInt32(out, numbers.m_nFrom);
  m_rangeLengths.value().Write(out, numbers.m_nLength);
  if (nFormat != kBothNumbers) return;
  for (const int32_t nOffset : numbers.m_anRightOffsets) m_rightOffsets.value().Write(out, nOffset);
}

}  // namespace test
