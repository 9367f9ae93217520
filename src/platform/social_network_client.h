#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

// The answer of a Graph request, shared by the caller and the client: the client fills it only
// with a successful answer, and never once the caller has dropped it.
using SocialAnswer = std::map<std::string, std::string>;

// The social network: login, session status ("AUTHORISED", "IDLE", "FAILED", "DENIED"),
// Graph requests and the app-request, feed and invite dialogs.
class SocialNetworkClient {
 public:
  virtual ~SocialNetworkClient() = default;
  virtual void init() = 0;
  virtual void login(const std::vector<std::string>& permissions) = 0;
  virtual void logout() = 0;
  virtual std::string status() const = 0;
  // Path such as "me" or "me/friends"; fields as the Graph API takes them.
  virtual int graphRequest(const std::string& path, const std::map<std::string, std::string>& params,
                           std::weak_ptr<SocialAnswer> answer) = 0;
  virtual int appRequestDialog(const std::map<std::string, std::string>& params) = 0;
  virtual int feedDialog(const std::map<std::string, std::string>& params) = 0;
  virtual int inviteDialog(const std::map<std::string, std::string>& params) = 0;
  virtual void poll() = 0;  // once a frame: delivers answers that are due
};
