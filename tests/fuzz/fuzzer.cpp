#include "fuzzer.h"

#include <algorithm>

#include "common/bits/little_endian.h"
#include "quilo/service/service_manager_proxy.h"
#include "support/engine/map_writer.h"

namespace fuzz {
namespace {

constexpr size_t kDigestBytes = 16;
// Where the headers give the position of the digest.
constexpr size_t kGroupDigestField = 12;
constexpr size_t kMapDigestField = 24;

size_t ContentSize(const test::Bytes& file) {
  return file.size() - std::min(file.size(), kDigestBytes);
}

}  // namespace

const std::vector<RegisterAttrImpl>& Encodings() {
  static const std::vector<RegisterAttrImpl> vEncodings = [] {
    const VeskEnvPtr pEnv(quilo::ServiceManagerProxy::CreateVeskEvnWithStaticPlugin());
    std::vector<RegisterAttrImpl> vRecords;
    pEnv->GetAttrMgr().ListEncoding(vRecords);
    return vRecords;
  }();
  return vEncodings;
}

test::Bytes Sealed(test::Bytes content, const test::Bytes& digest) {
  const size_t nField = !content.empty() && content[0] == 'P' ? kGroupDigestField : kMapDigestField;
  if (content.size() >= nField + sizeof(FilePosition)) {
    StoreLittleEndian(&content[nField], static_cast<FilePosition>(content.size()));
  }
  if (digest.empty()) test::AppendDigest(content);
  test::AppendBytes(content, digest);
  return content;
}

test::Bytes ContentOf(const test::Bytes& file) {
  return {file.begin(), file.begin() + ContentSize(file)};
}

test::Bytes DigestOf(const test::Bytes& file) {
  return {file.begin() + ContentSize(file), file.end()};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  fuzz::Fuzz({pData, pData + nSize});
  return 0;
}
