#pragma once
#include <string>
#include <string_view>
#include <vector>

// Ids from the network or from the save folder end up in Graph paths, picture addresses and the
// "to" texts of app requests, where a "," adds a recipient and a "/" changes the path. Only
// ids of 1 to 64 letters, digits, "_" or "-" are ever used; "none", the app's own mark for no id,
// never is.
bool isSocialId(std::string_view id);

// The "to" text of several recipients: each usable id once, followed by ","; others are left out.
std::string recipientsText(const std::vector<std::string>& ids);

// The entries of a JSON list kept as text in an answer ("data", "to"); empty when the text is
// not a JSON list.
std::vector<std::string> jsonListItems(std::string_view text);
