// Checks of internal invariants. They stay on in release builds and abort the process, so they
// guard against programming errors only: a damaged file or an odd request gets a failure result.
#pragma once

[[noreturn]] void AssertionFailed(const char* szFile, int nLine, const char* szFunction,
                                  const char* szExpression);

#define VESK_ASSERT(expression) VESK_ASSERT_TEXT(expression, #expression)

// For an invariant whose report has a fixed wording of its own in place of the expression.
#define VESK_ASSERT_TEXT(expression, szText) \
  ((expression) ? static_cast<void>(0)       \
                : AssertionFailed(__FILE__, __LINE__, __PRETTY_FUNCTION__, szText))
