// Values by key, kept in the order of their last use. The cache has no budget: its owner decides
// when to evict. It holds the values as they are given, so a raw pointer stays its owner's to free.
// One thread at a time. A hit takes constant time and allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

template <class K>
struct LruKeyHash : std::hash<K> {};

// Keys are packed from several ids, so both halves must count where size_t has 32 bits.
template <>
struct LruKeyHash<uint64_t> {
  size_t operator()(uint64_t nKey) const noexcept {
    constexpr uint32_t kOddMultiplier = 0x9E3779B1;
    return static_cast<uint32_t>(nKey >> 32) * kOddMultiplier + static_cast<uint32_t>(nKey);
  }
};

template <>
struct LruKeyHash<std::pair<uint32_t, uint32_t>> {
  size_t operator()(const std::pair<uint32_t, uint32_t>& key) const noexcept {
    return LruKeyHash<uint64_t>()(uint64_t{key.first} << 32 | key.second);
  }
};

template <class K, class V>
class LruCache {
 public:
  LruCache() = default;
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;
  virtual ~LruCache() = default;

  // The stored value, which stays in place until it is removed, or null. With `bPromote` a hit
  // becomes the most recent entry.
  virtual V* find(const K& key, bool bPromote) {
    const auto itMapping = m_index.find(key);
    return itMapping == m_index.end() ? nullptr : Use(itMapping->second, bPromote);
  }

  // Adds the most recent entry. An older one of the same key can then only be popped.
  V* insert(const K& key, V value) {
    m_entries.emplace_front(key, std::move(value));
    m_index.insert_or_assign(key, m_entries.begin());
    return &m_entries.front().second;
  }

  // Removes the least recent entry, which must exist, and hands over its value.
  V pop_back() {
    const auto itLast = std::prev(m_entries.end());
    const auto itMapping = m_index.find(itLast->first);
    if (itMapping != m_index.end() && itMapping->second == itLast) m_index.erase(itMapping);
    V value = std::move(itLast->second);
    m_entries.pop_back();
    return value;
  }

  // Makes the least recent entry, which must exist, the most recent one under another key, for the
  // caller to refill. Unlike a pop and an insertion, this allocates nothing.
  V* reuse_back(const K& key) {
    const auto itLast = std::prev(m_entries.end());
    const auto itMapping = m_index.find(itLast->first);
    if (itMapping != m_index.end() && itMapping->second == itLast) {
      auto mapping = m_index.extract(itMapping);
      mapping.key() = key;
      m_index.insert(std::move(mapping));
    }
    m_index.insert_or_assign(key, itLast);
    itLast->first = key;
    return Use(itLast, true);
  }

  void clear() {
    m_index.clear();
    m_entries.clear();
  }

  bool empty() const { return m_entries.empty(); }
  size_t size() const { return m_entries.size(); }

 protected:
  using Entries = std::list<std::pair<K, V>>;

  V* Use(typename Entries::iterator itEntry, bool bPromote) {
    if (bPromote) m_entries.splice(m_entries.begin(), m_entries, itEntry);
    return &itEntry->second;
  }

  Entries m_entries;  // The most recent first.

 private:
  std::unordered_map<K, typename Entries::iterator, LruKeyHash<K>> m_index;
};

// Looks at the most recent entries before it asks the index, for callers that come back to the
// same one or two keys again and again.
template <class K, class V>
class LruCacheEx final : public LruCache<K, V> {
 public:
  explicit LruCacheEx(uint16_t nFrontScan = 2) : m_nFrontScan(nFrontScan) {}

  V* find(const K& key, bool bPromote) override {
    auto itEntry = this->m_entries.begin();
    for (uint16_t i = 0; i < m_nFrontScan && itEntry != this->m_entries.end(); ++i, ++itEntry) {
      if (itEntry->first == key) return this->Use(itEntry, bPromote);
    }
    return LruCache<K, V>::find(key, bPromote);
  }

 private:
  uint16_t m_nFrontScan;
};
