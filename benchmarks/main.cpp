// ostrid-bench: measures start-up, each kind of search, threads, how long a borrower of the reader
// pool waits, and memory over a long run. The searches go through the facade, from the bytes of a
// request to those of its response.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "borrowers.h"
#include "facade/embedded_search.h"
#include "grid_towns.h"
#include "process_usage.h"
#include "quilo/service/service_ids.h"
#include "quilo/service/service_manager.h"
#include "support/common/temp_dir.h"
#include "support/map_builder/map_builder.h"
#include "workload.h"

namespace {

constexpr int kFailure = 1;
constexpr int kMisuse = 2;

constexpr int kTownsPerSide = 8;
constexpr int kManyThreads = 4;
constexpr int kSoakRequests = 1'000'000;
constexpr int kManyReaders = 4;  // as make-map writes them
constexpr int kMostCallers = 16;
constexpr int kBorrowers = 16;
constexpr auto kBorrowerHold = std::chrono::microseconds(20);
constexpr auto kBorrowingTime = std::chrono::seconds(3);

constexpr char kServiceConfigName[] = "quilo_service.xml";

// The words of the long place lines: ten times as many should take about ten times as long, not a
// hundred.
constexpr int kFewPlaceWords = 40'000;
constexpr int kManyPlaceWords = 400'000;

// The questions of each kind, and one from which place lines of any length are made.
struct Questions {
  Workload m_workload;
  std::optional<RepeatedPlace> m_repeated;
};

void Start(const std::string& strMap, const std::string& strSettings) {
  if (!EmbeddedSearch::GetInstance()->Initialize(strSettings, strMap)) {
    throw std::runtime_error("cannot open the map in " + strMap);
  }
}

void Start(const std::string& strMap) { Start(strMap, strMap); }

void Stop() { quilo::ServiceManager::GetInstance()->Clear(); }

// Restarts the library on the map with settings of its own, which give the address and the
// reverse-geocoding services each the same number of readers, and the shared pool a number of its
// own. Their folder is read before the map's.
class ReaderQuota {
 public:
  explicit ReaderQuota(std::string strMap) : m_strMap(std::move(strMap)) {}

  // Restarts with that many readers a service, and by default room in the shared pool for both,
  // unless it runs with them already. Every question is asked once afterwards, so that the caches
  // are warm.
  void Use(int nReaders, const std::vector<Question>& vQuestions) {
    Use(nReaders, 2 * nReaders, vQuestions);
  }
  void Use(int nReaders, int nPooled, const std::vector<Question>& vQuestions) {
    if (std::make_pair(nReaders, nPooled) == m_quota) return;
    // The vector-map service keeps one reader of its own.
    const std::string strTotal = std::to_string(nPooled + 1);
    const std::string strService = "reserverdRes='0' maxRes='" + std::to_string(nReaders) + "'/>";
    m_settings.WriteText(kServiceConfigName, "<QuiloService><MaxTotalResourceCount maxRes='" +
                                                 strTotal + "'/><ServiceRgc " + strService +
                                                 "<ServiceAC " + strService + "</QuiloService>");
    Stop();
    Start(m_strMap, m_settings.Path());
    m_quota = {nReaders, nPooled};
    for (const Question& question : vQuestions) question.Ask();
  }

 private:
  std::string m_strMap;
  test::TempDir m_settings;
  std::pair<int, int> m_quota;
};

void StartUp(benchmark::State& state, const std::string& strMap) {
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    Stop();
    state.ResumeTiming();
    Start(strMap);
  }
}

double Quantile(std::vector<double>& vValues, double dShare) {
  const auto it = vValues.begin() + static_cast<ptrdiff_t>(dShare * (vValues.size() - 1));
  std::nth_element(vValues.begin(), it, vValues.end());
  return *it;
}

// Every question is asked once beforehand, so the figures are those of warm caches.
void Latency(benchmark::State& state, const std::vector<Question>& vQuestions) {
  using Clock = std::chrono::steady_clock;
  const double dAnswered = std::count_if(vQuestions.begin(), vQuestions.end(),
                                         [](const Question& question) { return question.Ask(); });
  std::vector<double> vMicros;
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    vQuestions[vMicros.size() % vQuestions.size()].Ask();
    vMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.counters["answered%"] = 100 * dAnswered / vQuestions.size();
  state.counters["p50_us"] = Quantile(vMicros, 0.5);
  state.counters["p99_us"] = Quantile(vMicros, 0.99);
}

// One long question at a time, made before it is timed.
void LongPlaceLine(benchmark::State& state, const RepeatedPlace& repeated) {
  const Question question = repeated.WithWords(static_cast<size_t>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) question.Ask();
  state.SetComplexityN(state.range(0));
}

void Throughput(benchmark::State& state, const std::vector<Question>& vQuestions) {
  std::mt19937 random(state.thread_index());
  for ([[maybe_unused]] auto iteration : state) vQuestions[random() % vQuestions.size()].Ask();
  state.SetItemsProcessed(state.iterations());
}

// The first thread sets the quota before any thread starts to ask.
void Callers(benchmark::State& state, ReaderQuota* pQuota,
             const std::vector<Question>& vQuestions) {
  if (state.thread_index() == 0) pQuota->Use(static_cast<int>(state.range(0)), vQuestions);
  Throughput(state, vQuestions);
}

// Borrowers straight from the pool, without the line in front of each service: 16 of the address
// service on its one reader, or 8 of each service on two readers a service and two in the pool.
void Borrowers(benchmark::State& state, ReaderQuota* pQuota,
               const std::vector<Question>& vQuestions) {
  const bool bShared = state.range(0) == 2;
  pQuota->Use(bShared ? 2 : 1, 2, vQuestions);
  const std::vector<int> vServiceIds = bShared
                                           ? std::vector<int>{quilo::kServiceAC, quilo::kServiceRgc}
                                           : std::vector<int>{quilo::kServiceAC};
  BorrowerFigures figures;
  for ([[maybe_unused]] auto iteration : state) {
    figures = Borrow(vServiceIds, kBorrowers / static_cast<int>(vServiceIds.size()), kBorrowerHold,
                     kBorrowingTime);
  }
  const double dSeconds = std::chrono::duration<double>(kBorrowingTime).count();
  state.counters["loans_per_s"] = static_cast<double>(figures.m_nLoans) / dSeconds;
  state.counters["most_overtaken"] = static_cast<double>(figures.m_nMostOvertaken);
  state.counters["longest_wait_ms"] = figures.m_dLongestWaitMs;
}

// Reports what the library holds halfway and at the end, over what the process held before it was
// started. A leak shows as a difference between the two.
void Soak(benchmark::State& state, const std::string& strMap,
          const std::vector<Question>& vQuestions) {
  Stop();
  const ProcessUsage before = ProcessUsage::Now();
  const auto report = [&](const std::string& strWhen) {
    const ProcessUsage now = ProcessUsage::Now();
    state.counters[strWhen + "_MiB"] = now.m_dResidentMiB - before.m_dResidentMiB;
    state.counters[strWhen + "_files"] = now.m_nDescriptors - before.m_nDescriptors;
  };
  Start(strMap);
  std::mt19937 random;
  int nAsked = 0;
  for ([[maybe_unused]] auto iteration : state) {
    vQuestions[random() % vQuestions.size()].Ask();
    if (++nAsked == kSoakRequests / 2) report("half");
  }
  report("last");
}

void Run(const std::string& strMap, const Questions& questions) {
  using benchmark::RegisterBenchmark;
  std::vector<Question> vMixed;
  ReaderQuota quota(strMap);
  RegisterBenchmark("start_up", StartUp, strMap)->Unit(benchmark::kMillisecond);
  for (const auto& [strKind, vQuestions] : questions.m_workload) {
    RegisterBenchmark(strKind.c_str(), Latency, vQuestions);
    vMixed.insert(vMixed.end(), vQuestions.begin(), vQuestions.end());
  }
  if (questions.m_repeated) {
    RegisterBenchmark("long_place_line", LongPlaceLine, *questions.m_repeated)
        ->ArgName("words")
        ->Arg(kFewPlaceWords)
        ->Arg(kManyPlaceWords)
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMillisecond);
  }
  RegisterBenchmark("mixed", Throughput, vMixed)->Threads(1)->Threads(kManyThreads)->UseRealTime();
  RegisterBenchmark("callers", Callers, &quota, vMixed)
      ->ArgName("readers")
      ->Arg(1)
      ->Arg(kManyReaders)
      ->ThreadRange(1, kMostCallers)
      ->UseRealTime();
  RegisterBenchmark("borrowers", Borrowers, &quota, vMixed)
      ->ArgName("services")
      ->Arg(1)
      ->Arg(2)
      ->Iterations(1)
      ->UseRealTime();
  RegisterBenchmark("soak", Soak, strMap, vMixed)->Iterations(kSoakRequests);

  Start(strMap);
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  Stop();
}

// The source is large, and is let go before anything is measured.
Questions Prepare(const char* szSource, const std::string& strMap, bool bBuild) {
  const test::MapSource source =
      szSource ? test::ReadMapSource(szSource) : GridTowns(kTownsPerSide);
  if (bBuild) test::BuildMap(source, strMap);
  return {DrawWorkload(source), DrawRepeatedPlace(source)};
}

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (argc > 3 || std::any_of(argv + 1, argv + argc, [](char* szArg) { return *szArg == '-'; })) {
    std::cerr << "usage: ostrid-bench [SOURCE_DIR [MAP_DIR]] [--benchmark_...]\n";
    return kMisuse;
  }
  const test::TempDir scratch;
  const bool bMapGiven = argc > 2;
  const std::string strMap = bMapGiven ? argv[2] : scratch.Path();
  Run(strMap, Prepare(argc > 1 ? argv[1] : nullptr, strMap, /*bBuild=*/!bMapGiven));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "ostrid-bench: " << error.what() << '\n';
  return kFailure;
}
