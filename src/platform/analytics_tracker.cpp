#include "platform/analytics_tracker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>

void JsonlAnalyticsTracker::start(const std::string& trackingId) { append({"start", trackingId, "", "", 0}); }

void JsonlAnalyticsTracker::event(const std::string& c, const std::string& a, const std::string& l, double v) {
  append({"event", c, a, l, v});
}

void JsonlAnalyticsTracker::screenView(const std::string& name) { append({"screen", name, "", "", 0}); }

void JsonlAnalyticsTracker::append(const AnalyticsRecord& r) {
  nlohmann::json line = {{"kind", r.kind}};
  if (r.kind == "event") {
    line["category"] = r.category;
    line["action"] = r.action;
    line["label"] = r.label;
    line["value"] = std::isfinite(r.value) ? r.value : 0.0;
  } else {
    line[r.kind == "start" ? "id" : "name"] = r.category;
  }
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // One write with O_APPEND: a line is never interleaved or cut by another writer.
  int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;  // the app never waits for analytics, nor hears of its failures
  ssize_t written = ::write(fd, text.data(), text.size());
  (void)written;
  ::close(fd);
}
