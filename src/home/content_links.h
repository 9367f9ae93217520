#pragma once
#include <string>
#include <string_view>

class App;

// Links and picture addresses that come from the feed or the shipped lists. Only http and https
// addresses count; anything else is "none".
std::string webLinkOrNone(std::string_view link);

// Hands `link` to the system with `target` ("_top" or "_blank"), unless it is empty or "none":
// an empty link is never handed on. Returns whether it was.
bool openContentLink(App& app, std::string_view link, const char* target = "_top");
