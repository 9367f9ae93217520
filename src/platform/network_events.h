#pragma once
#include <string>

// An HTTP answer as it reaches every listening instance (status 0 = finished).
struct HttpEvent {
  int id = 0;
  int status = 0;
  int httpCode = 0;
  std::string body;
};

// A downloaded picture, now an image asset named `name` (status 0 = loaded).
struct ImageEvent {
  int id = 0;
  int status = 0;
  std::string name;
};
