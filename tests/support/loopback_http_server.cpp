/*
 * Answers HTTP requests on the loopback interface from a table of scripted answers and keeps a
 * record of what was asked. The constructor opens the listening socket and starts one thread,
 * which accepts a connection, parses its request, looks up the answer by method and path, sends it
 * and closes the socket. Test threads add routes and read the record while that thread runs, so
 * the route tables and the record are shared under one mutex. Stopping goes through an atomic flag
 * that the thread checks between short waits.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr std::size_t kMaxRequest = 1 << 20;
// Sets how soon the thread notices a stop, and the step of a delayed answer: delays round up to
// whole steps, so a delayMs of 50 sleeps three times, at least 60 ms.
constexpr int kPollMs = 20;
// Limits each single wait for data, not the whole request.
constexpr int kIoTimeoutMs = 5000;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// send may take only part of the data, so this loops until all of it is handed over. MSG_NOSIGNAL
// turns a client that has hung up into an error return; otherwise SIGPIPE could end the test
// process.
bool sendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads what is there, waiting at most kIoTimeoutMs; false on end, error or time-out.
bool receiveSome(int fd, std::string& into) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, kIoTimeoutMs) <= 0) return false;
  char buf[8192];
  ssize_t n = ::recv(fd, buf, sizeof buf, 0);
  if (n <= 0) return false;
  into.append(buf, static_cast<std::size_t>(n));
  return true;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::chrono::seconds lifetime)
    : deadline_(std::chrono::steady_clock::now() + lifetime) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname then reads back which one.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return;
  }
  // Set only once every socket call has succeeded, so after a failure running() stays false and no
  // thread exists. Both fields must be written before the thread starts, since it polls listenFd_.
  listenFd_ = fd;
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  // The join comes before the close because the thread still uses listenFd_ until it ends.
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LoopbackHttpServer::url(const std::string& pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void LoopbackHttpServer::route(const std::string& method, const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  routes_[method + " " + path] = std::move(answer);
}

void LoopbackHttpServer::redirect(const std::string& method, const std::string& path, int code,
                                  const std::string& location) {
  std::lock_guard lock(mutex_);
  Answer a;
  a.code = code;
  routes_[method + " " + path] = a;
  locations_[method + " " + path] = location;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::serve() {
  while (!stop_ && std::chrono::steady_clock::now() < deadline_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    handle(client);
    ::close(client);
  }
}

void LoopbackHttpServer::handle(int fd) {
  std::string data;
  std::size_t headerEnd;
  while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (data.size() > kMaxRequest || !receiveSome(fd, data)) return;
  }
  Request req;
  std::string head = data.substr(0, headerEnd);
  std::size_t lineEnd = head.find("\r\n");
  std::string requestLine = head.substr(0, lineEnd);
  // The target lies between the first and last space: "GET /a?b=1 HTTP/1.1" gives sp1 = 3 and sp2
  // = 10, so six characters from index 4. With fewer than two spaces the connection closes
  // unanswered and unrecorded.
  std::size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
  if (sp1 == std::string::npos || sp2 <= sp1) return;
  req.method = requestLine.substr(0, sp1);
  req.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  std::size_t q = req.target.find('?');
  req.path = req.target.substr(0, q);
  req.query = q == std::string::npos ? "" : req.target.substr(q + 1);
  std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (at < head.size()) {
    std::size_t end = head.find("\r\n", at);
    if (end == std::string::npos) end = head.size();
    std::string line = head.substr(at, end - at);
    std::size_t colon = line.find(':');
    if (colon != std::string::npos) req.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    at = end + 2;
  }
  std::size_t length = 0;
  if (auto it = req.headers.find("content-length"); it != req.headers.end())
    length = std::min<std::size_t>(std::strtoull(it->second.c_str(), nullptr, 10), kMaxRequest);
  // A client that sent this header may hold back its body until it gets the interim reply, so it
  // must go out before the body is read.
  if (auto it = req.headers.find("expect"); it != req.headers.end() && lower(it->second) == "100-continue")
    sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
  // Reading the headers may already have pulled in part of the body; the loop fetches the rest and
  // resize drops anything beyond length.
  req.body = data.substr(headerEnd + 4);
  while (req.body.size() < length)
    if (!receiveSome(fd, req.body)) return;
  req.body.resize(length);

  Answer answer;
  answer.code = 404;
  answer.body = "not found";
  std::string location;
  {
    // The answer is copied out so the lock is not held during the delay or the send. Recording
    // comes first, so a client that has its answer will find its request in requests(), even for a
    // 404.
    std::lock_guard lock(mutex_);
    requests_.push_back(req);
    if (auto it = routes_.find(req.method + " " + req.path); it != routes_.end()) answer = it->second;
    if (auto it = locations_.find(req.method + " " + req.path); it != locations_.end()) location = it->second;
  }
  // Waits in small steps so a stopping server never hangs on a slow answer.
  for (int waited = 0; waited < answer.delayMs && !stop_; waited += kPollMs)
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  if (answer.dropConnection || stop_) return;
  std::string out = "HTTP/1.1 " + std::to_string(answer.code) + " Scripted\r\nContent-Type: " +
                    answer.contentType + "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n";
  if (!location.empty()) out += "Location: " + location + "\r\n";
  out += "Connection: close\r\n\r\n" + answer.body;
  sendAll(fd, out);
}
