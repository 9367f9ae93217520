/*
 * Imitates a social network from one JSON state held in memory and written back after each change.
 * Time is a frame counter that advances only in poll, so logins and answers arrive some frames
 * after they were asked for. A request builds its answer at once from the current state and queues
 * it; poll later copies it into the caller's map, if that still exists. init must run first, as it
 * loads or creates the state the other calls read. Requests that are refused still use up an id,
 * but their answer map stays untouched.
 */
#include "platform/social_network_client.h"

#include <algorithm>
#include <charconv>

#include "platform/json.h"
#include "platform/text_file.h"

using nlohmann::json;

bool fillSocialAnswer(const std::weak_ptr<SocialAnswer>& answer, const json& object) {
  // Holding the lock keeps the map alive while it is filled. Keys already in it that the object
  // lacks stay as they are.
  auto owner = answer.lock();
  // Too deep an answer is a failed one: turning it into text would exhaust the stack.
  if (!owner || !object.is_object() || !jsonValueDepthWithin(object)) return false;
  for (const auto& [key, value] : object.items()) (*owner)[key] = jsonText(value);
  return true;
}

// ---- sandbox ----

namespace {

// Enough friends who use the app that the choose-friends list scrolls.
constexpr const char* kFriendNames[][2] = {
    {"100000000000002", "Giulia Rossi"},    {"100000000000003", "Marco Bianchi"},
    {"100000000000004", "Lucia Verdi"},     {"100000000000007", "Paolo Greco"},
    {"100000000000008", "Sara Conti"},      {"100000000000009", "Davide Ricci"},
    {"100000000000010", "Elena Marino"},    {"100000000000011", "Luca Gallo"},
    {"100000000000012", "Chiara Costa"},    {"100000000000013", "Andrea Fontana"},
    {"100000000000014", "Marta Moretti"},   {"100000000000015", "Simone Barbieri"},
    {"100000000000016", "Francesca Lombardi"},
};

// The sandbox file may be edited by hand: a value of another type reads as missing.
std::string text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

long integerOr(const json& j, const char* key, long def) {
  auto it = j.find(key);
  // A fraction such as 1.5 is no integer and gives the default as well.
  return it != j.end() && it->is_number_integer() ? it->get<long>() : def;
}

// "a, b,c" -> {a, b, c}
std::vector<std::string> splitIds(std::string_view list) {
  std::vector<std::string> out;
  std::string current;
  for (char c : list) {
    // Empty pieces are dropped, so "a,,b," gives two ids. Spaces are removed wherever they stand,
    // also inside a piece.
    if (c == ',') {
      if (!current.empty()) out.push_back(current);
      current.clear();
    } else if (c != ' ') {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

bool looksLikeState(const json& s) {
  // These are the three parts that init does not rebuild, so a file lacking one, or holding it
  // with another type, counts as unreadable.
  return s.is_object() && s.contains("user") && s["user"].is_object() && s.contains("friends") &&
         s["friends"].is_array() && s.contains("requests") && s["requests"].is_array();
}

}  // namespace

json SandboxSocialNetworkClient::sampleState() {
  json friends = json::array();
  for (const auto& f : kFriendNames) friends.push_back({{"id", f[0]}, {"name", f[1]}});
  // An inbox with a request of every kind, and one of a kind this version does not know.
  const char* kInbox[][2] = {
      {"vuoi", "Help me get in shape, becomes my RorodeRoziz!"},
      {"accettato", "I gladly accept to be your RorodeRoziz!"},
      {"valuta", "From 1 to 3 how many points do you give my progress?"},
      {"uno", "OK you've earned 1 UP point, work harder to get up to 3!"},
      {"due", "Well done, you've gained 2 UP points, you're on your way!"},
      {"tre", "Congratulations you have gained 3 UP points, great job!"},
      {"saluta", "Hello from a newer version of the app!"},
  };
  json requests = json::array();
  for (std::size_t i = 0; i < std::size(kInbox); ++i) {
    // The remainder lets the inbox grow longer than the friend list, by starting again at the
    // first friend.
    const auto& from = kFriendNames[i % std::size(kFriendNames)];
    // Ids count from 1: the seven messages become req-1 to req-7, and next_request below starts at
    // 8.
    requests.push_back({{"id", "req-" + std::to_string(i + 1)},
                        {"from", {{"id", from[0]}, {"name", from[1]}}},
                        {"message", kInbox[i][1]},
                        {"data", kInbox[i][0]}});
  }
  return {
      {"login", "allow"},  // "allow", "deny" or "fail": what the login dialog answers
      {"user",
       {{"id", "100000000000001"},
        {"email", "sandbox.user@example.org"},
        {"first_name", "Sandbox"},
        {"last_name", "User"},
        {"age_range", {{"min", 21}}},
        {"link", "https://social.example.org/100000000000001"},
        {"gender", "female"},
        {"locale", "it_IT"},
        {"picture", {{"data", {{"url", "https://social.example.org/100000000000001/picture"}}}}},
        {"timezone", 1},
        {"updated_time", "2026-01-01T10:00:00+0000"},
        {"verified", true}}},
      {"friends", friends},
      {"invitable", json::array({"100000000000005", "100000000000006"})},
      {"requests", requests},
      {"next_request", static_cast<int>(requests.size()) + 1},
      {"score", 1200},
      {"sent", json::array()},
      {"feed", json::array()},
  };
}

SandboxSocialNetworkClient::SandboxSocialNetworkClient(std::filesystem::path file, Diagnostics& diag)
    : file_(std::move(file)), diag_(diag) {}

void SandboxSocialNetworkClient::init() {
  std::string content = readTextFile(file_);
  // An empty or missing file gives a null value, which fails the state check and leads to the
  // sample without a diagnostic line.
  json loaded = content.empty() ? json() : parseOutsideJson(content);
  if (looksLikeState(loaded)) {
    // The loaded state is used as edited and is not written back here; the next change saves it.
    state_ = std::move(loaded);
    // Hand edits may drop the bookkeeping keys; they are rebuilt rather than trusted.
    for (const char* list : {"sent", "feed", "invitable"})
      if (!state_.contains(list) || !state_[list].is_array()) state_[list] = json::array();
    if (!state_.contains("next_request") || !state_["next_request"].is_number_integer())
      state_["next_request"] = static_cast<int>(state_["requests"].size()) + 1;
    return;
  }
  if (!content.empty()) {
    // Someone's edited sandbox is kept, not lost.
    keepFileAside(file_, {}, "sandbox social", diag_);
    diag_.line("Social sandbox illeggibile: ricreato");
  }
  // The sample is saved at once, so there is a file to edit by hand from the first run on.
  state_ = sampleState();
  save();
}

void SandboxSocialNetworkClient::save() {
  // The indent of 1 puts each entry on its own line for hand editing. Invalid UTF-8 is replaced,
  // since the default handler would throw.
  if (!writeFileAtomically(file_, state_.dump(1, ' ', false, json::error_handler_t::replace)))
    diag_.line("Social sandbox non salvato");
}

void SandboxSocialNetworkClient::login(const std::vector<std::string>& permissions) {
  (void)permissions;
  // Logging in again with a session open changes nothing, while a call during OPENING starts the
  // delay afresh.
  if (status_ == "AUTHORISED") return;
  status_ = "OPENING";
  // Only the frame is set here; poll decides the outcome once it is reached.
  authorisedAt_ = frame_ + kLoginDelayFrames;
}

void SandboxSocialNetworkClient::logout() {
  // Answers already queued stay in due_ and are still delivered by later polls.
  status_ = "IDLE";
  authorisedAt_ = -1;
}

int SandboxSocialNetworkClient::later(std::weak_ptr<SocialAnswer> answer, json content) {
  // The content is moved in now, so a change of state between request and delivery does not alter
  // the answer. With the counter at 10, it falls due when poll has raised the counter to 10 +
  // kAnswerDelayFrames.
  due_.push_back({frame_ + kAnswerDelayFrames, std::move(answer), std::move(content)});
  return nextId_++;
}

int SandboxSocialNetworkClient::graphRequest(const std::string& path, const std::string& method,
                                             const SocialParams& params, std::weak_ptr<SocialAnswer> answer) {
  // The returned id is the only result here: nothing is queued, so the caller must not wait for
  // the map to fill.
  if (status_ != "AUTHORISED" || !state_.is_object()) return nextId_++;  // no session: no answer
  if (method == "GET" && path == "me") {
    const json& user = state_["user"];
    json out = json::object();
    // Without a field list the whole user is returned; with one, names the user lacks are left out
    // rather than sent empty.
    auto fields = params.find("fields");
    if (fields == params.end()) {
      out = user;
    } else {
      for (const auto& name : splitIds(fields->second))
        if (user.contains(name)) out[name] = user[name];
    }
    return later(std::move(answer), std::move(out));
  }
  if (method == "GET" && path == "me/friends") return later(std::move(answer), {{"data", state_["friends"]}});
  if (method == "GET" && path == "me/apprequests") return later(std::move(answer), {{"data", state_["requests"]}});
  // The suffix "/scores" has seven characters, so the length test demands something in front of
  // it.
  if (method == "GET" && path.size() > 7 && path.ends_with("/scores")) {
    // Every friend has played; the user's score is the one last posted.
    json scores = json::array();
    const json& user = state_["user"];
    // The name is joined from two fields because the stored user has no single name field, unlike
    // the friends.
    scores.push_back({{"user", {{"id", text(user, "id")},
                                {"name", text(user, "first_name") + " " + text(user, "last_name")}}},
                      {"score", integerOr(state_, "score", 0)}});
    // Scores fall by 55 per friend in list order: 900, 845, 790. The sample's thirteen friends end
    // at 240.
    int score = 900;
    for (const auto& f : state_["friends"]) {
      scores.push_back({{"user", {{"id", text(f, "id")}, {"name", text(f, "name")}}}, {"score", score}});
      score -= 55;
    }
    return later(std::move(answer), {{"data", scores}});
  }
  if (method == "POST" && path == "me/scores") {
    auto it = params.find("score");
    // A post without a score parameter stores 0.
    int score = 0;
    if (it != params.end()) {
      auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), score);
      // The text must be an integer to its last character: "12a", an empty text or one beyond
      // int's range leaves the old score and gets no answer.
      if (ec != std::errc() || end != it->second.data() + it->second.size()) return nextId_++;
    }
    state_["score"] = score;
    save();
    return later(std::move(answer), {{"success", "true"}});
  }
  // The branch must follow the "me" paths above, because here the path is taken as a friend's id.
  // An id that matches no friend falls through to the unknown request line at the end.
  if (method == "GET") {
    // A user's public profile: the friends the sandbox knows.
    for (const auto& f : state_["friends"])
      if (text(f, "id") == path) return later(std::move(answer), {{"id", path}, {"name", text(f, "name")}});
  }
  if (method == "DELETE") {
    // For a delete the path is the request's id, for example req-3, and all entries carrying it
    // go.
    auto& requests = state_["requests"];
    auto before = requests.size();
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [&](const json& r) { return text(r, "id") == path; }),
                   requests.end());
    // An unchanged count means that nothing matched, so there is nothing to save.
    if (requests.size() == before) return nextId_++;  // unknown request: the network refuses
    save();
    return later(std::move(answer), {{"success", "true"}});
  }
  diag_.line("Social sandbox: richiesta sconosciuta " + method + " " + path);
  return nextId_++;
}

// The effect of this dialog shows only in the state: the message is logged under "sent", and
// replies turn up in the next read of me/apprequests.
int SandboxSocialNetworkClient::appRequestDialog(const SocialParams& params) {
  if (status_ != "AUTHORISED") return nextId_++;
  // A missing parameter reads as an empty text, so an absent "data" gets no reply.
  auto get = [&](const char* key) {
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
  };
  state_["sent"].push_back({{"to", get("to")}, {"data", get("data")}, {"message", get("message")}});
  // Sandbox friends are good coaches: they accept invitations and rate progress with 2 points.
  std::string reply = get("data") == "vuoi" ? "accettato" : get("data") == "valuta" ? "due" : "";
  if (!reply.empty()) {
    // Each recipient who is a friend answers with one request. Sending "vuoi" to two friends while
    // next_request is 8 adds req-8 and req-9 and leaves it at 10.
    for (const auto& to : splitIds(get("to"))) {
      for (const auto& f : state_["friends"]) {
        if (text(f, "id") != to) continue;
        // init made sure that this is an integer, so the conversion does not throw.
        int n = state_["next_request"].get<int>();
        // The counter is saved with the state, so numbering goes on from there after a restart
        // instead of from 1.
        state_["next_request"] = n + 1;
        state_["requests"].push_back({{"id", "req-" + std::to_string(n)},
                                      {"from", {{"id", to}, {"name", text(f, "name")}}},
                                      {"message", reply == "accettato"
                                                      ? "I gladly accept to be your RorodeRoziz!"
                                                      : "Well done, you've gained 2 UP points, you're on your way!"},
                                      {"data", reply}});
      }
    }
  }
  save();
  return nextId_++;
}

int SandboxSocialNetworkClient::feedDialog(const SocialParams& params) {
  json post = json::object();
  // All parameters are stored as they come, and no session is asked for, unlike in the other two
  // dialogs.
  for (const auto& [k, v] : params) post[k] = v;
  state_["feed"].push_back(post);
  save();
  return nextId_++;
}

int SandboxSocialNetworkClient::inviteDialog(const SocialParams& params, std::weak_ptr<SocialAnswer> answer) {
  (void)params;
  if (status_ != "AUTHORISED") return nextId_++;
  // Nobody is really invited: the answer lists every id under "invitable", whatever the parameters
  // were.
  return later(std::move(answer), {{"to", state_["invitable"]}});
}

void SandboxSocialNetworkClient::poll() {
  // The counter moves before the checks, so a due frame counts as reached in the very poll that
  // arrives at it.
  ++frame_;
  if (status_ == "OPENING" && authorisedAt_ >= 0 && frame_ >= authorisedAt_) {
    // The mode is read when the delay ends, not at login. A missing or unknown value lets the user
    // in, as "allow" does.
    std::string mode = text(state_, "login");
    status_ = mode == "deny" ? "DENIED" : mode == "fail" ? "FAILED" : "AUTHORISED";
  }
  if (due_.empty()) return;
  // Answers are delivered in order; a map its owner dropped is simply skipped.
  auto ready = std::stable_partition(due_.begin(), due_.end(), [&](const Due& d) { return d.frame > frame_; });
  for (auto it = ready; it != due_.end(); ++it) fillSocialAnswer(it->answer, it->content);
  // Delivered and skipped entries both leave the queue, so each answer gets a single attempt.
  due_.erase(ready, due_.end());
}
