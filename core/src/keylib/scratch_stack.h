// Scratch memory for cutting a shape: one block for the whole walk, from which each step takes
// what it needs through a view that gives it back. Used by one thread.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace KeyLib {

class ScratchBlock {
 public:
  static constexpr size_t kWordSize = 4;
  static constexpr size_t kDefaultSize = 100'000;

  // A size of 0 means the default. A block that cannot be allocated has no room.
  explicit ScratchBlock(uint64_t nBytes = 0);

 private:
  friend class Stack;

  std::unique_ptr<std::byte[]> m_pBytes;
  size_t m_nWords = 0;
  size_t m_nTakenWords = 0;
};

// What is taken through a view lies side by side and lasts as long as the view. Views of one block
// nest, and only the innermost may take anything.
class Stack {
 public:
  explicit Stack(ScratchBlock& block) : m_block(block), m_nFirstWord(block.m_nTakenWords) {}
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;
  ~Stack() { m_block.m_nTakenWords = m_nFirstWord; }

  friend void* stackAlloc(Stack& stack, size_t nBytes);

 private:
  void* TakeWords(size_t nWords);

  ScratchBlock& m_block;
  size_t m_nFirstWord;
};

// Whole words, or null when the block has too few left.
void* stackAlloc(Stack& stack, size_t nBytes);

// Does nothing: a block keeps its size, so that what lies in it never moves.
inline void stackGrow(Stack& /*stack*/) {}

// A copy of the value on the stack, or null.
template <class T>
T* stackNew(Stack& stack, const T& value) {
  static_assert(std::is_trivially_destructible_v<T> && alignof(T) == ScratchBlock::kWordSize);
  void* pRoom = stackAlloc(stack, sizeof(T));
  return pRoom != nullptr ? new (pRoom) T(value) : nullptr;
}

}  // namespace KeyLib
