// Minidumps of the process, written when it crashes.
#pragma once

// Installs the crash handler with a folder for its dumps; a null or empty path installs nothing.
// The folder must exist and be writable; a crash logs the dump's file, or that none was written.
// The first folder holds until the library is unloaded. Thread-safe.
void setUpBreakpad(const char* szFolder);
