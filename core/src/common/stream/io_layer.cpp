#include "common/stream/io_layer.h"

#include <utility>

#include "common/stream/file_input_stream.h"

std::unique_ptr<InputStream> IoLayer::CreateStream(VESK_OPEN_MODE eMode) {
  if (eMode != kOpenModeFileStream) return nullptr;
  return std::make_unique<FileInputStream>();
}

VESK_RESULT_CODE IoLayer::OpenStream(std::unique_ptr<InputStream>& pStream,
                                     const std::string& strPath, VESK_OPEN_MODE eMode,
                                     bool bRegister) {
  std::unique_ptr<InputStream> pOpened = CreateStream(eMode);
  if (!pOpened) return VESK_NOT_SUPPORTED;
  const VESK_RESULT_CODE nResult = pOpened->Open(strPath);
  if (bRegister) RegisterFile(eMode, strPath);
  pStream = Succeeded(nResult) ? std::move(pOpened) : nullptr;
  return nResult;
}

void IoLayer::RegisterFile(VESK_OPEN_MODE eMode, const std::string& strPath,
                           std::shared_ptr<InputStream> pSharedStream) {
  m_vRecords.push_back({eMode, strPath, std::move(pSharedStream)});
}

std::unique_ptr<IoHandle> IoLayer::GenHandle() {
  auto pHandle = std::make_unique<IoHandle>();
  for (IoRec& record : m_vRecords) {
    std::shared_ptr<InputStream> pStream = record.m_pSharedStream;
    if (!pStream) {
      pStream = CreateStream(record.m_eMode);
      if (!pStream) return nullptr;
      if (Failed(pStream->Open(record.m_strPath))) {
        pStream.reset();
      } else if (pStream->IsPersistent()) {
        record.m_pSharedStream = pStream;
      }
    }
    pHandle->AppendStream(std::move(pStream));
  }
  return pHandle;
}

std::shared_ptr<InputStream> IoLayer::OpenRegisteredFile(uint16_t nFileId) const {
  if (nFileId >= m_vRecords.size()) return nullptr;
  const IoRec& record = m_vRecords[nFileId];
  if (record.m_pSharedStream) return record.m_pSharedStream;
  std::unique_ptr<InputStream> pStream = CreateStream(record.m_eMode);
  if (!pStream || Failed(pStream->Open(record.m_strPath))) return nullptr;
  return pStream;
}
