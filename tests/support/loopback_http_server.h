#pragma once
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests: scripted answers by
// method and path, every request recorded. One connection at a time, each closed after its
// answer; requests over 1 MiB are cut off; it stops by itself after `lifetime`.
class LoopbackHttpServer {
 public:
  struct Answer {
    int code = 200;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0;            // wait before answering (time-out tests)
    bool dropConnection = false;  // close without a word
  };
  struct Request {
    std::string method, target, path, query, body;
    std::map<std::string, std::string> headers;  // names in lower case
  };

  explicit LoopbackHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(60));
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool running() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::string url(const std::string& pathAndQuery) const;  // "http://127.0.0.1:PORT" + path

  // Path without the query; unknown routes answer 404.
  void route(const std::string& method, const std::string& path, Answer answer);
  // A route answered with `code` (a 3xx) and a Location header naming `location`.
  void redirect(const std::string& method, const std::string& path, int code, const std::string& location);
  std::vector<Request> requests() const;

 private:
  void serve();
  void handle(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> routes_;  // "METHOD path"
  std::map<std::string, std::string> locations_;  // "METHOD path" -> Location of a redirect
  std::vector<Request> requests_;
  std::thread thread_;
};
