// The social profile services home runs: the profile request, its storage, the registration
// with the maker's web service (as sent, against a loopback server), and the profile fetcher.
#include <array>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/app_object.h"
#include "loopback_http_server.h"
#include "platform/http_client.h"
#include "services_support.h"
#include "social/obj_get_userdata.h"
#include "services/profile_upload.h"
#include "services/social_profile.h"

namespace {

// Stands in for home: holds the profile answer and the stored profile, takes HTTP answers.
class HomeStandIn final : public AppObject {
 public:
  // Values stand in the same order as kProfileFields, because the tests pair the two arrays by
  // index.
  std::array<std::string, 12> profile;
  int requestId = 0;
  std::vector<HttpEvent> answers;
  // Home owns the answer map. The recorded request refers to it weakly (the test has to lock it),
  // so the map lives only as long as some owner keeps it.
  std::shared_ptr<SocialAnswer> answer = std::make_shared<SocialAnswer>();

  // Keeps the id of the request so that a later HTTP answer can be matched to it. The id is 0 when
  // nothing was sent.
  void upload() { requestId = sendProfileUpload(app(), profile); }
  void httpAnswer(const HttpEvent& e) override { answers.push_back(e); }
};

// Values a form body must carry unchanged: separators, plus signs, blanks, accents, JSON.
const std::array<std::string, 12> kProfile{"ann+test@x.example",
                                           "10203",
                                           "Jo & Co=1",
                                           "Ünïcode Ñame",
                                           "{\"min\":21}",
                                           "https://x.example/?a=1&b=2",
                                           "female",
                                           "it_IT",
                                           "{\"data\":{\"url\":\"https://p.example/a.jpg\"}}",
                                           "1",
                                           "2026-12-01T10:00:00+0000",
                                           "none"};

// Builds the thirteen fields the service should get: the twelve profile values, each name prefixed
// with FACEBOOK_, then passa with the password from the settings. FormFields keeps order, so
// comparing against it checks the sequence as well as the contents.
FormFields expectedFields(TestApp& t) {
  FormFields f;
  for (std::size_t i = 0; i < kProfileFields.size(); ++i)
    f.emplace_back("FACEBOOK_" + std::string(kProfileFields[i]), kProfile[i]);
  f.emplace_back("passa", t.app().settings().registrationPassword.reveal());
  return f;
}

// Turns each %XX into one byte, so "%2B" becomes "+", and copies everything else. A plus sign is
// left as it is, not read as a blank, so a client that wrote blanks as "+" would fail the
// comparison in the loopback test.
std::string percentDecode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both hex digits must lie inside the text; a percent sign too near the end is copied
    // literally.
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits the body at "&" and each pair at its first "=" before decoding. The order matters:
// "Jo%20%26%20Co%3D1" holds an encoded "&" and "=", which would be taken for separators if the
// body were decoded first. Each pair is expected to contain an "=".
FormFields decodeForm(std::string_view body) {
  FormFields f;
  while (!body.empty()) {
    const auto amp = body.find('&');
    // For the last pair amp is npos, and substr then takes the rest of the body.
    const std::string_view pair = body.substr(0, amp);
    const auto eq = pair.find('=');
    f.emplace_back(percentDecode(pair.substr(0, eq)), percentDecode(pair.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return f;
}

// The runtime creates and holds the instance; the tests only borrow the pointer while the TestApp
// lives.
HomeStandIn* standIn(TestApp& t) {
  auto* h = t.rt().create<HomeStandIn>();
  h->profile = kProfile;
  return h;
}

// ---- the registration ----

TEST(ProfileUpload, SendsThirteenFieldsInOrderOverHttpsWithTheAppCodeAndKeepsThemOutOfTheLog) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  auto* home = standIn(t);
  home->upload();
  const FakeHttpClient::Sent* sent = t.fakes().http->last();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->url, "https://service.vivakor.example/ZUDO-REGISTRA-dati-utenti.php?CodiceAppID=V101");
  // Compares names, values and order in one step, before any encoding; the loopback test below
  // covers the encoded form.
  EXPECT_EQ(sent->fields, expectedFields(t));
  EXPECT_EQ(sent->fields.back().first, "passa");
  EXPECT_FALSE(sent->fields.back().second.empty());
  EXPECT_EQ(home->requestId, sent->id);
  // The app code may be logged, while the loop below requires that neither the password nor the
  // user's first name appears in any line.
  EXPECT_TRUE(t.diag().contains("V101"));
  for (const std::string& line : t.diag().lines) {
    EXPECT_EQ(line.find(t.app().settings().registrationPassword.reveal()), std::string::npos) << line;
    EXPECT_EQ(line.find("Jo & Co"), std::string::npos) << line;
  }
}

// With a plain http host the upload must stop before the HTTP client is called. No request is
// recorded and the returned id is 0, which is how home can tell that there is no answer to wait
// for.
TEST(ProfileUpload, AnEndpointInClearSendsNothing) {
  TestOptions o = servicesOptions();
  o.settingsFile = settingsWith(
      "plainhttp", {{"registration_host = https://service.vivakor.example/", "registration_host = http://service.vivakor.example/"}});
  TestApp t(o);
  // The app has been built from the temporary settings file by now, and start-up runs with the
  // file already deleted.
  std::filesystem::remove(o.settingsFile);
  ASSERT_TRUE(t.startUp());
  auto* home = standIn(t);
  home->upload();
  EXPECT_EQ(t.fakes().http->last(), nullptr);
  EXPECT_EQ(home->requestId, 0);
}

TEST(ProfileUploadLoopback, TheServiceReceivesTheFormAsSentAndItsAnswerComesBackByRequestId) {
  // Declared before the TestApp, so it is destroyed after it and the real client never outlives
  // the server it talks to.
  LoopbackHttpServer server;
  ASSERT_TRUE(server.running());
  server.route("POST", "/ZUDO-REGISTRA-dati-utenti.php", {.code = 200, .body = "OK"});
  TestOptions o = servicesOptions();
  o.settingsFile = settingsWith("loopback", {{"registration_host = https://service.vivakor.example/",
                                              "registration_host = " + server.url("/")}});
  Diagnostics* diag = nullptr;
  // Swaps the fake HTTP client for the real one while the app's services are being put together.
  // The client takes the diagnostics by reference, so it uses the object those services already
  // own.
  o.replaceServices = [&](AppServices& s) {
    diag = s.diag.get();
    s.http = std::make_unique<CurlHttpClient>(*diag);
  };
  TestApp t(o);
  std::filesystem::remove(o.settingsFile);
  ASSERT_TRUE(t.startUp());
  auto* home = standIn(t);
  home->upload();
  ASSERT_NE(home->requestId, 0);
  // The answer comes over a real socket, so the test runs frames until home receives it. It stops
  // at the first answer and gives up after 500 rounds of at least 5 ms, about 2.5 seconds.
  for (int i = 0; i < 500 && home->answers.empty(); ++i) {
    t.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Must hold before answers[0] is read; it also fails if the same request is answered twice.
  ASSERT_EQ(home->answers.size(), 1u);
  EXPECT_EQ(home->answers[0].id, home->requestId);
  EXPECT_EQ(home->answers[0].status, kHttpFinished);
  EXPECT_EQ(home->answers[0].httpCode, 200);

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& r = requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.path, "/ZUDO-REGISTRA-dati-utenti.php");
  EXPECT_EQ(r.query, "CodiceAppID=V101");
  EXPECT_EQ(r.headers.at("content-type"), "application/x-www-form-urlencoded");
  // Checks the raw encoding: "+" is sent as %2B, "@" as %40, a blank as %20, "&" as %26 and "=" as
  // %3D. The decoded comparison below then covers all thirteen fields.
  EXPECT_TRUE(r.body.starts_with("FACEBOOK_email=ann%2Btest%40x.example&FACEBOOK_id=10203&"
                                 "FACEBOOK_first_name=Jo%20%26%20Co%3D1&"))
      << r.body;
  EXPECT_EQ(decodeForm(r.body), expectedFields(t));
}

// ---- the profile request and its storage ----

TEST(ProfileServices, TheRequestAsksMeForTheTwelveFieldsIntoHomesMap) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  auto* home = standIn(t);
  sendProfileRequest(t.app(), home->answer);
  ASSERT_EQ(t.fakes().social->graphs.size(), 1u);
  const auto& g = t.fakes().social->graphs[0];
  EXPECT_EQ(g.path, "me");
  EXPECT_EQ(g.method, "GET");
  EXPECT_EQ(g.params, (SocialParams{{"fields",
                                     "email, id, first_name, last_name, age_range, link, gender, locale, picture, "
                                     "timezone, updated_time, verified"}}));
  // Checks identity, not equal contents: the request must write into the very map home holds, or
  // home would never see the answer.
  EXPECT_EQ(g.answer.lock(), home->answer);
}

TEST(ProfileServices, StoresTheTwelveFieldsExactlyAndAMissingOneAsNone) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  auto* home = standIn(t);
  // Leaves out only locale, so its stored "none" below has to come from the default. The "none"
  // stored for verified is different: it is the value kProfile supplies.
  for (std::size_t i = 0; i < kProfileFields.size(); ++i)
    if (kProfileFields[i] != "locale") (*home->answer)[std::string(kProfileFields[i])] = kProfile[i];
  (*home->answer)["first_name"] = "  Jo ; # = x  ";
  SCR_GET_DATI_USER(t.app(), *home->answer);
  EXPECT_EQ(t.g().FACEBOOK_id, "10203");
  EXPECT_EQ(t.g().FACEBOOK_email, "ann+test@x.example");
  EXPECT_EQ(t.g().DatiUserLocal, 1);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "DatiUserLocal"), "1");
  // Outer blanks and the characters ";", "#" and "=" have a meaning in ini files, so this value
  // shows that storing and reading back loses nothing.
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_first_name"), "  Jo ; # = x  ");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_locale"), "none");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_picture"), kProfile[8]);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_verified"), "none");
}

// Covers both ways an id can be lacking: the key present with an empty value, and the key absent
// (the nullptr round). In either case the email that did arrive is dropped too, and DatiUserLocal
// stays 0 both in memory and on disk. The list type is spelled out because it cannot be deduced
// from a string literal and nullptr together.
TEST(ProfileServices, AnAnswerWithoutAnIdIsNeverStored) {
  for (const char* id : std::initializer_list<const char*>{"", nullptr}) {
    TestApp t(servicesOptions());
    ASSERT_TRUE(t.startUp());
    auto* home = standIn(t);
    (*home->answer)["email"] = "x@y.example";
    if (id) (*home->answer)["id"] = id;
    SCR_GET_DATI_USER(t.app(), *home->answer);
    EXPECT_EQ(t.g().DatiUserLocal, 0);
    EXPECT_EQ(t.g().FACEBOOK_id, "none");
    EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_email").has_value());
    EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "DatiUserLocal").has_value());
  }
}

// ---- the profile fetcher ----

TEST(ProfileFetcher, FetchesAndStoresWhileAuthorisedThenEnds) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  t.g().Auth = 1;
  // The scripted answer and Auth must be in place before the fetcher is created, since it sends
  // its request during creation: the request is already recorded before any frame has run.
  t.fakes().social->script("me", {{"id", "777"}, {"email", "f@g.example"}});
  t.rt().create<OBJ_GET_USERDATA>();
  ASSERT_EQ(t.fakes().social->graphs.size(), 1u);
  // One check period plus one frame is enough for the fetcher to find the answer, store it and
  // remove itself.
  t.frames(OBJ_GET_USERDATA::kCheckFrames + 1);
  EXPECT_EQ(t.g().FACEBOOK_id, "777");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_email"), "f@g.example");
  EXPECT_EQ(t.rt().find<OBJ_GET_USERDATA>(), nullptr);
  EXPECT_TRUE(t.diag().contains("Ok tutto fatto distruggo..."));
}

TEST(ProfileFetcher, StaysIdleWithoutASession) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  t.g().Auth = 0;
  t.rt().create<OBJ_GET_USERDATA>();
  // Three check periods without a session must neither send a request nor end the fetcher; it
  // stays alive and waits.
  t.frames(OBJ_GET_USERDATA::kCheckFrames * 3);
  EXPECT_TRUE(t.fakes().social->graphs.empty());
  EXPECT_NE(t.rt().find<OBJ_GET_USERDATA>(), nullptr);
  EXPECT_EQ(t.g().DatiUserLocal, 0);
}

}  // namespace
