#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/network_events.h"
#include "platform/diagnostics.h"

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Non-blocking HTTP, polled once a frame. Answers arrive as HttpEvents (status 0 = finished,
// anything else = failed) carrying the id that get() or postForm() returned.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Follows redirects to https addresses only.
  virtual int get(const std::string& url) = 0;
  // application/x-www-form-urlencoded, every value percent-encoded, fields in this order. Never
  // follows a redirect: only the addressed endpoint's own 2xx answer finishes it, so a form
  // (a password among its fields) is sent to that endpoint and nowhere else.
  virtual int postForm(const std::string& url, const FormFields& fields) = 0;
  virtual std::vector<HttpEvent> poll() = 0;
  // Requests whose answer (or failure) has not been delivered by poll() yet.
  virtual std::size_t pending() const = 0;
};

std::string percentEncode(std::string_view text);
std::string formEncode(const FormFields& fields);
bool isHttpUrl(std::string_view url);  // http:// or https:// with a host
// The only addresses the client talks to: https with a host, or plain http to this machine
// (loopback test servers). Read as libcurl reads it, so a user part ("http://localhost@host")
// cannot pass another host off as this machine.
bool isSecureHttpUrl(std::string_view url);

// Failure statuses of an HttpEvent (0 is success).
enum HttpStatus : int {
  kHttpFinished = 0,
  kHttpRefused = -1,     // not an https URL (or plain http to this machine), or not started
  kHttpNetworkError = -2,
  kHttpTimedOut = -3,
  kHttpTooLarge = -4,
  kHttpErrorCode = -5,  // the server answered with a code outside 2xx (an error, a redirect not followed)
};

struct HttpLimits {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  std::size_t maxAnswerBytes = 4 << 20;
  bool verifyPeer = true;  // https certificates and host names
};

// libcurl's multi interface: transfers move only inside poll(), on the caller's thread.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(Diagnostics& diag, HttpLimits limits = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  int get(const std::string& url) override;
  int postForm(const std::string& url, const FormFields& fields) override;
  std::vector<HttpEvent> poll() override;
  std::size_t pending() const override { return transfers_.size() + refused_.size(); }
  std::size_t inFlight() const { return transfers_.size(); }

  struct Transfer;

 private:
  int start(const std::string& url, const std::string* postBody);
  Diagnostics& diag_;
  HttpLimits limits_;
  void* multi_ = nullptr;  // CURLM*
  int nextId_ = 1;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;  // by CURL*
  std::vector<HttpEvent> refused_;                        // reported at the next poll
};
