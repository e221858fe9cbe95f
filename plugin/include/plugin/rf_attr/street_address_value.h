// What the value classes of all street-address versions share. `Area` is the form in which the
// interface gives the administrative areas of one side.
#pragma once

#include "plugin/rf_attr/house_number_writing.h"
#include "plugin/rf_attr/road_streets.h"

template <class Interface, class Area>
class StreetAddressValue : public EncodedValue<Interface>, public HouseNumberWriting {
 public:
  using STInfo = SideIds;

  void Reset() { m_streets.Reset(); }

  int GetAddressOfON(const StreetAddressEx** ppStreets) const final {
    return m_streets.GetStreets(StreetAddressRecord::kOfficialName, ppStreets);
  }
  int GetAddressOfAN(const StreetAddressEx** ppStreets) const final {
    return m_streets.GetStreets(StreetAddressRecord::kAlternativeName, ppStreets);
  }
  int GetAddressOfRN(const StreetAddressEx** ppStreets) const final {
    return m_streets.GetStreets(StreetAddressRecord::kRouteNumber, ppStreets);
  }
  int CheckAdminSide(const FeatureId& streetId) const final { return m_streets.SideOf(streetId); }

  const Area* GetAdminLeft() const final { return Fill(m_left, m_streets.GetAreaIds().m_left); }
  const Area* GetAdminRight() const final {
    const SideIds ids = m_streets.GetAreaIds();
    return Fill(ids.m_right == ids.m_left ? m_left : m_right, ids.m_right);
  }

 protected:
  StreetAddressValue(VeskReader* pReader, const StreetAddressEncoding& encoding,
                     RoadStreets::RelatedTypes eTypes)
      : EncodedValue<Interface>(pReader), m_encoding(encoding), m_streets(pReader, eTypes) {}

  RoadStreets& Streets() const { return m_streets; }

 private:
  // Kept for the next road, which most often lies in the same area.
  struct KnownArea {
    FeatureId m_id;
    Area m_area;
  };

  // False, and `area` untouched, when the feature tells of no area.
  virtual bool ReadArea(FeatureId areaId, Area& area) const = 0;

  int Decode(RecordCursor& in) final { return m_streets.Decode(m_encoding, in); }

  const Area* Fill(KnownArea& known, FeatureId areaId) const {
    if (!areaId.IsValid()) return nullptr;
    if (known.m_id != areaId && !ReadArea(areaId, known.m_area)) return nullptr;
    known.m_id = areaId;
    return &known.m_area;
  }

  const StreetAddressEncoding& m_encoding;
  mutable RoadStreets m_streets;
  mutable KnownArea m_left;
  mutable KnownArea m_right;
};
