// Threads that borrow readers straight from the pool, as a C++ caller of the services does, each
// holding its reader for a moment. They show how fairly the pool lends when it has fewer readers
// than borrowers.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

struct BorrowerFigures {
  int64_t m_nLoans = 0;
  // The most loans that went to others while one borrower waited for its own.
  int64_t m_nMostOvertaken = 0;
  double m_dLongestWaitMs = 0;
};

// Runs that many threads for each service id until the time is up. The library must be started.
BorrowerFigures Borrow(const std::vector<int>& vServiceIds, int nThreadsEach,
                       std::chrono::microseconds hold, std::chrono::milliseconds duration);
