/*
 * Exercises the curl HTTP client against a loopback server, the scripted fake client, the URL and
 * form encoders, and the JSON reader. A request call returns an id at once and its outcome comes
 * later from poll() as an event with that id, so the tests poll until the right event turns up.
 * Refused and failed requests come back along the same path, told apart by their status. The JSON
 * tests need no server: they check which texts are read and how deep nesting may go.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backends/headless/fake_services.h"
#include "loopback_http_server.h"
#include "platform/http_client.h"
#include "platform/json.h"

namespace {

// Polls like the frame loop does until the answer to `id` arrives (or 10 s pass); answers to
// other requests that come first are kept for their own wait.
class Answers {
 public:
  explicit Answers(HttpClient& http) : http_(http) {}
  // Each event of a poll goes into early_ before the search, so nothing is lost when several
  // arrive together. With requests 1 and 2 open, wait(1) may collect both answers; wait(2) then
  // finds its own already stored.
  HttpEvent wait(int id) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      for (auto& e : http_.poll()) early_.push_back(std::move(e));
      for (auto it = early_.begin(); it != early_.end(); ++it) {
        if (it->id != id) continue;
        // The event is moved out before erase() destroys its slot, and the return leaves the loop
        // before the invalidated iterator could be used again.
        HttpEvent e = std::move(*it);
        early_.erase(it);
        return e;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // ADD_FAILURE records the failure but does not leave the function, so an event still has to be
    // returned.
    ADD_FAILURE() << "no answer for request " << id;
    return {id, 999, 0, {}};
  }

 private:
  HttpClient& http_;
  std::vector<HttpEvent> early_;
};

// The Answers object lives only for this call, and events it collected for other ids go with it.
// With several requests open, keep one Answers for all the waits.
HttpEvent waitFor(HttpClient& http, int id) { return Answers(http).wait(id); }

TEST(HttpEncoding, PercentAndFormEncoding) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain-._~AZaz09", "plain-._~AZaz09"}, {"a b", "a%20b"},   {"a+b=c&d", "a%2Bb%3Dc%26d"},
      {"è", "%C3%A8"},                        {"\n", "%0A"},      {"", ""},
      {"user@example.org", "user%40example.org"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(percentEncode(in), out) << in;
  // Names are encoded like values, a space becomes %20 rather than +, and an empty value keeps its
  // equals sign.
  EXPECT_EQ(formEncode({{"FACEBOOK_email", "a@b.c"}, {"passa", "p&ss=1"}, {"x y", ""}}),
            "FACEBOOK_email=a%40b.c&passa=p%26ss%3D1&x%20y=");
  EXPECT_EQ(formEncode({}), "");
}

TEST(HttpEncoding, OnlyHttpUrlsWithAHost) {
  for (std::string_view ok : {"http://127.0.0.1:8/x", "https://example.org", "HTTPS://Example.org/a?b=c"})
    EXPECT_TRUE(isHttpUrl(ok)) << ok;
  for (std::string_view bad : {"", "http://", "https:///path", "ftp://example.org", "file:///etc/passwd",
                               "gopher://x", "http://exa mple.org", "http://x\n", "javascript:alert(1)"})
    EXPECT_FALSE(isHttpUrl(bad)) << bad;
}

// The client is a local of the test body, so it is destroyed before these members: the server and
// the diagnostics outlive it.
class LoopbackHttp : public ::testing::Test {
 protected:
  LoopbackHttpServer server;
  RecordingDiagnostics diag;
};

TEST_F(LoopbackHttp, GetDeliversTheBodyWithItsId) {
  ASSERT_TRUE(server.running());
  server.route("GET", "/articolo_app_uno_titolo.php", {200, R"([{"titolo":"A","link":"l","urlfoto":"u"}])"});
  CurlHttpClient http(diag);
  EXPECT_TRUE(http.poll().empty());  // nothing in flight
  // Both requests start before the first wait, so two transfers are open together and their
  // answers have to be matched by id.
  int first = http.get(server.url("/articolo_app_uno_titolo.php"));
  int second = http.get(server.url("/articolo_app_uno_titolo.php?x=1"));
  EXPECT_NE(first, second);
  Answers answers(http);
  HttpEvent a = answers.wait(first);
  EXPECT_EQ(a.status, kHttpFinished);
  EXPECT_EQ(a.httpCode, 200);
  auto feed = decodeJson(a.body);
  ASSERT_TRUE(feed);
  // An array at the top level is placed under the key "default", so the first row of the feed is
  // ["default"][0].
  EXPECT_EQ((*feed)["default"][0]["titolo"], "A");
  EXPECT_EQ(answers.wait(second).status, kHttpFinished);
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].method, "GET");
  EXPECT_EQ(reqs[1].query, "x=1");
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(LoopbackHttp, PostSendsAnEncodedFormInOrder) {
  server.route("POST", "/ZUDO-REGISTRA-dati-utenti.php", {200, "ok"});
  CurlHttpClient http(diag);
  FormFields fields = {{"FACEBOOK_email", "a+b@example.org"}, {"FACEBOOK_first_name", "Zoë & Co"},
                       {"passa", std::string(3000, 'x')}};  // long enough for curl's Expect: 100-continue
  int id = http.postForm(server.url("/ZUDO-REGISTRA-dati-utenti.php?CodiceAppID=A123"), fields);
  HttpEvent e = waitFor(http, id);
  EXPECT_EQ(e.status, kHttpFinished);
  EXPECT_EQ(e.body, "ok");
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].query, "CodiceAppID=A123");
  EXPECT_EQ(reqs[0].headers["content-type"], "application/x-www-form-urlencoded");
  // formEncode() serves as the yardstick here because its exact output is pinned in
  // PercentAndFormEncoding; the comparison covers the field order too.
  EXPECT_EQ(reqs[0].body, formEncode(fields));
}

TEST_F(LoopbackHttp, FailuresHaveTheirOwnStatus) {
  server.route("GET", "/slow", {200, "late", "text/plain", 3000});
  server.route("GET", "/big", {200, std::string(50000, 'b')});
  server.route("GET", "/drop", {200, "", "text/plain", 0, true});
  server.route("GET", "/error", {500, "server error page"});
  HttpLimits limits;
  // Both limits are far below what two of the routes produce: /slow holds its answer for 3000
  // against 300, and /big sends 50000 bytes against 10000.
  limits.totalTimeoutMs = 300;
  limits.maxAnswerBytes = 10000;
  CurlHttpClient http(diag, limits);
  struct Case {
    std::string path;
    int status;
  };
  // The server answers one connection at a time, so the slow one goes last.
  const Case cases[] = {{"/big", kHttpTooLarge}, {"/drop", kHttpNetworkError}, {"/error", kHttpErrorCode},
                        {"/missing", kHttpErrorCode}, {"/slow", kHttpTimedOut}};
  // Each answer is awaited before the next request goes out. /missing has no route, so its error
  // code is the server's own reply to an unknown path.
  for (const auto& c : cases) {
    HttpEvent e = waitFor(http, http.get(server.url(c.path)));
    EXPECT_EQ(e.status, c.status) << c.path;
    EXPECT_TRUE(e.body.empty()) << c.path;  // a failed answer carries no body
  }
}

TEST_F(LoopbackHttp, RefusedUrlsFailAtTheNextPoll) {
  CurlHttpClient http(diag);
  // Even a refused address gets an id, so the caller learns of the refusal from poll() like any
  // other outcome.
  int id = http.get("file:///etc/passwd");
  auto events = http.poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, id);
  EXPECT_EQ(events[0].status, kHttpRefused);
  EXPECT_EQ(diag.lines.size(), 1u);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(LoopbackHttp, UnansweredTransfersAreDroppedWithTheClient) {
  server.route("GET", "/slow", {200, "late", "text/plain", 2000});
  {
    CurlHttpClient http(diag);
    http.get(server.url("/slow"));
    // These polls give the transfer a chance to start, so the client is destroyed with a request
    // still open.
    for (int i = 0; i < 20; ++i) http.poll();
  }  // no hang, no leak (checked under the sanitizers)
  SUCCEED();
}

TEST(FakeHttpClient, RecordsRequestsAndDeliversScriptedAnswers) {
  FakeHttpClient http;
  // The script applies to addresses containing "articolo": the feed request is answered at the
  // next poll, while the upload stays open until answer() is called with its id.
  http.script("articolo", kHttpFinished, 200, "[]");
  int feed = http.get("https://example.org/articolo_app_uno_titolo.php");
  int upload = http.postForm("https://example.org/ZUDO-REGISTRA-dati-utenti.php", {{"a", "1 2"}});
  ASSERT_EQ(http.sent.size(), 2u);
  EXPECT_EQ(http.last()->body, "a=1%202");
  EXPECT_EQ(http.last()->method, "POST");
  auto events = http.poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, feed);
  EXPECT_EQ(events[0].body, "[]");
  EXPECT_TRUE(http.poll().empty());
  http.answer(upload, kHttpNetworkError, 0, "");
  events = http.poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, upload);
  EXPECT_EQ(events[0].status, kHttpNetworkError);
}

TEST(JsonReader, NestingDeeperThanTheBoundIsRefusedBeforeConversion) {
  auto nest = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  struct Case {
    std::string text;
    bool read;
  };
  // The first two cases sit on either side of the bound: exactly kMaxJsonDepth levels are read,
  // one more is refused.
  const Case cases[] = {
      {nest(kMaxJsonDepth), true},
      {nest(kMaxJsonDepth + 1), false},
      {nest(100000), false},
      {"{\"a\":" + std::string(100000, '{') + "}", false},  // unbalanced as well
      {"{\"a\":\"" + std::string(1000, '[') + "\"}", true},  // brackets in a text do not nest
      {"{\"a\":\"\\\"" + std::string(1000, '{') + "\"}", true},  // nor after an escaped quote
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 24));
    // The decoder, the parser and the plain depth check must agree on each text.
    EXPECT_EQ(decodeJson(c.text).has_value(), c.read);
    EXPECT_EQ(!parseOutsideJson(c.text).is_discarded(), c.read);
    EXPECT_EQ(jsonDepthWithin(c.text), c.read);
  }
  nlohmann::json deep = nlohmann::json::array();
  // Each pass wraps the previous value in one more array, giving 100000 levels without any text to
  // parse. Moving it avoids copying the whole nest every time.
  for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
  EXPECT_FALSE(jsonValueDepthWithin(deep));
  EXPECT_TRUE(jsonValueDepthWithin(parseOutsideJson(nest(kMaxJsonDepth))));
}

TEST(JsonReader, ObjectsArraysAndMalformedText) {
  auto obj = decodeJson(R"({"a":1,"b":[1,2]})");
  ASSERT_TRUE(obj);
  EXPECT_EQ((*obj)["a"], 1);
  auto list = decodeJson(R"([{"titolo":"x"},{"titolo":"y"}])");
  ASSERT_TRUE(list);
  EXPECT_EQ((*list)["default"].size(), 2u);
  EXPECT_EQ((*list)["default"][1]["titolo"], "y");
  // 42 and "text" are valid JSON but are refused as well, since only an object or an array is
  // accepted at the top level.
  for (std::string_view bad : {"", "{", "[1,", "nul", "<html>", "42", "\"text\"", "{\"a\":1}}", "\xff"})
    EXPECT_FALSE(decodeJson(bad)) << bad;
}

}  // namespace
