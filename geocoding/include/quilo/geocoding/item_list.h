// Two small aids for the lists that the searchers read and hand out.
#pragma once

#include <utility>
#include <vector>

// The items of an array that an attribute value hands out.
template <class Item>
struct ItemList {
  const Item* begin() const { return m_pItems; }
  const Item* end() const { return m_pItems + m_nCount; }
  bool empty() const { return m_nCount == 0; }

  const Item* m_pItems = nullptr;
  int m_nCount = 0;
};

// Empties a set onto the end of a list, in order.
template <class Set>
void MoveToList(Set& items, std::vector<typename Set::value_type>& vList) {
  vList.reserve(vList.size() + items.size());
  while (!items.empty()) vList.push_back(std::move(items.extract(items.begin()).value()));
}
