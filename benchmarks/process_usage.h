// What this process holds of the system, as Linux reports it.
#pragma once

struct ProcessUsage {
  // Memory that was freed is first given back to the system, so that it does not count.
  static ProcessUsage Now();

  double m_dResidentMiB = 0;
  int m_nDescriptors = 0;
};
