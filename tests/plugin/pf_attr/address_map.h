// A map of a few areas and streets, and one POI whose address may refer to them.
#pragma once

#include <gtest/gtest.h>

#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/geocode_attr/admin_area_info_parsed_impl.h"
#include "plugin/geocode_attr/admin_area_std_impl.h"
#include "support/plugin/admin_text_records.h"
#include "support/plugin/encoding_check.h"

namespace test {

// Both are Ada, with the sub-city Old Town, in the two unrelated forms of "Admin Info".
constexpr FeatureId kPlainArea(0, 0);
constexpr FeatureId kLanguageArea(1, 0);

// "Elm St" lies in kLanguageArea, and so at the index of kPlainArea.
constexpr FeatureId kElmStreet(2, 0);
constexpr FeatureId kNamelessStreet(2, 1);  // an empty name, and the area index 0x0FFFFFFF
constexpr FeatureId kBareStreet(2, 2);      // no values at all
constexpr FeatureId kPoi(3, 0);

template <class Plugin>
class AddressMap {
 public:
  explicit AddressMap(Bytes commonData) : m_commonData(std::move(commonData)) {
    Plugin plugin;
    CheckCommonData(plugin, m_commonData);
  }

  // Null when the record does not decode; otherwise it has passed CheckStoredValue. The value lasts
  // until the next record.
  const typename Plugin::ValueType* Decode(const BitWriter& record) {
    MapWriter map;
    AddAreas(map);
    AddStreets(map.AddSet({"ST"}));
    SetWriter& pois = map.AddSet({"PF"});
    const int nAddress = pois.AddAttribute(AttributeOf<Plugin>("Address", m_commonData));
    pois.Put(pois.AddFeature(BinPoint(0, 0)), nAddress, record);

    // Without caches, reading another feature overwrites the reader's last bytes.
    m_pData = std::make_unique<TestDataset>(kNoCaches);
    for (const auto create :
         {&Plugin::_instance, &VeskFeatIdImpl::_instance, &SingleNameV3Impl::_instance,
          &AdminAreaInfoParsedImpl::_instance, &AdminAreaStdImpl::_instance}) {
      m_pData->Register(create);
    }
    EXPECT_EQ(m_pData->Open(map), VESK_OK);
    VeskReader& reader = m_pData->Reader();
    if (!reader.GetAttribute<AttrValue>(kPoi, "Address")) return nullptr;
    EXPECT_EQ(CheckStoredValue(reader, kPoi, "Address"), static_cast<int>(record.BitCount()));
    return reader.GetAttribute<typename Plugin::ValueType>(kPoi, "Address");
  }

 private:
  static void AddAreas(MapWriter& map) {
    const auto add = [&](AttributeSpec attribute, const BitWriter& record) {
      SetWriter& set = map.AddSet({"AD"});
      const int nInfo = set.AddAttribute(std::move(attribute));
      set.Put(set.AddFeature(BinPoint(0, 0)), nInfo, record);
    };
    add(AttributeOf<AdminAreaInfoParsedImpl>("Admin Info"),
        AdminInfoRecord({{"USA", "OH", "ADA", "OLD TOWN"}}));
    add(AttributeOf<AdminAreaStdImpl>("Admin Info"),
        AdminAreaRecord({{"USA", "OH", "ADA", "OLD TOWN", "ENG"}, {"EU", "OH", "ADA", "", "FRE"}}));
  }

  static void AddStreets(SetWriter& set) {
    const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>("Street Name"));
    const int nArea = set.AddAttribute(AttributeOf<VeskFeatIdImpl>("Ad Id"));
    const auto add = [&](const char* szName, FeatureId areaId) {
      const uint32_t nStreet = set.AddFeature(BinPoint(0, 0));
      set.Put(nStreet, nName, BitWriter().TerminatedText(szName).TerminatedText("eng"));
      set.Put(nStreet, nArea, BitWriter().Id(areaId));
    };
    add("Elm St", kLanguageArea);
    add("", {0, 0x0FFFFFFF});
    set.AddFeature(BinPoint(0, 0));
  }

  Bytes m_commonData;
  std::unique_ptr<TestDataset> m_pData;
};

}  // namespace test
