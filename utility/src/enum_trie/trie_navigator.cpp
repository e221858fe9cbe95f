#include "trie_navigator.h"

namespace {

using LzNavigator = TrieNavigator<BinEnumLzTrie>;

// Far more than the way to any real string takes. A longer one is a cycle of pointers.
constexpr uint32_t kMaxSteps = 1 << 14;
constexpr size_t kUsualRunCount = 16;

}  // namespace

bool LzNavigator::ToChild(Node& node) {
  if (!node.entry.bContinuation) return false;
  if (!MoveTo(node, node.nNextPosition, node.entry.bEndOfWord)) m_bDamaged = true;
  return !m_bDamaged;
}

bool LzNavigator::ToSibling(Node& node) {
  return node.entry.nAddress != 0 &&
         MoveTo(node, node.nNextPosition - 1 + node.entry.nAddress, node.StoredWordCount());
}

bool LzNavigator::MoveTo(Node& node, uint32_t nPosition, uint32_t nIdsPassed) {
  Node next = node;
  while (TakeStep(next) && LeaveFinishedRuns(next, nPosition) &&
         m_trie.GetEntryUseTrieIndex(nPosition, next.entry)) {
    if (!next.entry.IsPointer()) {
      next.nNextPosition = nPosition + 1;
      next.nIdsBefore += nIdsPassed;
      node = next;
      return true;
    }
    if (next.entry.nSymbol == 0) {
      next.nRun = kNoRun;
    } else {
      DealTwoWayPointer(next, nPosition);
    }
    nPosition = next.entry.nAddress;
  }
  // The node keeps its own count, but the lookup has paid for the way all the same.
  m_nFailedSteps += next.nSteps - node.nSteps;
  if (m_nFailedSteps > kMaxSteps) m_bDamaged = true;
  return false;
}

bool LzNavigator::TakeStep(Node& node) {
  if (m_bDamaged || node.nSteps == kMaxSteps) {
    m_bDamaged = true;
    return false;
  }
  ++node.nSteps;
  return true;
}

// What lies beyond the end of a run lies as far behind its pointer.
bool LzNavigator::LeaveFinishedRuns(Node& node, uint32_t& nPosition) {
  while (node.nRun != kNoRun && nPosition >= m_vRuns[node.nRun].nEnd) {
    if (!TakeStep(node)) return false;
    const Run& run = m_vRuns[node.nRun];
    nPosition = run.nResumePosition + (nPosition - run.nEnd);
    node.nRun = run.nOuterRun;
  }
  return true;
}

void LzNavigator::DealTwoWayPointer(Node& pointer, uint32_t nPosition) {
  if (m_vRuns.empty()) m_vRuns.reserve(kUsualRunCount);
  m_vRuns.push_back({pointer.entry.nAddress + pointer.entry.nSymbol, nPosition + 1, pointer.nRun});
  pointer.nRun = static_cast<uint32_t>(m_vRuns.size() - 1);
}
