#include "facade/embedded_search.h"

#include "common/stream/read_faults.h"
#include "facade/embedded_search_impl.h"
#include "quilo/geocoding/service_geo_coding.h"
#include "quilo/geocoding/service_rgc.h"
#include "quilo/service/feat_type_info.h"
#include "quilo/service/service_manager.h"

namespace {

// A search that could not read all that it needed goes on with the rest, and may name a wrong
// place.
template <class Search>
auto UnlessReadingFails(Search search) {
  const ReadFaultWatch watch;
  auto pResponse = search();
  if (watch.SawFault()) pResponse.reset();
  return pResponse;
}

}  // namespace

EmbeddedSearch EmbeddedSearch::g_instance;

EmbeddedSearch::EmbeddedSearch() : m_pImpl(std::make_unique<EmbeddedSearchImpl>()) {}

EmbeddedSearch* EmbeddedSearch::GetInstance() { return &g_instance; }

bool EmbeddedSearch::Initialize(const std::string& strConfigDir, const std::string& strDataDir) {
  const ReadFaultWatch watch;
  // The geocoding service comes first, because it starts the service manager.
  if (quilo::ServiceGeoCoding::GetInstance()->Initialize(strConfigDir.c_str(),
                                                         strDataDir.c_str()) &&
      quilo::ServiceRgc::GetInstance()->Initialize() && !watch.SawFault()) {
    return true;
  }
  // Otherwise the next attempt would go on with this one's data.
  quilo::ServiceManager::GetInstance()->Clear();
  quilo::FeatTypeInfo::Forget();
  return false;
}

std::unique_ptr<proto::EntitySearchResponse> EmbeddedSearch::Search(
    const proto::EntitySearchRequest& request) {
  return UnlessReadingFails([&] { return m_pImpl->Search(request); });
}

std::unique_ptr<proto::EntitySuggestionsResponse> EmbeddedSearch::Suggestion(
    const proto::EntitySuggestionsRequest& request) {
  return UnlessReadingFails([&] { return m_pImpl->Suggestion(request); });
}

int EmbeddedSearch::GetDataFormatVersion() const {
  return quilo::ServiceManager::GetDataFormatVersion();
}
