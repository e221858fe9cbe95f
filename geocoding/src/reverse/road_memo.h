// What a reader's reverse searches have worked out, by road or by directed road. Positions come in
// tracks, so most of the roads near one were near the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/file/vesk_file_manager.h"
#include "engine/reader/reader_memo.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

template <class Key, class Value, size_t kMaxCount>
class RoadMemo final : public ReaderMemo {
 public:
  explicit RoadMemo(VeskReader& reader) : m_files(reader.Impl().GetFileManager()) {}

  // Calls `read` for a value that is not held, and forgets all others when it is full. The value
  // lasts until the next call.
  template <class Read>
  const Value& Get(Key key, Read read) {
    ForgetIfStale();
    if (const auto it = m_values.find(key); it != m_values.end()) return it->second;
    if (m_values.size() == kMaxCount) m_values.clear();
    return m_values.emplace(key, read()).first->second;
  }

 private:
  // A file that has opened since may hold a street or a road that was missing.
  void ForgetIfStale() {
    const uint32_t nRevision = m_files.GetRevision();
    if (nRevision != m_nRevision) m_values.clear();
    m_nRevision = nRevision;
  }

  const VeskFileManager& m_files;
  uint32_t m_nRevision = 0;
  std::unordered_map<Key, Value> m_values;
};
