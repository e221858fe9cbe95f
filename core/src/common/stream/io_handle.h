// One reader's streams, by file id. The handle owns them, sharing the persistent ones with other
// handles. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/stream/input_stream.h"

class IoHandle {
 public:
  // Gives the next file id its stream; null stands for a file that did not open.
  void AppendStream(std::shared_ptr<InputStream> pStream) {
    m_vStreams.push_back(std::move(pStream));
  }

  // For a handle whose streams are opened one by one, as they are needed.
  void SetStream(uint16_t nFileId, std::shared_ptr<InputStream> pStream) {
    if (nFileId >= m_vStreams.size()) m_vStreams.resize(nFileId + 1);
    m_vStreams[nFileId] = std::move(pStream);
  }

  // Null for an unknown id and for a file that did not open.
  InputStream* GetIStream(uint16_t nFileId) const {
    return nFileId < m_vStreams.size() ? m_vStreams[nFileId].get() : nullptr;
  }

 private:
  std::vector<std::shared_ptr<InputStream>> m_vStreams;
};
