/*
 * Checks the services that reach outside the program: opening links, local reminders, usage
 * records and a social network. Those that keep a file run in a TempFolder, and some tests build a
 * second object on the same file to see what was really stored. Social requests are answered late:
 * the caller passes a shared map, and calls to poll lead the client to fill it if the caller still
 * holds it. The sandbox needs init, login and enough polls before it answers, while the fake
 * follows what the test scripts.
 */
#include <unistd.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "backends/headless/fake_services.h"
#include "platform/analytics_tracker.h"
#include "platform/local_notifier.h"
#include "platform/social_network_client.h"
#include "platform/text_file.h"
#include "platform/url_opener.h"
#include "temp_folder.h"

namespace {

using nlohmann::json;

// ---- links ----

TEST(UrlOpener, OnlyWebAndMailLinksOpen) {
  // The scheme is matched without regard to case, as the link in capitals shows.
  for (std::string_view ok : {"https://example.org/a?b=1", "http://example.org", "HTTPS://EXAMPLE.ORG",
                              "mailto:info@example.org"})
    EXPECT_TRUE(isOpenableLink(ok)) << ok;
  // Besides foreign schemes, this covers a scheme with nothing after it, a web link with no host,
  // and a valid start followed by a newline. A leading dash matters because a command given the
  // link could take it for an option.
  for (std::string_view bad : {"", "none", "file:///etc/passwd", "javascript:alert(1)", "intent://x", "mailto:",
                               "http:", "https:///x", "https://example.org/\nrm -rf", "market://details?id=x",
                               "-https://x"})
    EXPECT_FALSE(isOpenableLink(bad)) << bad;
}

TEST(UrlOpener, RecordingOpenerRecordsAndRefusesWithOneLine) {
  RecordingDiagnostics diag;
  RecordingUrlOpener urls;
  urls.diag = &diag;
  EXPECT_TRUE(urls.open("https://example.org/article", "_top"));
  EXPECT_FALSE(urls.open("file:///etc/passwd", "_blank"));
  ASSERT_EQ(urls.opened.size(), 1u);
  EXPECT_EQ(urls.opened[0].target, "_top");
  EXPECT_EQ(urls.refused, std::vector<std::string>{"file:///etc/passwd"});
  // Only the refusal is reported, so the one line belongs to the file link.
  EXPECT_EQ(diag.lines.size(), 1u);
}

TEST(UrlOpener, XdgOpenerPassesTheLinkAsOneArgument) {
  TempFolder dir;
  // A stand-in for xdg-open that writes the arguments it got, one per line.
  auto script = dir / "fake-open";
  auto out = dir / "args.txt";
  // Writing one argument per line makes a split visible: a link passed as two arguments would give
  // two lines.
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  RecordingDiagnostics diag;
  XdgUrlOpener opener(diag, script.string());
  // The &, $(...) and ; would be acted on by a shell. The output must match the link character for
  // character, which shows that no shell took it apart.
  std::string link = "https://example.org/a?x=1&y=$(touch pwned);z";
  ASSERT_TRUE(opener.open(link, "_top"));
  // The script may still be running when open returns, so this waits up to 500 times 10 ms, or 5
  // seconds, for its output.
  for (int i = 0; i < 500 && readTextFile(out).empty(); ++i) ::usleep(10000);
  EXPECT_EQ(readTextFile(out), link + "\n");
  // A file of this name would appear in the working directory if the $(touch pwned) part of the
  // link had been run.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(opener.open("file:///etc/passwd", "_top"));
  EXPECT_EQ(diag.lines.size(), 1u);
}

// ---- notifications ----

TEST(LocalNotifier, ScheduleListAndCancel) {
  RecordingLocalNotifier n;
  int a = n.schedule({2026, 3, 6, 8}, "Come on!", "Train!", "daily_workout");
  int b = n.schedule({2026, 3, 7, 8}, "Don't forget!", "Train!", "daily_workout");
  int c = n.schedule({2026, 3, 7, 9}, "Other", "x", "other");
  EXPECT_NE(a, b);
  ASSERT_EQ(n.pending().size(), 3u);
  n.cancel(b);
  n.cancel(12345);  // unknown: nothing happens
  auto left = n.pending();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].id, a);
  EXPECT_EQ(left[1].id, c);
  EXPECT_EQ(left[1].data, "other");
  // The recorder notes each cancel call, including the one for an id it does not know, so tests
  // can see what was asked for.
  EXPECT_EQ(n.cancelled, (std::vector<int>{b, 12345}));
}

TEST(LocalNotifier, DesktopListSurvivesRestarts) {
  TempFolder dir;
  RecordingDiagnostics diag;
  auto file = dir / "notifications.json";
  // Declared outside the block because it is compared after the first notifier is gone and a
  // second one has read the file.
  int kept;
  {
    FileLocalNotifier n(file, diag);
    int gone = n.schedule({2026, 3, 6, 8}, "A", "a", "daily_workout");
    // The double space, the accented letter and the newline must all survive the trip through the
    // file.
    kept = n.schedule({2026, 4, 8, 17}, "Why not try  training?", "è\nx", "daily_workout");
    n.cancel(gone);
  }
  FileLocalNotifier again(file, diag);
  auto list = again.pending();
  ASSERT_EQ(list.size(), 1u);
  // The time was given down to the hour, and it reads back with minutes and seconds of zero.
  EXPECT_EQ(list[0], (PendingNotification{kept, {2026, 4, 8, 17, 0, 0}, "Why not try  training?", "è\nx",
                                          "daily_workout"}));
  EXPECT_GT(again.schedule({2026, 5, 1, 8}, "B", "b", "daily_workout"), kept);  // ids are never reused
  EXPECT_TRUE(diag.lines.empty());
}

TEST(LocalNotifier, DamagedDesktopListReadsEmptyWithOneLine) {
  TempFolder dir;
  // The first two are wrong as a whole. The others have the right outline but a text as id, a date
  // that cannot be read, or a number where the date text belongs.
  for (std::string bad : {"not json", "[]", R"({"pending":[{"id":"x","when":"2026-01-01 08:00:00"}]})",
                          R"({"pending":[{"id":1,"when":"tomorrow"}]})", R"({"pending":[{"id":1,"when":5}]})"}) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the notifier reads it.
    std::ofstream(dir / "n.json") << bad;
    RecordingDiagnostics diag;
    FileLocalNotifier n(dir / "n.json", diag);
    EXPECT_TRUE(n.pending().empty()) << bad;
    EXPECT_EQ(diag.lines.size(), 1u) << bad;
  }
}

TEST(LocalNotifier, ADamagedListKeepsItsGoodRemindersAndIsKeptAsideAtTheNextChange) {
  TempFolder dir;
  // One good reminder, then one whose id is a text. The good one has to be kept, and next_id must
  // be honoured.
  const std::string bad =
      R"({"next_id":9,"pending":[{"id":3,"when":"2026-01-01 08:00:00","data":"daily_workout"},)"
      R"({"id":"x","when":"2026-01-02 08:00:00"}]})";
  std::ofstream(dir / "n.json") << bad;
  RecordingDiagnostics diag;
  {
    FileLocalNotifier n(dir / "n.json", diag);
    ASSERT_EQ(n.pending().size(), 1u);
    EXPECT_EQ(n.pending()[0].id, 3);
    // The id comes from next_id in the damaged file. Starting again from the surviving reminder
    // would give 4 instead of 9.
    EXPECT_EQ(n.schedule({2026, 5, 1, 8}, "B", "b", "daily_workout"), 9);
  }
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    kept += e.path().filename().string().starts_with("n.json.unreadable-") && readTextFile(e.path()) == bad;
  // Counts files that have the aside name and also the exact bytes of the damaged list, so a
  // partial copy would not pass.
  EXPECT_EQ(kept, 1);
  FileLocalNotifier again(dir / "n.json", diag);
  // The surviving reminder 3 and the new one 9, read back from the rewritten file.
  EXPECT_EQ(again.pending().size(), 2u);
}

// ---- analytics ----

TEST(Analytics, JsonlTrackerAppendsOneLineAPerCall) {
  TempFolder dir;
  auto file = dir / "analytics.jsonl";
  {
    JsonlAnalyticsTracker t(file);
    t.start("UA-TEST");
    t.event("STRATEGICI", "ENTER", "3-7-5-0-9-4-7-1-3", 1);
    t.screenView("ROOM_MAIN_HOME");
  }
  // A second tracker on the same file must add to the three lines already there, not start the
  // file again.
  JsonlAnalyticsTracker(file).event("STRATEGICI", "Amici_Invitati", "tag\n\"x\"", 3);
  std::ifstream in(file);
  std::vector<json> lines;
  // Each line is parsed by itself, so a newline in a label has to be escaped or the record would
  // break in two.
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (json{{"kind", "start"}, {"id", "UA-TEST"}}));
  EXPECT_EQ(lines[1], (json{{"kind", "event"}, {"category", "STRATEGICI"}, {"action", "ENTER"},
                            {"label", "3-7-5-0-9-4-7-1-3"}, {"value", 1.0}}));
  EXPECT_EQ(lines[2], (json{{"kind", "screen"}, {"name", "ROOM_MAIN_HOME"}}));
  EXPECT_EQ(lines[3]["label"], "tag\n\"x\"");
  EXPECT_EQ(lines[3]["value"], 3.0);
}

TEST(Analytics, UnwritableFileIsIgnored) {
  TempFolder dir;
  const auto folder = dir / "later";
  // The same tracker is used before and after the folder exists, so one failed write must not
  // silence it for good.
  JsonlAnalyticsTracker t(folder / "analytics.jsonl");
  t.event("STRATEGICI", "ENTER", "lost", 1);  // the folder is not there: dropped, no throw
  EXPECT_FALSE(std::filesystem::exists(folder)) << "the tracker makes no folders";
  std::filesystem::create_directories(folder);
  t.event("STRATEGICI", "ENTER", "kept", 2);  // writable again: the next record is kept
  std::ifstream in(folder / "analytics.jsonl");
  std::vector<json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["label"], "kept");
  EXPECT_EQ(lines[0]["value"], 2.0);
}

// ---- social sandbox ----

void frames(SocialNetworkClient& s, int n) {
  // One poll stands for one frame, and the sandbox measures its login and answer delays in polls.
  for (int i = 0; i < n; ++i) s.poll();
}

// A sandbox in a fresh save folder, already logged in.
class LoggedInSandbox : public ::testing::Test {
 protected:
  LoggedInSandbox() : s(dir / "social.json", diag) {
    s.init();
    s.login({});
    frames(s, SandboxSocialNetworkClient::kLoginDelayFrames);
  }
  // The order of these members matters: s is built from dir and diag, so they must be declared
  // before it, and they are destroyed after it.
  TempFolder dir;
  RecordingDiagnostics diag;
  SandboxSocialNetworkClient s;
};

TEST(SocialSandbox, FirstUseMakesASampleNetworkAndLoginWorks) {
  TempFolder dir;
  RecordingDiagnostics diag;
  SandboxSocialNetworkClient s(dir / "social.json", diag);
  s.init();
  EXPECT_TRUE(std::filesystem::exists(dir / "social.json"));
  EXPECT_EQ(s.status(), "IDLE");

  // Kept until the end of the login part, where it must still be empty: a request made without a
  // session is not held back and answered once the login succeeds.
  auto early = std::make_shared<SocialAnswer>();
  s.graphRequest("me", {{"fields", "email, id"}}, early);  // no session yet: never answered
  s.login({"public_profile", "user_friends", "email"});
  EXPECT_NE(s.status(), "AUTHORISED");
  frames(s, SandboxSocialNetworkClient::kLoginDelayFrames);
  EXPECT_EQ(s.status(), "AUTHORISED");

  auto me = std::make_shared<SocialAnswer>();
  s.graphRequest("me", {{"fields", "email, id, first_name, last_name, age_range, link, gender, locale, picture, "
                                   "timezone, updated_time, verified"}},
                 me);
  // Stops one frame short of the delay, so the next two checks fix the exact frame on which the
  // answer arrives.
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames - 1);
  EXPECT_TRUE(me->empty());  // answers take a few frames
  frames(s, 1);
  // The request names twelve fields, and the answer holds an entry for each of them.
  EXPECT_EQ(me->size(), 12u);
  EXPECT_EQ((*me)["id"], "100000000000001");
  // The answer is a flat map of texts, so a nested value such as the picture arrives as JSON text
  // and has to be parsed again.
  EXPECT_EQ(json::parse((*me)["picture"])["data"]["url"].get<std::string>().substr(0, 8), "https://");
  EXPECT_TRUE(early->empty());

  auto friends = std::make_shared<SocialAnswer>();
  s.graphRequest("me/friends", {}, friends);
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
  EXPECT_GE(json::parse((*friends)["data"]).size(), 12u);  // enough to scroll the list
}

TEST_F(LoggedInSandbox, DroppedAnswerMapsAreNeverWritten) {
  auto dropped = std::make_shared<SocialAnswer>();
  // Watches the map without owning it. Once the test lets go, the map can stay alive only if the
  // client owns it, so expired() shows that the client does not.
  std::weak_ptr<SocialAnswer> watch = dropped;
  s.graphRequest("me", {}, dropped);
  dropped.reset();
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames + 1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(LoggedInSandbox, RequestsFlowThroughTheInboxAndPersist) {
  {
    // Inviting two sandbox friends as coaches: each accepts.
    s.appRequestDialog({{"to", "100000000000002,100000000000003,"}, {"data", "vuoi"}, {"message", "m"},
                        {"frictionless", "1"}});
    auto inbox = std::make_shared<SocialAnswer>();
    s.graphRequest("me/apprequests", {}, inbox);
    frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
    json data = json::parse((*inbox)["data"]);
    ASSERT_EQ(data.size(), 9u);  // the sample inbox (one of each kind and an unknown one) and two acceptances
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < 7; ++i) kinds.insert(data[i]["data"].get<std::string>());
    EXPECT_EQ(kinds, (std::set<std::string>{"vuoi", "accettato", "valuta", "uno", "due", "tre", "saluta"}));
    // The acceptances follow the sample requests, at positions 7 and 8. The comma at the end of
    // the recipient list does not add a third one.
    EXPECT_EQ(data[7]["data"], "accettato");
    EXPECT_EQ(data[8]["from"]["id"], "100000000000003");
    // Consuming a request removes it for good.
    auto done = std::make_shared<SocialAnswer>();
    // The id of a request is itself the path to delete.
    s.graphRequest(data[0]["id"].get<std::string>(), "DELETE", {}, done);
    auto unknown = std::make_shared<SocialAnswer>();
    s.graphRequest("req-999", "DELETE", {}, unknown);
    frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
    EXPECT_EQ((*done)["success"], "true");
    // Deleting an unknown id gives no answer at all, not a success of "false", so a caller cannot
    // wait for one.
    EXPECT_TRUE(unknown->empty());
    s.feedDialog({{"description", "share"}});
  }
  // The first client is still alive here, so what the second one reads was saved when the changes
  // were made, not when a client was destroyed.
  SandboxSocialNetworkClient again(dir / "social.json", diag);
  again.init();
  // Nine requests less the one deleted.
  EXPECT_EQ(again.state()["requests"].size(), 8u);
  EXPECT_EQ(again.state()["feed"][0]["description"], "share");
  EXPECT_EQ(again.status(), "IDLE");  // the session itself is never saved
}

TEST_F(LoggedInSandbox, FriendsProfilesAndScoresAnswerAndAPostedScoreIsKept) {
  auto friendProfile = std::make_shared<SocialAnswer>(), stranger = std::make_shared<SocialAnswer>();
  s.graphRequest("100000000000003", "GET", {}, friendProfile);
  s.graphRequest("999", "GET", {}, stranger);
  // Posted with a null answer map: the score must be kept even if nobody waits for the reply.
  s.graphRequest("me/scores", "POST", {{"score", "105615"}}, {});
  auto scores = std::make_shared<SocialAnswer>();
  frames(s, 1);
  // Asked one frame after the post, and the board must already show the posted score.
  s.graphRequest("000000000000000/scores", "GET", {}, scores);
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
  // A friend's profile gives just the id and the name here, while the unknown id 999 gets no
  // entry.
  EXPECT_EQ(*friendProfile, (SocialAnswer{{"id", "100000000000003"}, {"name", "Marco Bianchi"}}));
  EXPECT_TRUE(stranger->empty());
  json board = json::parse((*scores)["data"]);
  ASSERT_GT(board.size(), 10u);
  EXPECT_EQ(board[0]["user"]["id"], "100000000000001");
  // The score was posted as text and comes back on the board as a number, in first place.
  EXPECT_EQ(board[0]["score"], 105615);
}

TEST_F(LoggedInSandbox, InviteDialogNamesTheInvitedFriends) {
  auto answer = std::make_shared<SocialAnswer>();
  s.inviteDialog({{"title", "Vivakor"}}, answer);
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
  // The invited friends arrive as a JSON list inside one text value.
  EXPECT_EQ(json::parse((*answer)["to"]).size(), 2u);
}

TEST(SocialSandbox, ScriptedDenialAndDamagedFiles) {
  TempFolder dir;
  RecordingDiagnostics diag;
  // Starts from the sample network and spoils two parts, a missing "sent" list and a next_request
  // that is no number. The client must still start and follow the login mode of the file.
  json denying = SandboxSocialNetworkClient::sampleState();
  denying["login"] = "deny";
  denying.erase("sent");
  denying["next_request"] = "x";
  std::ofstream(dir / "social.json") << denying.dump();
  {
    SandboxSocialNetworkClient s(dir / "social.json", diag);
    s.init();
    s.login({});
    frames(s, SandboxSocialNetworkClient::kLoginDelayFrames);
    EXPECT_EQ(s.status(), "DENIED");
    // The missing list has been put back as an empty or filled array, so later code can add to it.
    EXPECT_TRUE(s.state()["sent"].is_array());
  }
  // The first client ended with its block, so nothing writes to the file after it is replaced
  // here.
  std::ofstream(dir / "social.json", std::ios::trunc) << "{ broken";
  SandboxSocialNetworkClient s(dir / "social.json", diag);
  s.init();
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().starts_with("social.json.unreadable-"))
      kept += readTextFile(e.path()) == "{ broken";
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(s.state()["user"]["id"], "100000000000001");
  // Both clients share diag, so this total also means that the first one repaired its file without
  // a message.
  EXPECT_EQ(diag.lines.size(), 2u) << "which file went aside, and that the sandbox was made again";
}

TEST(SocialSandbox, ADeeplyNestedFileIsKeptAsideAndAFreshNetworkStarts) {
  TempFolder dir;
  RecordingDiagnostics diag;
  // At this depth, code that calls itself once per level could run out of stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The brackets are balanced and the other fields are plausible, so depth is what rules the file
  // out. The user id 7 must not show up in the fresh network.
  std::ofstream(dir / "social.json") << R"({"user":{"id":"7"},"requests":[],"friends":)" + deep + "}";
  SandboxSocialNetworkClient s(dir / "social.json", diag);
  s.init();
  EXPECT_EQ(s.state()["user"]["id"], "100000000000001");
  EXPECT_EQ(diag.lines.size(), 2u) << "which file went aside, and that the sandbox was made again";
  int aside = 0;
  // The copy must be larger than the brackets alone, since it also holds the text around them. A
  // cut copy would not count.
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    aside += e.path().filename() != "social.json" && readTextFile(e.path()).size() > deep.size();
  EXPECT_EQ(aside, 1) << "the damaged file is kept";
  s.login({});
  frames(s, SandboxSocialNetworkClient::kLoginDelayFrames);
  auto friends = std::make_shared<SocialAnswer>();
  s.graphRequest("me/friends", {}, friends);
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
  // Login and requests work as usual after the recovery, on the new sample network.
  EXPECT_GE(json::parse((*friends)["data"]).size(), 12u);
}

TEST(SocialSandbox, ValuesOfTheWrongTypeReadAsMissing) {
  TempFolder dir;
  RecordingDiagnostics diag;
  json odd = SandboxSocialNetworkClient::sampleState();
  odd["score"] = "lots";
  odd["user"]["id"] = 100000000000001;
  odd["user"]["first_name"] = json::array();
  odd["login"] = 1;
  // A friend with numbers for id and name, then two entries that are not objects. The requests
  // below mix an object and a bare number in the same way.
  odd["friends"] = json::array({{{"id", 12}, {"name", 3}}, "Ada", nullptr});
  odd["requests"] = json::array({{{"id", 5}}, 7});
  std::ofstream(dir / "social.json") << odd.dump();
  SandboxSocialNetworkClient s(dir / "social.json", diag);
  s.init();
  s.login({});
  frames(s, SandboxSocialNetworkClient::kLoginDelayFrames);
  EXPECT_EQ(s.status(), "AUTHORISED") << "a login mode of another type is the default";
  auto scores = std::make_shared<SocialAnswer>(), profile = std::make_shared<SocialAnswer>(),
       deleted = std::make_shared<SocialAnswer>();
  s.graphRequest("100000000000001/scores", {}, scores);
  s.graphRequest("12", {}, profile);
  s.graphRequest("5", "DELETE", {}, deleted);
  s.appRequestDialog({{"to", "12,"}, {"data", "vuoi"}, {"message", "m"}});
  frames(s, SandboxSocialNetworkClient::kAnswerDelayFrames);
  const json board = json::parse((*scores)["data"]);
  EXPECT_EQ(board[0]["user"]["id"], "");
  // The missing first name reads as empty, and the space before the last name stays.
  EXPECT_EQ(board[0]["user"]["name"], " User") << "the first name of another type is missing";
  EXPECT_EQ(board[0]["score"], 0);
  EXPECT_TRUE(profile->empty()) << "a friend whose id is a number is not known by it";
  EXPECT_TRUE(deleted->empty());
  // Still the two odd entries: the delete for "5" did not match the number 5, and the invitation
  // to "12" found no such friend and added nothing.
  EXPECT_EQ(s.state()["requests"].size(), 2u);
}

TEST(SocialSandbox, AnAnswerNestedTooDeepIsNeverFilledIn) {
  json deep = json::array();
  // Each pass wraps the list so far in a new one. Moving it avoids copying the nested lists on
  // every step.
  for (int i = 0; i < 100000; ++i) deep = json::array({std::move(deep)});
  auto answer = std::make_shared<SocialAnswer>();
  EXPECT_FALSE(fillSocialAnswer(answer, json{{"data", std::move(deep)}}));
  // A refused answer leaves the map as it was, with no part filled in.
  EXPECT_TRUE(answer->empty());
  EXPECT_TRUE(fillSocialAnswer(answer, json{{"data", json::array({1, "a"})}, {"name", "Ada"}}));
  // The list is stored as JSON text, while the name goes in without added quotes.
  EXPECT_EQ(*answer, (SocialAnswer{{"data", R"([1,"a"])"}, {"name", "Ada"}}));
}

// ---- social fake ----

TEST(FakeSocialNetwork, ScriptedStatusesAndAnswers) {
  FakeSocialNetworkClient s;
  s.statusOnLogin = "";
  s.statusScript = {"OPENING", "IDLE", "AUTHORISED"};
  s.login({"public_profile", "user_friends", "email"});
  // Each call to status takes the next scripted entry, and the last one then stays. Reading the
  // status therefore moves the script on.
  EXPECT_EQ(s.status(), "OPENING");
  EXPECT_EQ(s.status(), "IDLE");
  EXPECT_EQ(s.status(), "AUTHORISED");
  EXPECT_EQ(s.status(), "AUTHORISED");
  ASSERT_EQ(s.logins.size(), 1u);
  EXPECT_EQ(s.logins[0][1], "user_friends");

  // This scripts an answer for one path. The request for "me" has none, so it stays open until the
  // test answers it by its id.
  s.script("me/friends", {{"data", R"([{"name":"A","id":"1"}])"}});
  auto friends = std::make_shared<SocialAnswer>();
  auto me = std::make_shared<SocialAnswer>();
  s.graphRequest("me/friends", {}, friends);
  int meId = s.graphRequest("me", {{"fields", "id"}}, me);
  s.poll();
  EXPECT_EQ(friends->count("data"), 1u);
  EXPECT_TRUE(me->empty());
  // True means that the id is known. The answer is handed over by the next poll, which here comes
  // after the owner has let go.
  EXPECT_TRUE(s.answer(meId, {{"id", "42"}}));
  me.reset();  // the owner left: the late answer goes nowhere
  s.poll();
  EXPECT_FALSE(s.answer(9999, {}));
  // The second recorded request, with the parameters it was given.
  EXPECT_EQ(s.graphs[1].params.at("fields"), "id");

  s.feedDialog({{"caption", "c"}});
  auto invited = std::make_shared<SocialAnswer>();
  int inv = s.inviteDialog({{"message", "m"}}, invited);
  // Dialogs that return something are answered by id in the same way as graph requests.
  s.answer(inv, {{"to", R"(["7","8"])"}});
  s.poll();
  EXPECT_EQ((*invited)["to"], R"(["7","8"])");
  // The feed dialog and the invitation share one list, in the order they were opened.
  ASSERT_EQ(s.dialogs.size(), 2u);
  EXPECT_EQ(s.dialogs[0].kind, "feed");
}

}  // namespace
