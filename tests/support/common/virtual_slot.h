// Where a virtual function stands in the table of its class, for tests of the interfaces whose
// layout code built apart relies on.
//
// Under the Itanium C++ ABI of g++ and clang, a pointer to a virtual member function holds the byte
// offset of its slot from the start of the table's functions, and a mark that tells it from the
// address of an ordinary function. Most targets mark it by adding 1 to the offset; ARM and some
// others keep the offset as it is and set the lowest bit of the this-adjustment instead, which one
// a target does is read off a function whose slot is known. Destructors have no member pointers: a
// class with a virtual destructor has two slots for it (the complete and the deleting destructor),
// and a test finds them as the two that none of its other functions take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <gtest/gtest.h>

#if !defined(__GNUC__)
#error "The slot of a virtual function is read as the Itanium C++ ABI lays it out"
#endif

namespace test {

namespace slot_detail {

struct Representation {
  std::uintptr_t m_nPointer;
  std::ptrdiff_t m_nAdjustment;
};

template <class Class, class Function>
Representation RepresentationOf(Function Class::*pFunction) {
  static_assert(sizeof pFunction == sizeof(Representation));
  Representation raw;
  std::memcpy(&raw, &pFunction, sizeof raw);
  return raw;
}

struct FirstInTable {
  virtual void First() = 0;
  virtual ~FirstInTable() = default;
};

}  // namespace slot_detail

// The slot of a virtual member function, counted from 0; -1 when the function is not virtual.
template <class Class, class Function>
int VirtualSlot(Function Class::*pFunction) {
  using namespace slot_detail;
  const Representation raw = RepresentationOf(pFunction);
  const bool bMarkInAdjustment = (RepresentationOf(&FirstInTable::First).m_nAdjustment & 1) != 0;
  const auto nMarked =
      bMarkInAdjustment ? static_cast<std::uintptr_t>(raw.m_nAdjustment) : raw.m_nPointer;
  if ((nMarked & 1) == 0) return -1;
  const std::uintptr_t nOffset = bMarkInAdjustment ? raw.m_nPointer : raw.m_nPointer - 1;
  return static_cast<int>(nOffset / sizeof(void*));
}

// An interface with one more function, which takes the first slot after the interface's own.
template <class Interface>
class SlotProbe : public Interface {
 public:
  virtual void PastTheEnd() = 0;
};

// A row of a slot test: the function's name, the slot that it takes and the slot that it should.
struct SlotRow {
  const char* szFunction;
  int nSlot;
  int nExpected;
};

inline void ExpectSlots(std::initializer_list<SlotRow> rows) {
  for (const SlotRow& row : rows) EXPECT_EQ(row.nSlot, row.nExpected) << row.szFunction;
}

}  // namespace test
