#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics.h"

// A list of texts kept as one value (a JSON array). An empty or missing value is an empty
// list; a damaged one is an empty list with one diagnostic line.
std::string listToText(const std::vector<std::string>& list);
std::vector<std::string> listFromText(std::string_view text, Diagnostics& diag);
