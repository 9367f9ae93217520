/*
 * Encodes form fields, checks addresses and runs HTTP requests through libcurl without waiting for
 * them. A request enters by get or postForm, and start either refuses it or hands libcurl an easy
 * handle with a Transfer that gathers the answer. The owner must keep calling poll: that is where
 * transfers advance, collect receives data, and finished or refused requests come back as events.
 * The id from start ties an event to its request, and transfers_ owns each Transfer until its
 * handle is cleaned up.
 */
#include "platform/http_client.h"

#define CURL_DISABLE_TYPECHECK  // its checking macros would turn the calls through pointers into others
#include <curl/curl.h>

#include <cctype>

#include "platform/shared_library.h"

// ---- libcurl, opened on first use ----

namespace {

// libcurl (with the TLS, compression and name libraries it pulls in) is opened by the first
// request rather than at start-up: most runs reach the network late or never, and loading it
// cost a sixth of the first frame.
#define VIVAKOR_CURL_FUNCTIONS(X)                                                                   \
  X(curl_global_init) X(curl_multi_init) X(curl_multi_cleanup) X(curl_multi_add_handle)                 \
  X(curl_multi_remove_handle) X(curl_multi_perform) X(curl_multi_info_read) X(curl_easy_init)           \
  X(curl_easy_cleanup) X(curl_easy_setopt) X(curl_easy_getinfo)
VIVAKOR_LIBRARY(Curl, VIVAKOR_CURL_FUNCTIONS, "libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so")

// The library, set up for the run; nullptr when it cannot be opened (then every request is refused).
const Curl* curl() {
  // Set once for the whole run, failure included: if the library cannot be opened or set up, later
  // requests are refused without another try.
  static const Curl* const ready = [] {
    const Curl* api = openCurl();
    return api && api->curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? api : nullptr;
  }();
  return ready;
}

}  // namespace

// ---- encoding ----

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // The unsigned type matters: a byte above 0x7F held in a signed char would give a negative index
  // into kHex. The two UTF-8 bytes C3 A8 come out as %C3%A8.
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
    // A bare scheme fails here, since at least one character must follow it.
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

// Read as a URL parser reads it (without libcurl, which start-up would otherwise open to check
// the configured addresses): the authority runs to the first '/', '?' or '#', a user part up to
// its last '@' is not the host, and a port follows the host's ':' (after the brackets of an IPv6
// address). A host of any other characters is refused.
bool isSecureHttpUrl(std::string_view url) {
  if (!isHttpUrl(url)) return false;
  const std::size_t schemeEnd = url.find("://");
  std::string scheme(url.substr(0, schemeEnd));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view host = url.substr(schemeEnd + 3);
  // The authority must be cut out before the '@' is looked for, because a path may hold one too:
  // other/@localhost would otherwise pass as localhost. From user@localhost:8080 the steps leave
  // host localhost and port :8080.
  host = host.substr(0, host.find_first_of("/?#"));
  if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  std::string_view port;
  if (!host.empty() && host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    port = host.substr(close + 1);
    // The brackets stay on the host so that it can match "[::1]" in the loopback test.
    host = host.substr(0, close + 1);
    if (!port.empty() && port.front() != ':') return false;
    for (char c : host.substr(1, host.size() - 2))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
  } else {
    if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
      port = host.substr(colon);
      host = host.substr(0, colon);
    }
    for (unsigned char c : host)
      if (!std::isalnum(c) && c != '-' && c != '.' && c != '_' && c < 0x80) return false;
  }
  if (!port.empty()) port.remove_prefix(1);  // the ':'
  for (unsigned char c : port)
    if (!std::isdigit(c)) return false;
  if (host.empty() || host == "[]") return false;
  std::string lower(host);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Compared as text, so only these three spellings may use plain http; any other host needs
  // https.
  const bool loopback = lower == "127.0.0.1" || lower == "localhost" || lower == "[::1]";
  return scheme == "https" || (scheme == "http" && loopback);
}

// ---- CurlHttpClient ----

struct CurlHttpClient::Transfer {
  // libcurl holds raw pointers to this object and to postBody's characters, so it must keep its
  // address while the handle lives. Moving the unique_ptr into transfers_ does not move the
  // object.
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
  // Tested before appending, so body never exceeds the limit: with a limit of 100 and 90 bytes
  // held, 10 more fit and 11 abort. The flag lets poll tell this abort from a network error.
  if (t->body.size() + n > t->limit) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

}  // namespace

CurlHttpClient::CurlHttpClient(Diagnostics& diag, HttpLimits limits) : diag_(diag), limits_(limits) {}

CurlHttpClient::~CurlHttpClient() {
  if (!multi_) return;  // never used: libcurl may not even be open
  // Not null here, because start sets multi_ only once curl() has succeeded. Handles leave the
  // multi handle before they are cleaned up, and the Transfers go after that, while nothing points
  // to them any more.
  const Curl* lib = curl();
  for (auto& [easy, t] : transfers_) {
    lib->curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    lib->curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  lib->curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int CurlHttpClient::get(const std::string& url) { return start(url, nullptr); }

int CurlHttpClient::postForm(const std::string& url, const FormFields& fields) {
  std::string body = formEncode(fields);
  return start(url, &body);
}

int CurlHttpClient::start(const std::string& url, const std::string* postBody) {
  // A refused request uses up an id too, so the caller gets one in either case and learns of the
  // refusal from the next poll.
  const int id = nextId_++;
  auto refuse = [&](std::string_view why) {
    diag_.line(std::string("HTTP rifiutato: ") + std::string(why));
    refused_.push_back({id, kHttpRefused, 0, {}});
    return id;
  };
  if (!isSecureHttpUrl(url)) return refuse("indirizzo non https");
  const Curl* lib = curl();
  if (lib && !multi_) multi_ = lib->curl_multi_init();
  if (!lib || !multi_) return refuse("client non pronto");
  CURL* easy = lib->curl_easy_init();
  if (!easy) return refuse("client non pronto");

  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->easy = easy;
  t->limit = limits_.maxAnswerBytes;
  lib->curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Plain http is allowed for the first address only, which isSecureHttpUrl has already held to
  // loopback. Redirect targets do not pass through that check, so they are limited to https.
  lib->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!postBody) {
    lib->curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    lib->curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    lib->curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  }
  lib->curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  lib->curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  lib->curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
  // Stops an answer whose declared size is too big; collect enforces the same limit on the bytes
  // that really arrive.
  lib->curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxAnswerBytes));
  lib->curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, limits_.verifyPeer ? 1L : 0L);
  lib->curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, limits_.verifyPeer ? 2L : 0L);
  lib->curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  lib->curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  lib->curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (postBody) {
    // The caller's string ends with postForm, and libcurl does not copy POSTFIELDS, so the
    // Transfer keeps its own copy.
    t->postBody = *postBody;
    lib->curl_easy_setopt(easy, CURLOPT_POST, 1L);
    lib->curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.c_str());
    lib->curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
  }
  if (lib->curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    // The handle is not in transfers_ yet, so neither poll nor the destructor would free it.
    lib->curl_easy_cleanup(easy);
    return refuse("trasferimento non avviato");
  }
  transfers_.emplace(easy, std::move(t));
  return id;
}

std::vector<HttpEvent> CurlHttpClient::poll() {
  std::vector<HttpEvent> events;
  // Taken before the early return, so refusals are reported even when libcurl never opened; the
  // swap empties refused_, so each is reported once.
  events.swap(refused_);
  if (!multi_ || transfers_.empty()) return events;
  const Curl* lib = curl();
  int running = 0;
  lib->curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* msg = lib->curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = transfers_.find(msg->easy_handle);
    if (it == transfers_.end()) continue;
    Transfer& t = *it->second;
    long code = 0;
    lib->curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    HttpEvent e{t.id, kHttpFinished, static_cast<int>(code), {}};
    // Read before the handle is removed below, since msg is no longer valid after that.
    CURLcode result = msg->data.result;
    // The size test comes first because an abort by collect reaches here as a write error, which
    // would otherwise count as a network error. The HTTP code is judged only when the transfer
    // itself succeeded: a 404 gives kHttpErrorCode.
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
    // Erasing comes last: it destroys the Transfer that t refers to and that the handle points
    // into.
    lib->curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    lib->curl_easy_cleanup(t.easy);
    transfers_.erase(it);
  }
  return events;
}
