#include "common/stream/read_faults.h"

namespace {

thread_local uint32_t g_nFaults = 0;

}  // namespace

ReadFaultWatch::ReadFaultWatch() : m_nFaultsBefore(g_nFaults) {}

bool ReadFaultWatch::SawFault() const { return g_nFaults != m_nFaultsBefore; }

void ReadFaultWatch::Forget() const { g_nFaults = m_nFaultsBefore; }

void ReadFaultWatch::ReportFault() { ++g_nFaults; }
