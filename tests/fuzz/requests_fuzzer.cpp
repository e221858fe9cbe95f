// Requests to the facade, on the sample town. An input is tried as each of the two messages, and as
// the lines of a search: the street, the place and the location.
#include <sstream>

#include "fuzzer.h"
#include "support/common/fuzz_seeds.h"
#include "support/common/temp_dir.h"
#include "support/facade/questions.h"
#include "support/map_builder/map_builder.h"

namespace {

struct SampleTown {
  SampleTown() {
    test::BuildMap(test::ReadMapSource(test::SampleTownFolder()), m_map.Path());
    if (!EmbeddedSearch::GetInstance()->Initialize(m_map.Path(), m_map.Path())) std::abort();
  }

  test::TempDir m_map;
};

template <class Request>
void AskAs(const test::Bytes& input) {
  Request request;
  if (request.ParsePartialFromArray(input.data(), static_cast<int>(input.size()))) {
    test::Ask(test::Question{"", request});
  }
}

void AskLines(const test::Bytes& input) {
  std::istringstream lines({input.begin(), input.end()});
  std::string strStreet, strPlace, strLocation;
  for (std::string* pLine : {&strStreet, &strPlace, &strLocation}) std::getline(lines, *pLine);
  for (test::Question question :
       {test::AddressQuestion(strStreet, strPlace, {}), test::CityQuestion(strPlace, {})}) {
    std::visit([&](auto& request) { request.set_current_location(strLocation); },
               question.m_request);
    test::Ask(question);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const test::Question& question : test::TourOfSampleTown()) {
    const auto serialize = [](const auto& request) { return request.SerializePartialAsString(); };
    test::KeepSeed("requests", test::ToBytes(std::visit(serialize, question.m_request)));
  }
  for (const char* szLines : {"150 Main St\nElmford, OR 97991 USA\n45.9,-119.5",
                              "N Ferry Rd and 3rd Ave\n\n45.9,-119.5", "\nelm\n46,-120"}) {
    test::KeepSeed("requests", test::ToBytes(szLines));
  }
  return 0;
}

void fuzz::Fuzz(const test::Bytes& input) {
  static const SampleTown town;
  AskAs<proto::EntitySearchRequest>(input);
  AskAs<proto::EntitySuggestionsRequest>(input);
  AskLines(input);
}
