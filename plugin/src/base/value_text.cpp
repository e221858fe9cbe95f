#include "plugin/base/value_text.h"

#include "common/kiv/kiv_pre_coder.h"
#include "common/stream/output_stream.h"

bool WriteKivText(OutputStream* pOut, const std::string& strText) {
  return pOut && pOut->WriteString(strText.c_str()) >= 0;
}

bool WriteEscapedKivText(OutputStream* pOut, std::string strText) {
  KivPreCoder::Encode(strText);
  return WriteKivText(pOut, strText);
}
