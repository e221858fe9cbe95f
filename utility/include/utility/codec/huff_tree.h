// Builds canonical Huffman codes from weighted values. T needs copying, `==` and `<`.
//
// A tree is built by one thread and then only read, by HuffmanEncoder and HuffmanDataObject.
#pragma once

#include <cstdio>
#include <map>
#include <vector>

#include "utility/codec/huff_node.h"
#include "utility/codec/huffman_stream.h"

template <class T>
class HuffTree {
 public:
  using EncodeMap = std::map<T, HuffmanCode>;
  using DecodeMap = std::map<HuffmanCode, T, BitSetComparator>;

  // Values lighter than this get no code of their own, but share that of the catch-all value.
  void SetMinWeight(uint64_t nMinWeight) { m_nMinWeight = nMinWeight; }
  void SetCatchAll(const T& value) { m_catchAll = value; }
  const T& GetCatchAll() const { return m_catchAll; }

  // Builds the codes of (value, weight) pairs. False when one would be longer than 32 bits.
  template <class Iterator>
  bool BuildTree(Iterator first, Iterator last) {
    if (!Build(first, last)) return false;
    GenerateCodes(*m_pRoot, 0);
    StoreSortedLeaves(*m_pRoot);
    AssignSortedCode();
    BuildMaps();
    return true;
  }

  // Only shapes the tree.
  template <class Iterator>
  bool Build(Iterator first, Iterator last) {
    DestroyTree(m_pRoot);
    std::vector<NodePtr> vLeaves;
    uint64_t catchAllCount = 0;
    for (; first != last; ++first) {
      if (first->second < m_nMinWeight) {
        catchAllCount += first->second;
      } else {
        vLeaves.push_back(std::make_unique<Node>(first->first, first->second, vLeaves.size()));
      }
    }
    if (catchAllCount != 0 || vLeaves.empty()) {
      vLeaves.push_back(std::make_unique<Node>(m_catchAll, catchAllCount, vLeaves.size()));
    }
    m_pRoot = Merge(std::move(vLeaves));
    return m_pRoot != nullptr;
  }

  void Reset() {
    DestroyTree(m_pRoot);
    m_nMinWeight = 0;
  }

  const EncodeMap& GetEncodeMap() const { return m_encodeMap; }
  const DecodeMap& GetDecodeMap() const { return m_decodeMap; }

 private:
  using Node = HuffNode<T>;
  using NodePtr = std::unique_ptr<Node>;

  static NodePtr Merge(std::vector<NodePtr> vHeap) {
    const auto ranksBelow = [](const NodePtr& pA, const NodePtr& pB) {
      return HuffNodeComparator<T>()(*pA, *pB);
    };
    const auto takeFirst = [&] {
      std::pop_heap(vHeap.begin(), vHeap.end(), ranksBelow);
      NodePtr pNode = std::move(vHeap.back());
      vHeap.pop_back();
      return pNode;
    };
    std::make_heap(vHeap.begin(), vHeap.end(), ranksBelow);
    while (vHeap.size() > 1) {
      NodePtr pLeft = takeFirst();
      NodePtr pRight = takeFirst();
      vHeap.push_back(std::make_unique<Node>(std::move(pLeft), std::move(pRight)));
      if (vHeap.back()->nHeight > kMaxHuffmanCodeBits) return nullptr;
      std::push_heap(vHeap.begin(), vHeap.end(), ranksBelow);
    }
    return takeFirst();
  }

  // Gives the codes their lengths; the bits follow from those. A lone leaf gets one bit.
  static void GenerateCodes(Node& node, uint32_t nDepth) {
    if (node.IsLeaf()) {
      node.code.resize(std::max(nDepth, 1u));
      return;
    }
    GenerateCodes(*node.leftChild, nDepth + 1);
    GenerateCodes(*node.rightChild, nDepth + 1);
  }

  void StoreSortedLeaves(Node& root) {
    CollectLeaves(root);
    std::sort(m_vSortedLeaves.begin(), m_vSortedLeaves.end(), compareByBitSizeAndWeight<T>());
  }

  void CollectLeaves(Node& node) {
    if (node.IsLeaf()) {
      m_vSortedLeaves.push_back(&node);
      return;
    }
    CollectLeaves(*node.leftChild);
    CollectLeaves(*node.rightChild);
  }

  void AssignSortedCode() {
    uint64_t nNextCode = 0;
    size_t nLength = 0;
    for (Node* pLeaf : m_vSortedLeaves) {
      nNextCode <<= pLeaf->code.size() - nLength;
      nLength = pLeaf->code.size();
      pLeaf->code = HuffmanCode(nLength, static_cast<unsigned long>(nNextCode++));
    }
  }

  void BuildMaps() {
    for (const Node* pLeaf : m_vSortedLeaves) {
      m_encodeMap.emplace(*pLeaf->value, pLeaf->code);
      m_decodeMap.emplace_hint(m_decodeMap.end(), pLeaf->code, *pLeaf->value);
    }
  }

  // Takes with it all that was derived from the tree.
  void DestroyTree(NodePtr& pRoot) {
    m_vSortedLeaves.clear();
    m_encodeMap.clear();
    m_decodeMap.clear();
    pRoot.reset();
  }

  NodePtr m_pRoot;
  std::vector<Node*> m_vSortedLeaves;
  EncodeMap m_encodeMap;
  DecodeMap m_decodeMap;
  uint64_t m_nMinWeight = 0;
  T m_catchAll = {};
};

// A table of weights and the tree that is built from it.
template <class T>
class HuffmanCoder {
 public:
  void AddWeight(const T& value, uint64_t nWeight) { m_weights[value] += nWeight; }

  // Gives every value of at least `nMinWeight` a code.
  bool BuildCode(const T& catchAll, uint64_t nMinWeight = 0) {
    if (m_weights.empty()) std::printf("\n[HuffmanCoder] Build Empty Huffman Table... ");
    m_tree.SetMinWeight(nMinWeight);
    m_tree.SetCatchAll(catchAll);
    if (m_tree.BuildTree(m_weights.begin(), m_weights.end())) return true;
    std::printf("\n[HuffmanCoder] Fail to generate Huffman Tree... ");
    return false;
  }

  void Reset() {
    m_weights.clear();
    m_tree.Reset();
  }

  const HuffTree<T>& GetTree() const { return m_tree; }

 private:
  HuffTree<T> m_tree;
  std::map<T, uint64_t> m_weights;
};
