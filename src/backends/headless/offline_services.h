#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"
#include "platform/local_notifier.h"
#include "platform/remote_image.h"
#include "platform/social_network_client.h"

// Services of a run with no network: every request fails on the next poll, as it would on a
// phone without a connection.
class OfflineHttpClient final : public HttpClient {
 public:
  int get(const std::string& url) override;
  int postForm(const std::string& url, const FormFields& fields) override;
  std::vector<HttpEvent> poll() override;
  int requests() const { return nextId_ - 1; }

 private:
  int nextId_ = 1;
  std::vector<int> due_;
};

class OfflineImageLoader final : public RemoteImageLoader {
 public:
  int load(const std::string& url) override;
  std::vector<ImageEvent> poll() override;

 private:
  int nextId_ = 1;
  std::vector<int> due_;
};

// Keeps scheduled notifications in memory for the run.
class MemoryNotifier final : public LocalNotifier {
 public:
  int schedule(const DateTime& when, const std::string& title, const std::string& text,
               const std::string& data) override;
  std::vector<PendingNotification> pending() const override { return items_; }
  void cancel(int id) override;

 private:
  std::vector<PendingNotification> items_;
  int nextId_ = 1;
};

// A social network that cannot be reached: the session stays "FAILED" once a login is asked.
class OfflineSocialClient final : public SocialNetworkClient {
 public:
  void init() override {}
  void login(const std::vector<std::string>&) override { status_ = "FAILED"; }
  void logout() override { status_ = "IDLE"; }
  std::string status() const override { return status_; }
  int graphRequest(const std::string&, const std::map<std::string, std::string>&,
                   std::weak_ptr<SocialAnswer>) override { return nextId_++; }
  int appRequestDialog(const std::map<std::string, std::string>&) override { return nextId_++; }
  int feedDialog(const std::map<std::string, std::string>&) override { return nextId_++; }
  int inviteDialog(const std::map<std::string, std::string>&) override { return nextId_++; }
  void poll() override {}

 private:
  std::string status_ = "IDLE";
  int nextId_ = 1;
};
