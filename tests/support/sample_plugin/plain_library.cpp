// A library that loads but is no plugin.
extern "C" [[gnu::visibility("default")]] int SomethingElse() { return 0; }
