/*
 * Answers reverse lookups by running each on an engine of its own. Initialize builds one proxy
 * from the configuration, and WithEngine uses it only for its settings: it makes a new engine with
 * them, lends that a reader and passes it to the lookup. The roads a search returns belong to the
 * engine, so their contents are moved to the caller's addresses before the engine goes. Until
 * Initialize has made the proxy, lookups return kNoReader.
 */
#include "quilo/geocoding/service_rgc.h"

#include <utility>

#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rgc_proxy.h"
#include "quilo/service/reader_guard.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// Takes the strings out of the road, so each road can be used only once. The cross street stays
// behind for the caller to take.
void MoveInto(BaseStreetAddress& address, VeskRevGCData& road) {
  address.m_nLat = TruncateToInt32(road.m_ptNearest.m_dLat * BaseIntLatLon::kUnitsPerDegree);
  address.m_nLon = TruncateToInt32(road.m_ptNearest.m_dLon * BaseIntLatLon::kUnitsPerDegree);
  address.m_strHouseNumber = std::move(road.m_strHouseNumber);
  address.m_strStreet = std::move(road.m_strStreetName);
  address.m_strCity = std::move(road.m_strCity);
  address.m_strState = std::move(road.m_strState);
  address.m_strCountry = std::move(road.m_strCountry);
}

// Succeeds only with some road, though the settings may allow none.
int FindNamedRoads(RgcProxy& engine, const BaseIntLatLon& position, double dHeading,
                   std::vector<VeskRevGCData*>& vRoads) {
  const int nResult =
      engine.GetAddress(ToDegrees(position), vRoads, dHeading, /*bSkipUnnamed=*/true);
  // With a limit of 0 records, GetAddress prunes all that it found and still reports success.
  // Turning that into kNothingFound is what lets a caller take the front road.
  return nResult == kSuccess && vRoads.empty() ? kNothingFound : nResult;
}

}  // namespace

ServiceRgc ServiceRgc::g_ServiceRgc;

ServiceRgc::ServiceRgc() : ServiceObject(kServiceRgc) {}

ServiceRgc::~ServiceRgc() = default;

bool ServiceRgc::Initialize() {
  VeskConfigHandle config;
  ServiceManager::GetInstance()->GetConfigHandle(m_nServiceId, config);
  RgcProxy* pProxy = nullptr;
  const bool bCreated = RgcProxy::Initialize(config, &pProxy);
  // Takes ownership of the proxy that RgcProxy::Initialize allocated.
  m_pRgcProxy.reset(pProxy);
  return bCreated;
}

// Runs a lookup on a new engine with a borrowed reader.
template <class Lookup>
int ServiceRgc::WithEngine(Lookup lookup) const {
  if (!m_pRgcProxy) return kNoReader;
  // Declared before the engine and so destroyed after it, which keeps the reader borrowed for as
  // long as the engine lives.
  const ReaderGuard guard(m_nServiceId);
  RgcProxy engine = m_pRgcProxy->WithSameSettings();
  return engine.UpdateVeskReader(guard.m_pReader) ? lookup(engine) : kNoReader;
}

int ServiceRgc::Process(const BaseIntLatLon& position, double dHeading, double,
                        std::vector<RgcAddress>& vAddresses) const {
  return WithEngine([&](RgcProxy& engine) {
    std::vector<VeskRevGCData*> vRoads;
    const int nResult = FindNamedRoads(engine, position, dHeading, vRoads);
    if (nResult != kSuccess) return nResult;
    // Reached only on success, so a failed lookup leaves the caller's vector as it was.
    vAddresses.resize(vRoads.size());
    for (size_t i = 0; i < vRoads.size(); ++i) {
      MoveInto(vAddresses[i], *vRoads[i]);
      vAddresses[i].m_strCrossStreet = std::move(vRoads[i]->m_strCrossStreet);
    }
    return kSuccess;
  });
}

int ServiceRgc::Process(const BaseIntLatLon& position, double dHeading, double,
                        BaseStreetAddress& address) const {
  return WithEngine([&](RgcProxy& engine) {
    std::vector<VeskRevGCData*> vRoads;
    const int nResult = FindNamedRoads(engine, position, dHeading, vRoads);
    // The roads come sorted by distance, so the front one is the nearest.
    if (nResult == kSuccess) MoveInto(address, *vRoads.front());
    return nResult;
  });
}

int ServiceRgc::Process(const BaseIntLatLon& position, BaseStreetAddress& address) const {
  return Process(position, kNoHeading, 0.0, address);
}

int ServiceRgc::getStateName(const BaseIntLatLon& position, std::string& strState) const {
  return WithEngine([&](RgcProxy& engine) { return engine.getStateName(position, strState); });
}

}  // namespace quilo
