/*
 * Turns feed addresses into http(s) links or the marker "none", which the opener refuses along
 * with empty ones.
 */
#include "home/content_links.h"

#include "core/app.h"

std::string webLinkOrNone(std::string_view link) {
  if (isHttpUrl(link)) return std::string(link);
  return "none";
}

bool openContentLink(App& app, std::string_view link, const char* target) {
  if (link.empty() || link == "none") return false;
  return app.urls().open(std::string(link), target);
}
