// Tells whether a file let this thread down: it did not open or read, or is no longer what it was.
//
// To the code that decodes and searches, such a read looks like something that is not in the map,
// and it goes on without. Whoever keeps or hands out the outcome watches for that:
//
//   const ReadFaultWatch watch;
//   Result result = Search();
//   if (watch.SawFault()) return {};
//
// Stored bytes that make no sense are no such fault, since they are the same every time.
#pragma once

#include <cstdint>

// Belongs to the thread that made it. Watches may nest.
class ReadFaultWatch {
 public:
  ReadFaultWatch();

  bool SawFault() const;
  // Takes back the faults reported since this watch was made, so that the watches made before it
  // do not see them: they were another caller's. Only while no watch made after it is alive.
  void Forget() const;

  // Tells the watches of this thread.
  static void ReportFault();

 private:
  uint32_t m_nFaultsBefore;
};
