#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/diagnostics.h"

// The answer of a Graph request, shared by the caller and the client: the client fills it only
// with a successful answer, and never once the caller has dropped it. Values that are lists or
// maps in the network's answer ("data", "picture", "from" ...) arrive as JSON text.
using SocialAnswer = std::map<std::string, std::string>;
using SocialParams = std::map<std::string, std::string>;

// The social network: login, session status ("AUTHORISED", "IDLE", "FAILED", "DENIED"),
// Graph requests and the app-request, feed and invite dialogs.
class SocialNetworkClient {
 public:
  virtual ~SocialNetworkClient() = default;
  virtual void init() = 0;
  virtual void login(const std::vector<std::string>& permissions) = 0;
  virtual void logout() = 0;
  virtual std::string status() const = 0;
  // Path such as "me" or "me/friends", method GET; fields as the Graph API takes them.
  virtual int graphRequest(const std::string& path, const SocialParams& params,
                           std::weak_ptr<SocialAnswer> answer) = 0;
  // Any method ("DELETE" consumes an app request named by its id); a client without it
  // answers nothing.
  virtual int graphRequest(const std::string& path, const std::string& method, const SocialParams& params,
                           std::weak_ptr<SocialAnswer> answer) {
    return method == "GET" ? graphRequest(path, params, std::move(answer)) : 0;
  }
  virtual int appRequestDialog(const SocialParams& params) = 0;
  virtual int feedDialog(const SocialParams& params) = 0;
  virtual int inviteDialog(const SocialParams& params) = 0;
  // Once the user has sent invitations, `answer` gets "to": a JSON list of the invited ids.
  virtual int inviteDialog(const SocialParams& params, std::weak_ptr<SocialAnswer> answer) {
    (void)answer;
    return inviteDialog(params);
  }
  virtual void poll() = 0;  // once a frame: delivers answers that are due
};

// Fills `answer` from a JSON object (texts as they are, anything else as JSON text), when
// its owner still holds it. Returns whether it was filled.
bool fillSocialAnswer(const std::weak_ptr<SocialAnswer>& answer, const nlohmann::json& object);

// The desktop build's network: a local sandbox kept in social.json in the save folder (one
// user profile, the friends who use the app, friends to invite, the inbox of app requests).
// Made with a sample profile and a few friends on first use, so logging in works out of the
// box. Answers come a few frames after the call, as a real network's would.
class SandboxSocialNetworkClient final : public SocialNetworkClient {
 public:
  static constexpr int kAnswerDelayFrames = 5;
  static constexpr int kLoginDelayFrames = 3;

  SandboxSocialNetworkClient(std::filesystem::path file, Diagnostics& diag);
  void init() override;
  void login(const std::vector<std::string>& permissions) override;
  void logout() override;
  std::string status() const override { return status_; }
  int graphRequest(const std::string& path, const SocialParams& params, std::weak_ptr<SocialAnswer> answer) override {
    return graphRequest(path, "GET", params, std::move(answer));
  }
  int graphRequest(const std::string& path, const std::string& method, const SocialParams& params,
                   std::weak_ptr<SocialAnswer> answer) override;
  int appRequestDialog(const SocialParams& params) override;
  int feedDialog(const SocialParams& params) override;
  int inviteDialog(const SocialParams& params) override { return inviteDialog(params, {}); }
  int inviteDialog(const SocialParams& params, std::weak_ptr<SocialAnswer> answer) override;
  void poll() override;

  const nlohmann::json& state() const { return state_; }
  static nlohmann::json sampleState();

 private:
  struct Due {
    long frame;
    std::weak_ptr<SocialAnswer> answer;
    nlohmann::json content;
  };
  int later(std::weak_ptr<SocialAnswer> answer, nlohmann::json content);
  void save();
  std::filesystem::path file_;
  Diagnostics& diag_;
  nlohmann::json state_;
  std::string status_ = "IDLE";
  long frame_ = 0, authorisedAt_ = -1;
  int nextId_ = 1;
  std::vector<Due> due_;
};
