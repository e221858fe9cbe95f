// A node of a Huffman tree, which owns its children, and the two orders that the tree needs.
#pragma once

#include <algorithm>
#include <boost/dynamic_bitset.hpp>
#include <cstdint>
#include <memory>
#include <optional>

// Its size is the code's length; its top bit is the one stored first.
using HuffmanCode = boost::dynamic_bitset<>;

// Orders canonical codes by length, then by value: the longer one is always the greater number.
struct BitSetComparator {
  bool operator()(const HuffmanCode& a, const HuffmanCode& b) const {
    return a.to_ulong() < b.to_ulong();
  }
};

template <class T>
struct HuffNode {
  HuffNode(const T& leafValue, uint64_t nLeafWeight, size_t nLeafNumber)
      : nWeight(nLeafWeight), nNumber(nLeafNumber), value(leafValue) {}

  HuffNode(std::unique_ptr<HuffNode> pLeft, std::unique_ptr<HuffNode> pRight)
      : nWeight(pLeft->nWeight + pRight->nWeight),
        nHeight(std::max(pLeft->nHeight, pRight->nHeight) + 1),
        leftChild(std::move(pLeft)),
        rightChild(std::move(pRight)) {}

  bool IsLeaf() const { return value.has_value(); }

  HuffmanCode code;  // leaves only
  uint64_t nWeight;
  uint32_t nHeight = 0;
  size_t nNumber = 0;  // leaves are numbered as they are made
  std::unique_ptr<HuffNode> leftChild;
  std::unique_ptr<HuffNode> rightChild;
  std::optional<T> value;
};

// Whether `a` is merged later than `b`. Ties are settled so that equal input gives equal codes.
template <class T>
struct HuffNodeComparator {
  bool operator()(const HuffNode<T>& a, const HuffNode<T>& b) const {
    if (a.nWeight != b.nWeight) return a.nWeight > b.nWeight;
    if (a.IsLeaf() != b.IsLeaf()) return a.IsLeaf();
    if (a.IsLeaf()) return *a.value < *b.value;
    if ((*this)(*a.leftChild, *b.leftChild)) return true;
    return !(*this)(*b.leftChild, *a.leftChild) && (*this)(*a.rightChild, *b.rightChild);
  }
};

// The order in which leaves receive their canonical codes.
template <class T>
struct compareByBitSizeAndWeight {
  bool operator()(const HuffNode<T>* pA, const HuffNode<T>* pB) const {
    if (pA->code.size() != pB->code.size()) return pA->code.size() < pB->code.size();
    if (pA->nWeight != pB->nWeight) return pA->nWeight > pB->nWeight;
    return pA->nNumber < pB->nNumber;
  }
};
