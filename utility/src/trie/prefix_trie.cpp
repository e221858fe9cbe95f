/*
 * Keeps weighted words in a trie whose nodes lie in one vector and are linked by index to a first
 * child and a next sibling. AddWord keeps siblings in symbol order and updates counts and weights
 * along the word's path. The lookups add up the counts they pass, which numbers the words from 1
 * in sorted order, so a new word can shift the ids of others. BuildPrefix and BuildPrefixEx use
 * the weights to fill another trie with prefixes.
 */
#include "utility/trie/prefix_trie.h"

namespace {

constexpr uint32_t kRoot = 0;
constexpr uint32_t kNone = PrefixTrieNode::kNone;

// A depth-first walk over the nodes below the root. enter(node, path) says whether to visit the
// node's children; if so, leave(node, path) follows them. The path ends with the node's symbol.
// It does not recurse, because a word may be longer than the stack is deep.
template <class Enter, class Leave>
void WalkNodes(const std::vector<PrefixTrieNode>& vNodes, Enter enter, Leave leave) {
  std::vector<uint32_t> vEntered;
  std::string strPath;
  uint32_t nNode = vNodes[kRoot].nFirstChild;
  while (nNode != kNone || !vEntered.empty()) {
    if (nNode == kNone) {
      nNode = vEntered.back();
      vEntered.pop_back();
      leave(vNodes[nNode], strPath);
    } else {
      strPath += static_cast<char>(vNodes[nNode].nSymbol);
      if (enter(vNodes[nNode], strPath)) {
        // The path keeps this node's symbol while its children are visited; it is dropped below,
        // once the node has been left or refused.
        vEntered.push_back(nNode);
        nNode = vNodes[nNode].nFirstChild;
        continue;
      }
    }
    strPath.pop_back();
    nNode = vNodes[nNode].nNextSibling;
  }
}

void AddPrefix(PrefixTrie& prefixes, const std::string& strPrefix, uint32_t nWeight) {
  prefixes.AddWord(strPrefix.data(), static_cast<uint32_t>(strPrefix.size()), nWeight);
}

// Weight that has been gathered and not yet given to a prefix.
class PendingWeight {
 public:
  PendingWeight(PrefixTrie& prefixes, uint32_t nThreshold)
      : m_prefixes(prefixes), m_nThreshold(nThreshold) {}

  // Weight gathered from several nodes goes to the prefix of the last one, which is copied because
  // the walk goes on changing its path.
  void Gather(const std::string& strPrefix, uint32_t nWeight) {
    m_strPrefix = strPrefix;
    m_nWeight += nWeight;
    if (m_nWeight >= m_nThreshold) Emit();
  }

  void Flush() {
    if (m_nWeight > 0) Emit();
  }

 private:
  void Emit() {
    AddPrefix(m_prefixes, m_strPrefix, m_nWeight);
    m_nWeight = 0;
  }

  PrefixTrie& m_prefixes;
  const uint32_t m_nThreshold;
  std::string m_strPrefix;  // of the node that contributed last
  uint32_t m_nWeight = 0;
};

}  // namespace

// A repeated word raises the weights but not the counts: in an empty trie, "AB" added twice with
// weight 2 leaves count 1 and weight 4 along its path. Refusing the empty word keeps the root from
// ending one.
bool PrefixTrie::AddWord(const char* pWord, uint32_t nLength, uint32_t nWeight) {
  if (!pWord || nLength == 0) return false;

  std::vector<uint32_t> vPath = {kRoot};
  vPath.reserve(size_t{nLength} + 1);
  for (const char c : std::string_view(pWord, nLength)) {
    vPath.push_back(FindOrAddChild(vPath.back(), static_cast<uint8_t>(c)));
  }

  // The reference is taken only now because FindOrAddChild can move the nodes, which is also why
  // the path holds indices. The loop tests bEnd for each node, so it is set afterwards.
  PrefixTrieNode& last = m_vNodes[vPath.back()];
  for (const uint32_t nNode : vPath) {
    if (!last.bEnd) ++m_vNodes[nNode].nWordCount;
    m_vNodes[nNode].nTotalWeight += nWeight;
  }
  last.bEnd = true;
  last.nOwnWeight += nWeight;
  return true;
}

uint32_t PrefixTrie::FindOrAddChild(uint32_t nParent, uint8_t nSymbol) {
  uint32_t* pLink = &m_vNodes[nParent].nFirstChild;
  while (*pLink != kNone && m_vNodes[*pLink].nSymbol < nSymbol) {
    pLink = &m_vNodes[*pLink].nNextSibling;
  }
  if (*pLink != kNone && m_vNodes[*pLink].nSymbol == nSymbol) return *pLink;

  PrefixTrieNode child;
  child.nSymbol = nSymbol;
  child.nNextSibling = *pLink;
  // The link is written before push_back, which may move the nodes and leave pLink dangling.
  const auto nChild = static_cast<uint32_t>(m_vNodes.size());
  *pLink = nChild;
  m_vNodes.push_back(child);
  return nChild;
}

// The root stays because other methods index it without a check.
void PrefixTrie::Clean() { m_vNodes.assign(1, PrefixTrieNode()); }

std::unique_ptr<BaseTrieEntry> PrefixTrie::GetEntry() const { return Root().Clone(); }

// The first child whose symbol is not below nSymbol, or null; counts the words passed.
const PrefixTrieNode* PrefixTrie::FindChildFrom(const PrefixTrieNode& parent, uint8_t nSymbol,
                                                uint32_t& nWordsMet) const {
  for (uint32_t nNode = parent.nFirstChild; nNode != kNone; nNode = m_vNodes[nNode].nNextSibling) {
    if (m_vNodes[nNode].nSymbol >= nSymbol) return &m_vNodes[nNode];
    nWordsMet += m_vNodes[nNode].nWordCount;
  }
  return nullptr;
}

// Appends the ids of the words that start with the key or, if the key is no word itself, first the
// longest word that starts the key. With A, AB, ABC and B as 1 to 4, "AB" gives 2 and 3, and "ABD"
// gives 2.
void PrefixTrie::GetMatchable(const char* pKey, uint32_t nLength,
                              std::vector<uint32_t>& vIds) const {
  const PrefixTrieNode* pNode = &m_vNodes[kRoot];
  uint32_t nWordsMet = 0;
  uint32_t nShorterWord = 0;
  for (uint32_t i = 0; i < nLength && pNode; ++i) {
    if (pNode->bEnd) nShorterWord = ++nWordsMet;
    const auto nSymbol = static_cast<uint8_t>(pKey[i]);
    pNode = FindChildFrom(*pNode, nSymbol, nWordsMet);
    if (pNode && pNode->nSymbol != nSymbol) pNode = nullptr;
  }

  const bool bKeyIsWord = pNode && pNode->bEnd;
  if (nShorterWord != 0 && !bKeyIsWord) vIds.push_back(nShorterWord);
  if (pNode) MatchRange{nWordsMet + 1, nWordsMet + pNode->nWordCount}.AppendTo(vIds);
}

// Replaces vIds. A fully matched key gives the words that start with it; otherwise the node where
// the descent stopped counts if it ends a word. With A, AB, ABC and B as 1 to 4, "ABCX" stops at
// the leaf ABC and gives 3, while "ABD" finds no sibling from D on and gives nothing.
void PrefixTrie::GetMatchableEx(const char* pKey, uint32_t nLength,
                                std::vector<uint32_t>& vIds) const {
  vIds.clear();
  const PrefixTrieNode* pNode = &m_vNodes[kRoot];
  uint32_t nWordsMet = 0;
  uint32_t nMatched = 0;
  for (; nMatched < nLength && pNode->nFirstChild != kNone; ++nMatched) {
    if (pNode->bEnd) ++nWordsMet;
    const auto nSymbol = static_cast<uint8_t>(pKey[nMatched]);
    pNode = FindChildFrom(*pNode, nSymbol, nWordsMet);
    if (!pNode) return;
    if (pNode->nSymbol != nSymbol) break;
  }

  if (nMatched == nLength) {
    MatchRange{nWordsMet + 1, nWordsMet + pNode->nWordCount}.AppendTo(vIds);
  } else if (pNode->bEnd) {
    vIds.push_back(nWordsMet + 1);
  }
}

void PrefixTrie::GetWordList(std::set<std::string>& words) const {
  words.clear();
  const auto enter = [&](const PrefixTrieNode& node, const std::string& strPath) {
    // The walk yields the words in ascending order, so end() is the exact hint and spares a search
    // of the set.
    if (node.bEnd) words.insert(words.end(), strPath);
    return true;
  };
  WalkNodes(m_vNodes, enter, [](const PrefixTrieNode&, const std::string&) {});
}

bool PrefixTrie::BuildPrefix(PrefixTrie& prefixes, uint32_t nParts) const {
  if (nParts <= 1) return false;
  const uint32_t nTotal = m_vNodes[kRoot].nTotalWeight;
  // Rounds up without a sum that could overflow: a total of 10 in 3 parts gives 4.
  const uint32_t nThreshold = nTotal / nParts + (nTotal % nParts != 0 ? 1 : 0);

  // For the root and each node of the path, the weight that prefixes below it have taken.
  std::vector<uint32_t> vTaken = {0};
  const auto enter = [&](const PrefixTrieNode& node, const std::string&) {
    if (node.nTotalWeight < nThreshold) return false;
    vTaken.push_back(0);
    return true;
  };
  // Runs after the node's children, so nTaken is complete. With threshold 4, let A weigh 9 and its
  // children AB 5 and AC 2. AB becomes a prefix of weight 5, AC is too light to be entered, and A
  // becomes one with the remaining 9 - 5 = 4.
  const auto leave = [&](const PrefixTrieNode& node, const std::string& strPath) {
    uint32_t nTaken = vTaken.back();
    vTaken.pop_back();
    if (node.nTotalWeight - nTaken >= nThreshold) {
      AddPrefix(prefixes, strPath, node.nTotalWeight - nTaken);
      nTaken = node.nTotalWeight;
    }
    vTaken.back() += nTaken;
  };
  WalkNodes(m_vNodes, enter, leave);
  return true;
}

// Joins neighbouring light nodes until they reach the threshold. With threshold 5, leaves A, B and
// C weighing 2, 2 and 3 become prefix C of weight 7. A heavy node after a light one, or the end of
// the parent's children, closes a group early. The other trie must not be this one, since Clean
// empties it.
bool PrefixTrie::BuildPrefixEx(PrefixTrie& prefixes, uint32_t nThreshold) const {
  prefixes.Clean();
  PendingWeight pending(prefixes, nThreshold);
  bool bAfterLightNode = false;
  const auto enter = [&](const PrefixTrieNode& node, const std::string& strPath) {
    const bool bHeavy = node.nTotalWeight >= nThreshold;
    // The weight of a word on the path is carried down to the next prefix below it.
    if (bHeavy && bAfterLightNode) pending.Flush();
    bAfterLightNode = !bHeavy;
    pending.Gather(strPath, bHeavy ? node.nOwnWeight : node.nTotalWeight);
    return bHeavy;
  };
  WalkNodes(m_vNodes, enter, [&](const PrefixTrieNode&, const std::string&) { pending.Flush(); });
  // Light nodes at the end of the top level have no parent to leave, so their weight is given out
  // here.
  pending.Flush();
  return true;
}
