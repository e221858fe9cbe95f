// The base of the Kiv records: the structured pieces of the text form of attribute values. Records
// are plain values; a pointer that one hands out lasts until the record is next changed.
#pragma once

#include <cstdint>
#include <string>

// Plugins built apart rely on the order of the virtual functions: keep it.
class KivObject {
 public:
  // Reads the record from a text, which need not be terminated. A field that should be a number
  // and is not reads as 0.
  virtual bool FromString(const char* pText, uint32_t nLength) = 0;
  virtual std::string ToString() const = 0;

  virtual ~KivObject() = default;
};
