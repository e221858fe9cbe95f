// What a reader's reverse searches have worked out, by road or by directed road. Positions come in
// tracks, so most of the roads near one were near the last.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/reader/reader_memo.h"

class VeskReader;

template <class Key, class Value, size_t kMaxCount>
class RoadMemo final : public ReaderMemo {
 public:
  explicit RoadMemo(VeskReader&) {}

  // Calls `read` for a value that is not held, and forgets all others when it is full. The value
  // lasts until the next call.
  template <class Read>
  const Value& Get(Key key, Read read) {
    if (const auto it = m_values.find(key); it != m_values.end()) return it->second;
    if (m_values.size() == kMaxCount) m_values.clear();
    return m_values.emplace(key, read()).first->second;
  }

  void Forget(Key key) { m_values.erase(key); }

 private:
  std::unordered_map<Key, Value> m_values;
};
