// Fractional numbers in texts. The application that loads the library may have set a locale with a
// decimal comma; these always read and write a point. Any thread may call them.
#pragma once

#include <string>

// Reads a number as strtod does and moves `szText` past it. False, giving 0, when there is none.
bool ScanDecimal(const char*& szText, double& dNumber);

// The number that a text starts with, or 0.
double LeadingDecimal(const char* szText);

// As "%g" prints it with that precision, which is 17 at most.
std::string DecimalText(double dNumber, int nSignificantDigits);
