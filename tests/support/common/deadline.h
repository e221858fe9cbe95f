// Ends the process, saying which test and why, when a step of a test runs for longer than it may. A
// step that would wait for ever, as opening a named pipe waits for a writer, then fails at once and
// says so, rather than at the limit of the test runner.
//
// Deadlines nest: the earliest of those alive counts, with its reason. They ring by SIGALRM, since
// under some emulators a program that starts a thread hangs, so nothing else in a test program may
// set the alarm. Made and ended on the thread that runs the test.
#pragma once

#include <chrono>
#include <string>

namespace test {

class Deadline {
 public:
  // `szWhy` says what the step is doing when the time is up.
  Deadline(std::chrono::seconds limit, const char* szWhy);
  ~Deadline();
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  std::chrono::steady_clock::time_point Due() const { return m_due; }
  // What is written when the time is up, whole.
  const std::string& Message() const { return m_strMessage; }

 private:
  std::chrono::steady_clock::time_point m_due;
  std::string m_strMessage;
};

// For a step that finds a named pipe where it expects a file.
class PipeDeadline : public Deadline {
 public:
  PipeDeadline();
};

}  // namespace test
