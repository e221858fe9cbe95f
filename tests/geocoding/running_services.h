// Runs both services on a map of its own for as long as it lives. Only one may live at a time.
//
//   const RunningServices services(SampleTown());
//   services.Geocoding().GetAddressCandidates(request, vResults);
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "quilo/geocoding/service_geo_coding.h"
#include "quilo/geocoding/service_rgc.h"
#include "quilo/service/config_names.h"
#include "quilo/service/service_manager.h"
#include "support/common/temp_dir.h"
#include "support/map_builder/map_builder.h"

namespace test {

inline MapSource SampleTown() { return ReadMapSource(SampleTownFolder()); }

class RunningServices {
 public:
  // Writes a whole database into a folder.
  using WriteMap = std::function<void(const TempDir&)>;

  // The settings are the children of the configuration's root element. Without any, each service
  // has a single reader. Throws when a service does not start.
  explicit RunningServices(const WriteMap& writeMap, const std::string& strSettings = "") {
    writeMap(m_folder);
    m_folder.WriteText(quilo::SERVICE_CONFIG_FILE_NAME,
                       "<QuiloService>" + strSettings + "</QuiloService>");
    const char* szFolder = m_folder.Path().c_str();
    if (!Geocoding().Initialize(szFolder, szFolder) || !Rgc().Initialize()) {
      Stop();
      throw std::runtime_error("the services did not start");
    }
  }

  explicit RunningServices(const MapSource& source, MapForm eForm = MapForm::kCompact,
                           const std::string& strSettings = "")
      : RunningServices([&](const TempDir& folder) { BuildMap(source, folder.Path(), {eForm}); },
                        strSettings) {}

  ~RunningServices() { Stop(); }

  quilo::ServiceGeoCoding& Geocoding() const { return *quilo::ServiceGeoCoding::GetInstance(); }
  quilo::ServiceRgc& Rgc() const { return *quilo::ServiceRgc::GetInstance(); }

 private:
  static void Stop() { quilo::ServiceManager::GetInstance()->Clear(); }

  TempDir m_folder;
};

}  // namespace test
