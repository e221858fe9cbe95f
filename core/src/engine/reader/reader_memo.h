// What a layer above the engine remembers of a map from one loan of a reader to the next. The
// reader owns one memo of each class, which must keep itself within a bound of its own.
#pragma once

class ReaderMemo {
 public:
  virtual ~ReaderMemo() = default;
};
