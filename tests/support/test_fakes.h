#pragma once
#include <filesystem>

#include "core/app.h"
#include "platform/analytics_tracker.h"
#include "platform/diagnostics.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"

// The recording fakes a test reads after driving the app.
struct TestFakes {
  RecordingUrlOpener* urls = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingMessageBox* messages = nullptr;
  HttpClient* http = nullptr;
  RemoteImageLoader* images = nullptr;
  LocalNotifier* notifier = nullptr;
  SocialNetworkClient* social = nullptr;
};

// Fills the services the harness does not choose itself with recording fakes.
void installFakeServices(AppServices& s, TestFakes& fakes, const std::filesystem::path& saveDir,
                         Diagnostics& diag);
