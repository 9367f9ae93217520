/*
 * Prepares and reads the social traffic of the coach tests: an inbox entry is built for the fake
 * network client to return, and the client's recorded calls and dialogs are filtered. The filters
 * return copies, so a test must call them again after more frames to see new traffic.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "social_hub/social_app.h"

// An inbox entry as the network gives it.
inline nlohmann::json request(std::string id, std::string fromId, std::string fromName, std::string data,
                              std::string message = "m") {
  return {{"id", std::move(id)},
          {"from", {{"id", std::move(fromId)}, {"name", std::move(fromName)}}},
          {"message", std::move(message)},
          {"data", std::move(data)}};
}

inline std::vector<FakeSocialNetworkClient::Graph> graphsFor(TestApp& t, std::string_view path,
                                                             std::string_view method = "GET") {
  std::vector<FakeSocialNetworkClient::Graph> out;
  for (const auto& g : t.fakes().social->graphs)
    if (g.path == path && g.method == method) out.push_back(g);
  return out;
}

inline std::vector<FakeSocialNetworkClient::Dialog> appRequests(TestApp& t) {
  std::vector<FakeSocialNetworkClient::Dialog> out;
  for (const auto& d : t.fakes().social->dialogs)
    if (d.kind == "apprequests") out.push_back(d);
  return out;
}
