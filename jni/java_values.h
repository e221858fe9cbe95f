// Carries texts and messages between Java and C++. No function leaves a Java exception pending or
// a local reference behind, other than the one that it returns.
#pragma once

#include <google/protobuf/message_lite.h>
#include <jni.h>

#include <optional>
#include <string>

// The UTF-8 bytes of a Java string; empty for null.
std::string ToUtf8(JNIEnv* pEnv, jstring text);

// A Java system property; nothing when it is not set.
std::optional<std::string> getPropertyValue(JNIEnv* pEnv, const char* szName);

// Parses a message that may lack required fields. False for a null array.
bool ParseMessage(JNIEnv* pEnv, jbyteArray bytes, google::protobuf::MessageLite& message);

// A new array of the serialised message; null when Java cannot make one.
jbyteArray SerializeMessage(JNIEnv* pEnv, const google::protobuf::MessageLite& message);
