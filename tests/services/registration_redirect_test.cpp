// The profile registration, sent by home with the real HTTP client to a loopback service: it
// never follows a redirect, so the form (its password among the fields) reaches no other
// address, and only the endpoint's own 2xx answer registers the profile.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "loopback_http_server.h"
#include "platform/http_client.h"
#include "services_support.h"

namespace {

constexpr const char* kScript = "/ZUDO-REGISTRA-dati-utenti.php";

struct Outcome {
  bool registered = false;
  std::vector<LoopbackHttpServer::Request> requests;
};

// Home builds with a stored profile not yet registered; the service answers with `code`, a
// redirect to another address of this machine for a 3xx.
Outcome registerWith(const std::string& name, LoopbackHttpServer& server, int code) {
  if (code >= 300) server.redirect("POST", kScript, code, server.url("/elsewhere"));
  else server.route("POST", kScript, {.code = code, .body = "OK"});
  server.route("POST", "/elsewhere", {.code = 200, .body = "taken"});
  server.route("GET", "/elsewhere", {.code = 200, .body = "taken"});
  TestOptions o = servicesOptions();
  o.start = false;
  o.settingsFile = settingsWith(name, {{"registration_host = https://service.vivakor.example/",
                                        "registration_host = " + server.url("/")}});
  o.replaceServices = [](AppServices& s) { s.http = std::make_unique<CurlHttpClient>(*s.diag); };
  TestApp t(o);
  std::filesystem::remove(o.settingsFile);
  t.writeIni("Data_1.ini", "InfoBase", "Benvenuto", "2");
  t.writeIni("Data_1.ini", "InfoBase", "DatiUserLocal", "1");
  t.writeIni("Data_1.ini", "InfoBase", "FACEBOOK_email", "ann@x.example");
  t.writeIni("Data_1.ini", "InfoBase", "FACEBOOK_id", "10203");
  t.app().start();
  EXPECT_TRUE(t.startUp());
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
  // Long enough for the answer (and any redirect a client might follow) to arrive.
  for (int i = 0; i < 150 && t.g().DatiUserDatabase == 0; ++i) {
    t.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  return {t.g().DatiUserDatabase == 1 && t.ini("Data_1.ini", "InfoBase", "DatiUserDatabase") == "1",
          server.requests()};
}

int posts(const Outcome& o, std::string_view path) {
  int n = 0;
  for (const auto& r : o.requests) n += r.path == path;
  return n;
}

}  // namespace

TEST(RegistrationRedirects, ARedirectIsNeverFollowedAndNeverCountsAsRegistered) {
  for (int code : {307, 302, 301, 308, 303}) {
    SCOPED_TRACE(code);
    LoopbackHttpServer server;
    ASSERT_TRUE(server.running());
    const Outcome o = registerWith("redirect" + std::to_string(code), server, code);
    EXPECT_FALSE(o.registered);
    EXPECT_GE(posts(o, kScript), 1) << "the service was asked";
    EXPECT_EQ(posts(o, "/elsewhere"), 0) << "nothing went to the redirect's address";
    for (const auto& r : o.requests) EXPECT_EQ(r.body.find("passa=") != std::string::npos, r.path == kScript);
  }
}

TEST(RegistrationRedirects, OnlyTheEndpointsOwnSuccessRegisters) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.running());
  const Outcome ok = registerWith("ok", server, 200);
  EXPECT_TRUE(ok.registered);
  EXPECT_GE(posts(ok, kScript), 1);
}
