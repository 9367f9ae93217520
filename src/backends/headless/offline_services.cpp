/*
 * Gives the app services that behave as if there were no connection. Requests get rising ids from
 * 1, and the next poll reports each waiting id once as failed. Notifications are just kept in a
 * list until cancelled.
 */
#include "backends/headless/offline_services.h"

#include <algorithm>

namespace {
constexpr int kFailed = -1;
}

int OfflineHttpClient::get(const std::string&) {
  due_.push_back(nextId_);
  return nextId_++;
}

int OfflineHttpClient::postForm(const std::string&, const FormFields&) {
  due_.push_back(nextId_);
  return nextId_++;
}

std::vector<HttpEvent> OfflineHttpClient::poll() {
  std::vector<HttpEvent> out;
  // The HTTP code is 0 because no server ever replied; only the status tells of the failure.
  for (int id : due_) out.push_back(HttpEvent{id, kFailed, 0, {}});
  due_.clear();
  return out;
}

int OfflineImageLoader::load(const std::string&) {
  due_.push_back(nextId_);
  return nextId_++;
}

std::vector<ImageEvent> OfflineImageLoader::poll() {
  std::vector<ImageEvent> out;
  for (int id : due_) out.push_back(ImageEvent{id, kFailed, {}});
  due_.clear();
  return out;
}

int MemoryNotifier::schedule(const DateTime& when, const std::string& title, const std::string& text,
                             const std::string& data) {
  items_.push_back({nextId_, when, title, text, data});
  return nextId_++;
}

void MemoryNotifier::cancel(int id) {
  // An unknown id removes nothing.
  std::erase_if(items_, [id](const PendingNotification& p) { return p.id == id; });
}
