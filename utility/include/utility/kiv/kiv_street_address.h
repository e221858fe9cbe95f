// The Kiv records of the streets that a road belongs to and their house numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/admin/house_number.h"
#include "common/base/feature_id.h"
#include "utility/kiv/kiv_feature_ids.h"
#include "utility/kiv/kiv_object.h"

// The left and right street ids, the street type, then the left and right range of each stretch:
// "7,1,2;3;100,198,101,199;200,298,,". The numbering scheme is not part of the text.
class KivStreetAddress : public KivObject {
 public:
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint8_t GetSTType() const { return m_nStreetType; }
  void SetSTType(uint8_t nStreetType) { m_nStreetType = nStreetType; }
  const KivDoubleFeatureIds& GetStID() const { return m_streetIds; }
  // Replaces the pair.
  void AddSTID(const KivDoubleFeatureIds& streetIds) { m_streetIds = streetIds; }

  uint32_t GetHouseNumberCnt() const { return static_cast<uint32_t>(m_vHouseNumbers.size()); }
  // Null beyond the list.
  const HouseNumberInfo* GetHouseNumber(uint32_t nIndex) const;
  void AddHouseNumber(const HouseNumberInfo& info) { m_vHouseNumbers.push_back(info); }

 private:
  uint8_t m_nStreetType = 0;
  KivDoubleFeatureIds m_streetIds;
  std::vector<HouseNumberInfo> m_vHouseNumbers;
};

// A road with its streets, "5,77|1|7,1,2;3^7,4,4;1", or one without streets with its left and right
// administrative area, "5,77|0|2,8,9".
class KivMultiStreetAddress : public KivObject {
 public:
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  FeatureId GetRDId() const { return m_roadId.ToFeatureId(); }
  void SetRDId(const FeatureId& id) { m_roadId = KivFeatureId(id); }
  // Makes this the record of a road without streets, whatever is added later.
  void SetADId(const FeatureId ids[2]);

  uint32_t GetStreetAddressCnt() const { return static_cast<uint32_t>(m_vStreets.size()); }
  // Null beyond the list.
  const KivStreetAddress* GetStreetAddress(uint32_t nIndex) const;
  void AddStreetAddress(const KivStreetAddress& street) { m_vStreets.push_back(street); }

 private:
  KivFeatureId m_roadId;
  bool m_bHasStreets = true;
  KivDoubleFeatureIds m_adminIds;
  std::vector<KivStreetAddress> m_vStreets;
};
