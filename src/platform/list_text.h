#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics.h"

// A list of texts kept as one value (a JSON array). An empty or missing value is an empty
// list; of a damaged one, the texts that can still be read, in order, with one diagnostic
// line (and `damaged` set, when given).
std::string listToText(const std::vector<std::string>& list);
std::vector<std::string> listFromText(std::string_view text, Diagnostics& diag, bool* damaged = nullptr);
