// The reverse-geocoding service: what lies at a position. It answers with the codes of
// result_codes.h, and leaves its output alone unless it succeeds.
//
// Once Initialize has returned, any number of threads may call it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/geometry/lat_lon.h"
#include "quilo/geocoding/result_codes.h"
#include "quilo/geocoding/rgc_address.h"
#include "quilo/geocoding/service_object.h"

namespace quilo {

class RgcProxy;

class ServiceRgc : public ServiceObject {
 public:
  static constexpr double kNoHeading = -999.0;

  static ServiceRgc* GetInstance() { return &g_ServiceRgc; }

  ServiceRgc();
  ~ServiceRgc() override;

  using ServiceObject::Initialize;
  // Takes the settings from the service manager, which has been started. Always true.
  virtual bool Initialize();

  // The named streets around a position, the nearest first. A heading strictly between 0 and 360
  // degrees may choose the side on which a cross street is sought. The other number is not used.
  int Process(const BaseIntLatLon& position, double dHeading, double,
              std::vector<RgcAddress>& vAddresses) const;
  // Only the nearest street.
  int Process(const BaseIntLatLon& position, double dHeading, double,
              BaseStreetAddress& address) const;
  int Process(const BaseIntLatLon& position, BaseStreetAddress& address) const;

  // The two-letter abbreviation of the US state that contains the position.
  int getStateName(const BaseIntLatLon& position, std::string& strState) const;

 private:
  template <class Lookup>
  int WithEngine(Lookup lookup) const;

  static ServiceRgc g_ServiceRgc;

  // Holds the settings. Each call works on an engine of its own.
  std::unique_ptr<RgcProxy> m_pRgcProxy;
};

}  // namespace quilo
