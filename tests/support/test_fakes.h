#pragma once
#include <filesystem>

#include "core/app.h"
#include "platform/analytics_tracker.h"
#include "platform/http_client.h"
#include "platform/local_notifier.h"
#include "platform/remote_image.h"
#include "backends/headless/fake_services.h"
#include "platform/social_network_client.h"
#include "platform/diagnostics.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"

// The recording fakes a test reads after driving the app.
struct TestFakes {
  RecordingUrlOpener* urls = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingMessageBox* messages = nullptr;
  FakeHttpClient* http = nullptr;
  FakeRemoteImageLoader* images = nullptr;
  RecordingLocalNotifier* notifier = nullptr;
  FakeSocialNetworkClient* social = nullptr;
};

// Fills the services the harness does not choose itself with recording fakes.
void installFakeServices(AppServices& s, TestFakes& fakes);
