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
  while (!m_bDamaged && ++next.nSteps <= kMaxSteps) {
    nPosition = LeaveFinishedRuns(next, nPosition);
    if (!m_trie.GetEntryUseTrieIndex(nPosition, next.entry)) return false;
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
  m_bDamaged = true;
  return false;
}

// What lies beyond the end of a run lies as far behind its pointer.
uint32_t LzNavigator::LeaveFinishedRuns(Node& node, uint32_t nPosition) const {
  while (node.nRun != kNoRun && nPosition >= m_vRuns[node.nRun].nEnd) {
    const Run& run = m_vRuns[node.nRun];
    nPosition = run.nResumePosition + (nPosition - run.nEnd);
    node.nRun = run.nOuterRun;
  }
  return nPosition;
}

void LzNavigator::DealTwoWayPointer(Node& pointer, uint32_t nPosition) {
  if (m_vRuns.empty()) m_vRuns.reserve(kUsualRunCount);
  m_vRuns.push_back({pointer.entry.nAddress + pointer.entry.nSymbol, nPosition + 1, pointer.nRun});
  pointer.nRun = static_cast<uint32_t>(m_vRuns.size() - 1);
}
