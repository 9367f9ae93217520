#include "platform/http_client.h"

#include <curl/curl.h>

#include <cctype>

// ---- encoding ----

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string formEncode(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += percentEncode(name);
    out += '=';
    out += percentEncode(value);
  }
  return out;
}

bool isHttpUrl(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  std::size_t hostAt = startsWithNoCase("https://") ? 8 : startsWithNoCase("http://") ? 7 : 0;
  if (hostAt == 0 || hostAt >= url.size() || url[hostAt] == '/') return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool isSecureHttpUrl(std::string_view url) {
  if (!isHttpUrl(url)) return false;
  CURLU* u = curl_url();
  if (!u) return false;
  bool ok = false;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string_view s = scheme, h = host;
    const bool loopback = h == "127.0.0.1" || h == "localhost" || h == "[::1]";
    ok = !h.empty() && (s == "https" || (s == "http" && loopback));
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  return ok;
}

// ---- CurlHttpClient ----

struct CurlHttpClient::Transfer {
  int id = 0;
  CURL* easy = nullptr;
  std::string body;
  std::string postBody;  // must outlive the transfer
  std::size_t limit = 0;
  bool tooLarge = false;
};

namespace {

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlHttpClient::Transfer*>(user);
  std::size_t n = size * count;
  if (t->body.size() + n > t->limit) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

}  // namespace

CurlHttpClient::CurlHttpClient(Diagnostics& diag, HttpLimits limits) : diag_(diag), limits_(limits) {
  curl_global_init(CURL_GLOBAL_DEFAULT);  // reference counted by libcurl
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [easy, t] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

int CurlHttpClient::get(const std::string& url) { return start(url, nullptr); }

int CurlHttpClient::postForm(const std::string& url, const FormFields& fields) {
  std::string body = formEncode(fields);
  return start(url, &body);
}

int CurlHttpClient::start(const std::string& url, const std::string* postBody) {
  const int id = nextId_++;
  auto refuse = [&](std::string_view why) {
    diag_.line(std::string("HTTP rifiutato: ") + std::string(why));
    refused_.push_back({id, kHttpRefused, 0, {}});
    return id;
  };
  if (!isSecureHttpUrl(url)) return refuse("indirizzo non https");
  if (!multi_) return refuse("client non pronto");
  CURL* easy = curl_easy_init();
  if (!easy) return refuse("client non pronto");

  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->easy = easy;
  t->limit = limits_.maxAnswerBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!postBody) {
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxAnswerBytes));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, limits_.verifyPeer ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, limits_.verifyPeer ? 2L : 0L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (postBody) {
    t->postBody = *postBody;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    return refuse("trasferimento non avviato");
  }
  transfers_.emplace(easy, std::move(t));
  return id;
}

std::vector<HttpEvent> CurlHttpClient::poll() {
  std::vector<HttpEvent> events;
  events.swap(refused_);
  if (!multi_ || transfers_.empty()) return events;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = transfers_.find(msg->easy_handle);
    if (it == transfers_.end()) continue;
    Transfer& t = *it->second;
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    HttpEvent e{t.id, kHttpFinished, static_cast<int>(code), {}};
    CURLcode result = msg->data.result;
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      e.status = kHttpTooLarge;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      e.status = kHttpTimedOut;
    } else if (result != CURLE_OK) {
      e.status = kHttpNetworkError;
    } else if (code < 200 || code > 299) {
      e.status = kHttpErrorCode;  // an error page, or a redirect the request does not follow
    }
    if (e.status == kHttpFinished) {
      e.body = std::move(t.body);
    } else {
      diag_.line("HTTP fallito: " + std::to_string(e.status) + " codice " + std::to_string(code));
    }
    events.push_back(std::move(e));
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    transfers_.erase(it);
  }
  return events;
}

// ---- FakeHttpClient ----

int FakeHttpClient::record(std::string method, const std::string& url, const FormFields* fields) {
  Sent s;
  s.id = nextId_++;
  s.method = std::move(method);
  s.url = url;
  if (fields) {
    s.fields = *fields;
    s.body = formEncode(*fields);
  }
  for (const auto& sc : scripted_) {
    if (url.find(sc.urlPart) == std::string::npos) continue;
    HttpEvent e = sc.answer;
    e.id = s.id;
    due_.push_back(std::move(e));
    break;
  }
  sent.push_back(std::move(s));
  return sent.back().id;
}

int FakeHttpClient::get(const std::string& url) { return record("GET", url, nullptr); }

int FakeHttpClient::postForm(const std::string& url, const FormFields& fields) {
  return record("POST", url, &fields);
}

std::vector<HttpEvent> FakeHttpClient::poll() {
  std::vector<HttpEvent> out;
  out.swap(due_);
  return out;
}

void FakeHttpClient::answer(int id, int status, int httpCode, std::string body) {
  due_.push_back({id, status, httpCode, std::move(body)});
}

void FakeHttpClient::script(std::string urlPart, int status, int httpCode, std::string body) {
  scripted_.push_back({std::move(urlPart), {0, status, httpCode, std::move(body)}});
}
