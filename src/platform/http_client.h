#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/instance.h"  // HttpEvent

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Non-blocking HTTP, polled once a frame. Answers arrive as HttpEvents (status 0 = finished,
// anything else = failed) carrying the id that get() or postForm() returned.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual int get(const std::string& url) = 0;
  // application/x-www-form-urlencoded, every value percent-encoded, fields in this order.
  virtual int postForm(const std::string& url, const FormFields& fields) = 0;
  virtual std::vector<HttpEvent> poll() = 0;
};

std::string percentEncode(std::string_view text);
std::string formEncode(const FormFields& fields);
