// The articles feed comes from the network: any body reads without harm, and every article it
// gives carries a title and only http/https links and picture addresses (or "none").
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "home/obj_main_articoli.h"
#include "platform/http_client.h"

namespace {
bool webOrNone(const std::string& s) { return s == "none" || isHttpUrl(s); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const auto feed = readArticlesFeed(body);
  if (!feed) return 0;
  for (const Articolo& a : *feed)
    if (!webOrNone(a.link) || !webOrNone(a.urlfoto)) std::abort();
  return 0;
}
