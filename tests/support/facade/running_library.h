// Starts the library on a map folder, with cold caches, and stops it again when it goes. Only one
// may live at a time.
//
// Stopping waits until every reader is back. So that neither a reader that is left lent nor a
// search without end goes unnoticed, the process is ended when the library runs for too long.
#pragma once

#include <chrono>
#include <string>

#include "facade/embedded_search.h"
#include "quilo/service/config_names.h"
#include "quilo/service/feat_type_info.h"
#include "quilo/service/service_manager.h"
#include "support/common/deadline.h"
#include "support/common/temp_dir.h"

namespace test {

inline void StopLibrary() {
  quilo::ServiceManager::GetInstance()->Clear();
  quilo::FeatTypeInfo::Forget();
}

class RunningLibrary {
 public:
  explicit RunningLibrary(const TempDir& map) {
    m_bStarted = EmbeddedSearch::GetInstance()->Initialize(map.Path(), map.Path());
  }
  ~RunningLibrary() { StopLibrary(); }
  RunningLibrary(const RunningLibrary&) = delete;
  RunningLibrary& operator=(const RunningLibrary&) = delete;

  bool HasStarted() const { return m_bStarted; }

 private:
  static constexpr std::chrono::seconds kLongestRun{120};

  const Deadline m_deadline{kLongestRun,
                            "the library ran on, with a reader left lent or a search without end"};
  bool m_bStarted = false;
};

// Settings, which are children of the configuration's root element and may be joined. Without any,
// each service has a single reader.
inline const std::string kGenerousQuotas = R"(<MaxTotalResourceCount maxRes="17"/>
    <ServiceRgc reserverdRes="2" maxRes="8"/><ServiceAC reserverdRes="2" maxRes="8"/>)";
inline const std::string kNoCaches =
    R"(<Cache fileCache="0" spatialIndexCache="0" attrQueryCache="0"/>)";
inline const std::string kSmallestCaches =
    R"(<Cache fileCache="16" spatialIndexCache="1" attrQueryCache="1"/>)";

inline void Configure(const TempDir& map, const std::string& strSettings) {
  map.WriteText(quilo::SERVICE_CONFIG_FILE_NAME,
                "<QuiloService>" + strSettings + "</QuiloService>");
}

}  // namespace test
