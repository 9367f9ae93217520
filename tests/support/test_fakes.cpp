#include "test_fakes.h"

#include "backends/headless/offline_services.h"


void installFakeServices(AppServices& s, TestFakes& f, const std::filesystem::path&, Diagnostics&) {
  auto urls = std::make_unique<RecordingUrlOpener>();
  f.urls = urls.get();
  s.urls = std::move(urls);
  auto analytics = std::make_unique<RecordingAnalytics>();
  f.analytics = analytics.get();
  s.analytics = std::move(analytics);
  auto messages = std::make_unique<RecordingMessageBox>();
  f.messages = messages.get();
  s.messages = std::move(messages);
  auto http = std::make_unique<OfflineHttpClient>();
  f.http = http.get();
  s.http = std::move(http);
  auto images = std::make_unique<OfflineImageLoader>();
  f.images = images.get();
  s.images = std::move(images);
  auto notifier = std::make_unique<MemoryNotifier>();
  f.notifier = notifier.get();
  s.notifier = std::move(notifier);
  auto social = std::make_unique<OfflineSocialClient>();
  f.social = social.get();
  s.social = std::move(social);
}
