/*
 * Prints the failed check to stderr, which is unbuffered, so the text survives the abort.
 */
#include "common/base/assertion.h"

#include <cstdio>
#include <cstdlib>

void AssertionFailed(const char* szFile, int nLine, const char* szFunction,
                     const char* szExpression) {
  std::fprintf(stderr, "%s:%d: %s: assertion \"%s\" failed\n", szFile, nLine, szFunction,
               szExpression);
  std::abort();
}
