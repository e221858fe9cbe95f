// A dataset's list of files, from which every reader gets streams of its own. A file's id is its
// place in the order of registration. Takes no lock: the owner serialises the calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/base/result_code.h"
#include "common/stream/input_stream.h"
#include "common/stream/io_handle.h"
#include "common/stream/open_mode.h"

struct IoRec {
  VESK_OPEN_MODE m_eMode;
  std::string m_strPath;
  std::shared_ptr<InputStream> m_pSharedStream;  // set once a persistent stream is open on the file
};

class IoLayer {
 public:
  // A closed stream, or null for a mode that none serves.
  static std::unique_ptr<InputStream> CreateStream(VESK_OPEN_MODE eMode);

  // Sets pStream to a stream open on the file, or to null. With bRegister the file gets its id even
  // when it does not open. A mode that no stream serves changes nothing.
  VESK_RESULT_CODE OpenStream(std::unique_ptr<InputStream>& pStream, const std::string& strPath,
                              VESK_OPEN_MODE eMode, bool bRegister);

  void RegisterFile(VESK_OPEN_MODE eMode, const std::string& strPath,
                    std::shared_ptr<InputStream> pSharedStream = nullptr);

  // Opens the files registered so far. Null when one of them has a mode that no stream serves.
  std::unique_ptr<IoHandle> GenHandle();

  // A stream on one of those files, or null. This changes nothing, so many threads may do it.
  std::shared_ptr<InputStream> OpenRegisteredFile(uint16_t nFileId) const;

 private:
  std::vector<IoRec> m_vRecords;
};
