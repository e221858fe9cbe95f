// Case change of NUL-terminated UTF-8 text, in place. Only the ASCII letters and the Latin-1
// letters U+00C0 to U+00FE change, so the text keeps its length. Both functions return their
// argument, accept null and malformed text, and may be called from any thread.
#pragma once

char* ToUpperUTF8(char* szText);
char* ToLowerUTF8(char* szText);
