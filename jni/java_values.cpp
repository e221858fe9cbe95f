#include "java_values.h"

namespace {

// Owns a local reference, which may be null.
template <class Reference>
class LocalRef {
 public:
  LocalRef(JNIEnv* pEnv, jobject reference)
      : m_pEnv(pEnv), m_reference(static_cast<Reference>(reference)) {}
  ~LocalRef() {
    if (m_reference) m_pEnv->DeleteLocalRef(m_reference);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;

  Reference Get() const { return m_reference; }

 private:
  JNIEnv* m_pEnv;
  Reference m_reference;
};

// Whether the last call into Java threw. The exception is dropped.
bool Threw(JNIEnv* pEnv) {
  if (!pEnv->ExceptionCheck()) return false;
  pEnv->ExceptionClear();
  return true;
}

std::string CopyBytes(JNIEnv* pEnv, jbyteArray bytes) {
  const jsize nLength = pEnv->GetArrayLength(bytes);
  std::string strBytes(nLength, '\0');
  pEnv->GetByteArrayRegion(bytes, 0, nLength, reinterpret_cast<jbyte*>(strBytes.data()));
  return strBytes;
}

}  // namespace

// JNI's own conversion gives "modified" UTF-8, which no file system uses beyond U+FFFF.
std::string ToUtf8(JNIEnv* pEnv, jstring text) {
  if (!text) return {};
  const LocalRef<jclass> stringClass(pEnv, pEnv->GetObjectClass(text));
  const jmethodID getBytes =
      pEnv->GetMethodID(stringClass.Get(), "getBytes", "(Ljava/lang/String;)[B");
  if (Threw(pEnv)) return {};
  const LocalRef<jstring> charset(pEnv, pEnv->NewStringUTF("UTF-8"));
  if (Threw(pEnv)) return {};
  const LocalRef<jbyteArray> bytes(pEnv, pEnv->CallObjectMethod(text, getBytes, charset.Get()));
  if (Threw(pEnv) || !bytes.Get()) return {};
  return CopyBytes(pEnv, bytes.Get());
}

std::optional<std::string> getPropertyValue(JNIEnv* pEnv, const char* szName) {
  const LocalRef<jclass> systemClass(pEnv, pEnv->FindClass("java/lang/System"));
  if (Threw(pEnv)) return std::nullopt;
  const jmethodID getProperty = pEnv->GetStaticMethodID(systemClass.Get(), "getProperty",
                                                        "(Ljava/lang/String;)Ljava/lang/String;");
  if (Threw(pEnv)) return std::nullopt;
  const LocalRef<jstring> name(pEnv, pEnv->NewStringUTF(szName));
  if (Threw(pEnv)) return std::nullopt;
  const LocalRef<jstring> value(
      pEnv, pEnv->CallStaticObjectMethod(systemClass.Get(), getProperty, name.Get()));
  if (Threw(pEnv) || !value.Get()) return std::nullopt;
  return ToUtf8(pEnv, value.Get());
}

bool ParseMessage(JNIEnv* pEnv, jbyteArray bytes, google::protobuf::MessageLite& message) {
  return bytes && message.ParsePartialFromString(CopyBytes(pEnv, bytes));
}

jbyteArray SerializeMessage(JNIEnv* pEnv, const google::protobuf::MessageLite& message) {
  std::string strBytes;
  if (!message.SerializePartialToString(&strBytes)) return nullptr;
  const auto nLength = static_cast<jsize>(strBytes.size());
  const jbyteArray bytes = pEnv->NewByteArray(nLength);
  if (!bytes) {
    pEnv->ExceptionClear();
    return nullptr;
  }
  pEnv->SetByteArrayRegion(bytes, 0, nLength, reinterpret_cast<const jbyte*>(strBytes.data()));
  return bytes;
}
