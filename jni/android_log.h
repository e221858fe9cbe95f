// The Android log. Off Android, its lines go to standard error.
#pragma once

// Writes one line with the priority "error". It takes no lock and no heap memory of its own, so a
// crash handler may call it.
void LogError(const char* szTag, const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
