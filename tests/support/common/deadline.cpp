#include "support/common/deadline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <vector>

namespace test {
namespace {

// A step with a pipe in it opens a file, or starts the library on a small map and asks it a few
// questions: well under a second. The rest is room for a loaded machine and an emulator.
constexpr std::chrono::seconds kPipeLimit{10};
constexpr int kExitCode = 1;

std::vector<const Deadline*> g_vAlive;
// The message of the deadline that the alarm is set for. The handler reads nothing else.
std::atomic<const std::string*> g_pRinging{nullptr};

extern "C" void Ring(int /*nSignal*/) {
  if (const std::string* pMessage = g_pRinging.load()) {
    // Nothing that the handler could do about a short write.
    [[maybe_unused]] const ssize_t nWritten =
        write(STDERR_FILENO, pMessage->data(), pMessage->size());
  }
  _exit(kExitCode);
}

void Disarm() {
  alarm(0);
  g_pRinging = nullptr;
}

void ArmForTheEarliest() {
  if (g_vAlive.empty()) return;
  const Deadline& earliest = **std::min_element(
      g_vAlive.begin(), g_vAlive.end(),
      [](const Deadline* pA, const Deadline* pB) { return pA->Due() < pB->Due(); });
  const auto left =
      std::chrono::ceil<std::chrono::seconds>(earliest.Due() - std::chrono::steady_clock::now());
  g_pRinging = &earliest.Message();
  // An alarm of 0 s would set none.
  alarm(static_cast<unsigned>(std::max<std::chrono::seconds::rep>(left.count(), 1)));
}

std::string CurrentTestName() {
  const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
  return pTest ? std::string(pTest->test_suite_name()) + '.' + pTest->name() : "the test program";
}

}  // namespace

Deadline::Deadline(std::chrono::seconds limit, const char* szWhy)
    : m_due(std::chrono::steady_clock::now() + limit),
      m_strMessage('\n' + CurrentTestName() + " did not end within " +
                   std::to_string(limit.count()) + " s: " + szWhy + '\n') {
  Disarm();
  std::signal(SIGALRM, Ring);
  g_vAlive.push_back(this);
  ArmForTheEarliest();
}

Deadline::~Deadline() {
  Disarm();
  g_vAlive.erase(std::find(g_vAlive.begin(), g_vAlive.end(), this));
  ArmForTheEarliest();
}

PipeDeadline::PipeDeadline()
    : Deadline(kPipeLimit,
               "it waited on a named pipe, as opening one for reading waits for a writer") {}

}  // namespace test
