// The stored form of a road's street address, which all three versions share.
//
// A record starts with a flag and a SideKind. Without the flag, the ids of the areas beside the
// road follow. With it, there follow the numbers of streets with an official name, an alternative
// name and a route number, and for each street its ids, a count and that many stretches of house
// numbers. Ids are coded relative to the road's own.
#pragma once

#include <array>
#include <vector>

#include "common/admin/street_address.h"
#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "utility/codec/feat_id_decoder.h"
#include "utility/codec/group_decoder.h"

// The features to the left and to the right of a road. A side without one has the invalid id.
struct SideIds {
  FeatureId m_left;
  FeatureId m_right;
};

// How a stretch of house numbers is stored: the sides that have numeric ranges, or texts for both.
enum HouseNumberFormat : uint32_t {
  kTextNumbers = 0,
  kLeftNumbers = 1,
  kRightNumbers = 2,
  kBothNumbers = kLeftNumbers | kRightNumbers
};

// What a record holds, without anything that other features have to supply.
struct StreetAddressRecord {
  enum NameKind : size_t { kOfficialName, kAlternativeName, kRouteNumber, kNameKinds };

  // Keeps the storage.
  void Clear();
  StreetAddressEx& AddStreet(SideIds ids);

  bool m_bHasStreets = true;
  SideIds m_areaIds;  // only without streets
  std::array<uint8_t, kNameKinds> m_anCounts{};
  std::vector<SideIds> m_vStreetIds;  // ordered by kind of name
  // Beside the ids. Any further ones are spares, left by a road with more streets.
  std::vector<StreetAddressEx> m_vStreets;
};

class StreetAddressEncoding : public EncodingBase {
 public:
  enum IDCoderType { kStreetIdCoder = 0, kAdminIdCoder = 1 };

  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) final { return false; }
  int WriteCommonData(OutputStream*) final { return -1; }

  // Fills a record that is clear, or only measures when given none. Gives `in.BitsRead()`.
  int Parse(RecordCursor& in, StreetAddressRecord* pRecord) const;

  // Single codes in a buffer. Each gives the code's width, or kUncodableBits.
  size_t GetAddressNumber(const BYTE* pBuf, uint32_t nBitOffset, uint8_t& nCount) const;
  size_t GetRangeValue(const BYTE* pBuf, uint32_t nBitOffset, int& nValue, bool bRight) const;
  size_t GetFeatureID(const BYTE* pBuf, uint32_t nBitOffset, FeatureId reference, FeatureId& id,
                      IDCoderType eCoder) const;

 private:
  struct Schemes {
    VESK_HOUSE_NUMBER_SCHEME m_eLeft = kSchemeUnspecified;
    VESK_HOUSE_NUMBER_SCHEME m_eRight = kSchemeUnspecified;
  };

  // Whether each stretch names the numbering scheme of its two sides.
  virtual bool StoresSchemes() const { return false; }

  int Measure(RecordCursor& in) const final { return Parse(in, nullptr); }
  int Load(CommonDataReader& in) final;

  uint32_t ReadStreetCounts(BitCursor& in, StreetAddressRecord* pRecord) const;
  void ReadStretches(BitCursor& in, StreetAddressEx* pStreet) const;
  void ReadNumericRanges(BitCursor& in, uint32_t nFormat, Schemes schemes,
                         StreetAddressEx* pStreet) const;
  static void ReadTextRanges(BitCursor& in, Schemes schemes, StreetAddressEx* pStreet);

  CodeTable<GroupDecoder> m_counts;
  CodeTable<GroupDecoder> m_rangeLengths;
  CodeTable<GroupDecoder> m_rightOffsets;
  CodeTable<FeatIdDecoder> m_streetIds;
  CodeTable<FeatIdDecoder> m_adminIds;
  uint32_t m_nStretchCountBits = 0;
};
