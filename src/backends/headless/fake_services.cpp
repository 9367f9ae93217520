/*
 * Stands in for the network, image, social and link services, keeping what the app asked for in
 * public lists that a test can read. Answers are not handed over inside the request: they wait in
 * a due list until the next poll, as with a real asynchronous service. A test fills that list by
 * answering an id, or beforehand by scripting an answer.
 */
#include "backends/headless/fake_services.h"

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
  // The first script whose part occurs in the URL wins, so a narrow part has to be scripted before
  // a broader one that also matches.
  for (const auto& sc : scripted_) {
    if (url.find(sc.urlPart) == std::string::npos) continue;
    HttpEvent e = sc.answer;
    // The scripted answer is a reusable copy with id 0; it takes the id of this request here.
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
  // The swap empties the due list, so each event is handed out once.
  out.swap(due_);
  return out;
}

void FakeHttpClient::answer(int id, int status, int httpCode, std::string body) {
  due_.push_back({id, status, httpCode, std::move(body)});
}

void FakeHttpClient::script(std::string urlPart, int status, int httpCode, std::string body) {
  scripted_.push_back({std::move(urlPart), {0, status, httpCode, std::move(body)}});
}

// ---- FakeRemoteImageLoader ----

int FakeRemoteImageLoader::load(const std::string& url) {
  int id = nextId_++;
  requested.push_back(url);
  ImageEvent e{id, 0, remoteImageAssetName(id)};
  // A failed load still gives an event at the next poll, with status -1 and no asset name.
  if (!isHttpUrl(url) || failing.count(url)) {
    e.status = -1;
    e.name.clear();
  } else if (assets_) {
    SpriteAsset asset;
    asset.width = width;
    asset.height = height;
    // The sprite is registered during the load, before the event that names it is polled.
    assets_->addSprite(e.name, std::move(asset));
  }
  due_.push_back(std::move(e));
  return id;
}

std::vector<ImageEvent> FakeRemoteImageLoader::poll() {
  std::vector<ImageEvent> out;
  out.swap(due_);
  return out;
}

// ---- FakeSocialNetworkClient ----

void FakeSocialNetworkClient::login(const std::vector<std::string>& permissions) {
  logins.push_back(permissions);
  if (!statusOnLogin.empty()) statusNow = statusOnLogin;
}

std::string FakeSocialNetworkClient::status() const {
  if (statusScript.empty()) return statusNow;
  std::string s = statusScript.front();
  // Reading uses up the script but leaves its last entry: "A", "B" reads as A, B, B. The deque is
  // mutable because this method is const.
  if (statusScript.size() > 1) statusScript.pop_front();
  return s;
}

int FakeSocialNetworkClient::graphRequest(const std::string& path, const std::string& method,
                                          const SocialParams& params, std::weak_ptr<SocialAnswer> answer) {
  int id = nextId_++;
  graphs.push_back({id, path, method, params, answer});
  // The path must match exactly here, unlike the URL parts of the HTTP client.
  if (auto it = scripted.find(path); it != scripted.end()) due_.emplace_back(answer, it->second);
  return id;
}

int FakeSocialNetworkClient::dialog(std::string kind, const SocialParams& params,
                                    std::weak_ptr<SocialAnswer> answer) {
  int id = nextId_++;
  dialogs.push_back({id, std::move(kind), params, std::move(answer)});
  return id;
}

bool FakeSocialNetworkClient::answer(int id, SocialAnswer content) {
  // Requests and dialogs draw ids from one counter, so an id can match only one of the two lists.
  for (const auto& g : graphs)
    if (g.id == id) return due_.emplace_back(g.answer, std::move(content)), true;
  for (const auto& d : dialogs)
    if (d.id == id) return due_.emplace_back(d.answer, std::move(content)), true;
  return false;
}

void FakeSocialNetworkClient::poll() {
  for (auto& [answer, content] : due_)
    if (auto owner = answer.lock())
      for (auto& [k, v] : content) (*owner)[k] = v;
  due_.clear();
}

// ---- RecordingUrlOpener ----

bool RecordingUrlOpener::open(const std::string& url, const std::string& target) {
  if (!isOpenableLink(url)) {
    refused.push_back(url);
    if (diag) diag->line("Link rifiutato");
    return false;
  }
  opened.push_back({url, target});
  return true;
}
