#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers as the app shows and stores them: no decimals when whole, else two.
std::string numberToText(double value);
// Never fails: "" and "." read 0, "70.5.3" reads 70.5, "12abc" reads 12, "abc" reads 0.
double textToNumber(std::string_view text);
// Only a text that is a number as a whole (blanks at its ends aside, exponents allowed):
// "3e6" is 3000000, while "2 938 405", "12abc", "1e400" and "nan" are no number.
std::optional<double> wholeTextNumber(std::string_view text);
// Values within 1e-6 count as equal (fades stepping by 0.2 end in 5 frames).
inline constexpr double kNumberTolerance = 1e-6;
bool nearlyEqual(double a, double b);
