// What the real client sends where, against a loopback server: forms never follow a redirect,
// reads follow them to https only, and nothing leaves this machine but https.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "loopback_http_server.h"
#include "platform/http_client.h"

namespace {

// Events with another id are dropped, so a test must have only one request open when it calls
// this.
HttpEvent answerTo(HttpClient& http, int id) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    for (HttpEvent& e : http.poll())
      if (e.id == id) return e;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "no answer for request " << id;
  return {id, 999, 0, {}};
}

// Tells whether an address was contacted at all: a count of 0 once the answer is in means the
// client never went there.
int count(const LoopbackHttpServer& server, std::string_view path) {
  int n = 0;
  for (const auto& r : server.requests()) n += r.path == path;
  return n;
}

}  // namespace

TEST(HttpAddresses, HttpsAnywherePlainHttpOnlyToThisMachine) {
  for (std::string_view ok : {"https://service.vivakor.example/x", "HTTPS://Example.org/a?b=c", "http://127.0.0.1:8/x",
                              "http://localhost/x", "http://[::1]:9/x", "http://LOCALHOST:8080", "http://localhost?x=@a.b",
                              "https://user:pw@Example.org:443/x"})
    EXPECT_TRUE(isSecureHttpUrl(ok)) << ok;
  for (std::string_view bad : {"http://service.vivakor.example/x", "http://localhost.evil.example/x",
                               "http://localhost@evil.example/x", "http://127.0.0.1:80@evil.example/x",
                               "http://localhost:80@evil.example/", "ftp://127.0.0.1/x", "https://", "",
                               "file:///etc/passwd", "http://127.0.0.2.evil.example/", "http://[::1/x",
                               "http://localhost:8a/x", "http://localhost\\@evil.example/", "http://@/x",
                               "http://[::1]x/", "https://[zz]/"})
    EXPECT_FALSE(isSecureHttpUrl(bad)) << bad;
}

TEST(HttpAddresses, PlainHttpElsewhereIsRefusedWithoutAWord) {
  RecordingDiagnostics diag;
  CurlHttpClient http(diag);
  const int get = http.get("http://orvalda.vivakor.example/articolo_app_uno_titolo.php");
  const int post = http.postForm("http://service.vivakor.example/ZUDO-REGISTRA-dati-utenti.php", {{"passa", "x"}});
  // One poll is enough because a refusal waits for no network, and the two events come in the
  // order of the requests.
  const auto events = http.poll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, get);
  EXPECT_EQ(events[1].id, post);
  for (const HttpEvent& e : events) EXPECT_EQ(e.status, kHttpRefused);
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST(HttpRedirects, AFormIsNeverResentToARedirectsAddress) {
  // 307 and 308 ask for the same method and body again, while clients commonly turn a POST into a
  // GET after 301, 302 or 303.
  for (int code : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(code);
    // A new server for each code starts the request counts at zero.
    LoopbackHttpServer server;
    ASSERT_TRUE(server.running());
    server.redirect("POST", "/register", code, server.url("/elsewhere"));
    // The target answers both POST and GET, so a redirect followed in either way would come back
    // as a finished "taken" and fail the checks below.
    server.route("POST", "/elsewhere", {.code = 200, .body = "taken"});
    server.route("GET", "/elsewhere", {.code = 200, .body = "taken"});
    RecordingDiagnostics diag;
    CurlHttpClient http(diag);
    const HttpEvent e = answerTo(http, http.postForm(server.url("/register"), {{"FACEBOOK_id", "1"}, {"passa", "s"}}));
    EXPECT_EQ(e.status, kHttpErrorCode) << "a redirect is not the endpoint's answer";
    EXPECT_EQ(e.httpCode, code);
    EXPECT_TRUE(e.body.empty());
    EXPECT_EQ(count(server, "/register"), 1);
    EXPECT_EQ(count(server, "/elsewhere"), 0);
  }
}

TEST(HttpRedirects, AReadFollowsNoRedirectToPlainHttp) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.running());
  // The target is an address the client accepts when asked for it directly; as the target of a
  // redirect it is held to the stricter https rule.
  server.redirect("GET", "/feed", 302, server.url("/plain"));
  server.route("GET", "/plain", {.code = 200, .body = "[]"});
  RecordingDiagnostics diag;
  CurlHttpClient http(diag);
  const HttpEvent e = answerTo(http, http.get(server.url("/feed")));
  // Only success is ruled out here; which failure status is reported is left open.
  EXPECT_NE(e.status, kHttpFinished);
  EXPECT_TRUE(e.body.empty());
  EXPECT_EQ(count(server, "/feed"), 1);
  EXPECT_EQ(count(server, "/plain"), 0) << "plain http is not followed, even to this machine";
}

TEST(HttpRedirects, OnlyA2xxAnswerFinishes) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.running());
  // 204 has no body by definition, so an empty answer can still be a finished one.
  server.route("GET", "/ok", {.code = 204, .body = ""});
  server.route("GET", "/moved", {.code = 304, .body = ""});
  server.route("GET", "/gone", {.code = 302, .body = ""});  // no Location: nothing to follow
  RecordingDiagnostics diag;
  CurlHttpClient http(diag);
  EXPECT_EQ(answerTo(http, http.get(server.url("/ok"))).status, kHttpFinished);
  EXPECT_EQ(answerTo(http, http.get(server.url("/moved"))).status, kHttpErrorCode);
  EXPECT_EQ(answerTo(http, http.get(server.url("/gone"))).status, kHttpErrorCode);
}
