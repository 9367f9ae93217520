#include "test_fakes.h"

namespace {

// Puts a new fake into its service slot and keeps a typed pointer for the test.
template <class Fake, class Service, class... Args>
void install(std::unique_ptr<Service>& slot, Fake*& keep, Args&&... args) {
  auto fake = std::make_unique<Fake>(std::forward<Args>(args)...);
  keep = fake.get();
  slot = std::move(fake);
}

}  // namespace

void installFakeServices(AppServices& s, TestFakes& f) {
  install(s.urls, f.urls);
  install(s.analytics, f.analytics);
  install(s.messages, f.messages);
  install(s.http, f.http);
  install(s.images, f.images, s.assets.get());
  install(s.notifier, f.notifier);
  install(s.social, f.social);
}
