#pragma once
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics_tracker.h"
#include "platform/asset_registry.h"
#include "platform/diagnostics.h"
#include "platform/http_client.h"
#include "platform/message_box.h"
#include "platform/remote_image.h"
#include "platform/social_network_client.h"
#include "platform/url_opener.h"

// The recording services of headless runs: tests drive the app, then read what it asked for.

// For the harness: records every request; a test answers by id or scripts answers by URL.
class FakeHttpClient final : public HttpClient {
 public:
  struct Sent {
    int id = 0;
    std::string method, url, body;  // body: the encoded form
    FormFields fields;
  };

  int get(const std::string& url) override;
  int postForm(const std::string& url, const FormFields& fields) override;
  std::vector<HttpEvent> poll() override;

  // Answers request `id` at the next poll.
  void answer(int id, int status, int httpCode, std::string body);
  // Every later request whose URL contains `urlPart` is answered at the next poll.
  void script(std::string urlPart, int status, int httpCode, std::string body);
  // Only answers already due count: a request nobody answers would wait forever.
  std::size_t pending() const override { return due_.size(); }
  const Sent* last() const { return sent.empty() ? nullptr : &sent.back(); }

  std::vector<Sent> sent;

 private:
  int record(std::string method, const std::string& url, const FormFields* fields);
  struct Scripted {
    std::string urlPart;
    HttpEvent answer;
  };
  std::vector<Scripted> scripted_;
  std::vector<HttpEvent> due_;
  int nextId_ = 1;
};

// For the harness: records the URLs; every http/https URL not in `failing` loads at the next
// poll as a 400 x 270 picture (registered in `assets` when given, without a file).
class FakeRemoteImageLoader final : public RemoteImageLoader {
 public:
  explicit FakeRemoteImageLoader(AssetRegistry* assets = nullptr) : assets_(assets) {}
  int load(const std::string& url) override;
  std::vector<ImageEvent> poll() override;
  std::size_t pending() const override { return due_.size(); }

  std::vector<std::string> requested;
  std::set<std::string> failing;
  int width = 400, height = 270;

 private:
  AssetRegistry* assets_;
  std::vector<ImageEvent> due_;
  int nextId_ = 1;
};

// For the harness: a test scripts the statuses and answers and reads what was asked.
class FakeSocialNetworkClient final : public SocialNetworkClient {
 public:
  struct Graph {
    int id;
    std::string path, method;
    SocialParams params;
    std::weak_ptr<SocialAnswer> answer;
  };
  struct Dialog {
    int id;
    std::string kind;  // "apprequests", "feed", "invite"
    SocialParams params;
    std::weak_ptr<SocialAnswer> answer;
  };

  void init() override { ++inits; }
  void login(const std::vector<std::string>& permissions) override;
  void logout() override { statusNow = "IDLE"; }
  // The next scripted status, once per read (the last one stays); else statusNow.
  std::string status() const override;
  int graphRequest(const std::string& path, const SocialParams& params, std::weak_ptr<SocialAnswer> answer) override {
    return graphRequest(path, "GET", params, std::move(answer));
  }
  int graphRequest(const std::string& path, const std::string& method, const SocialParams& params,
                   std::weak_ptr<SocialAnswer> answer) override;
  int appRequestDialog(const SocialParams& params) override { return dialog("apprequests", params, {}); }
  int feedDialog(const SocialParams& params) override { return dialog("feed", params, {}); }
  int inviteDialog(const SocialParams& params) override { return dialog("invite", params, {}); }
  int inviteDialog(const SocialParams& params, std::weak_ptr<SocialAnswer> answer) override {
    return dialog("invite", params, std::move(answer));
  }
  void poll() override;

  // Answers Graph request or dialog `id` at the next poll; false if no such request.
  bool answer(int id, SocialAnswer content);
  // Every later Graph request for `path` is answered at the next poll.
  void script(std::string path, SocialAnswer content) { scripted[std::move(path)] = std::move(content); }

  int inits = 0;
  std::vector<std::vector<std::string>> logins;
  std::string statusNow = "IDLE";
  std::string statusOnLogin = "AUTHORISED";  // "" = login leaves the status alone
  mutable std::deque<std::string> statusScript;
  std::map<std::string, SocialAnswer> scripted;
  std::vector<Graph> graphs;
  std::vector<Dialog> dialogs;

 private:
  int dialog(std::string kind, const SocialParams& params, std::weak_ptr<SocialAnswer> answer);
  std::vector<std::pair<std::weak_ptr<SocialAnswer>, SocialAnswer>> due_;
  int nextId_ = 1;
};

// Records the links it is handed; refuses what isOpenableLink refuses.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool open(const std::string& url, const std::string& target) override;
  struct Opened { std::string url, target; };
  std::vector<Opened> opened;
  std::vector<std::string> refused;
  Diagnostics* diag = nullptr;  // when set, each refusal writes one line
};

// Headless: records the text and answers at once.
class RecordingMessageBox final : public MessageBox {
 public:
  void show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// Records every call.
class RecordingAnalytics final : public AnalyticsTracker {
 public:
  void start(const std::string& id) override { records.push_back({"start", id, "", "", 0}); }
  void event(const std::string& c, const std::string& a, const std::string& l, double v) override {
    records.push_back({"event", c, a, l, v});
  }
  void screenView(const std::string& n) override { records.push_back({"screen", n, "", "", 0}); }
  std::vector<AnalyticsRecord> records;
};
