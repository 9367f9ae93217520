/*
 * Keeps a list of pending notifications in memory and, in the file-backed class, mirrors it to
 * JSON. schedule() and cancel() edit the list in the base class, then call the virtual changed(),
 * which rewrites the whole file. The constructor reads that file back once, keeping the entries
 * that still parse.
 */
#include "platform/local_notifier.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/text_file.h"

int RecordingLocalNotifier::schedule(const DateTime& when, const std::string& title, const std::string& text,
                                     const std::string& data) {
  PendingNotification n{nextId_++, when, title, text, data};
  pending_.push_back(n);
  changed();
  return n.id;
}

void RecordingLocalNotifier::cancel(int id) {
  // Recorded even for an unknown id; changed() runs only when an entry was removed.
  cancelled.push_back(id);
  auto removed = std::erase_if(pending_, [&](const PendingNotification& n) { return n.id == id; });
  if (removed) changed();
}

namespace {

std::string textOf(const nlohmann::json& item, const char* key) {
  auto it = item.find(key);
  return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool intOf(const nlohmann::json& item, const char* key, int& out) {
  auto it = item.find(key);
  if (it == item.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

}  // namespace

FileLocalNotifier::FileLocalNotifier(std::filesystem::path file, Diagnostics& diag)
    : file_(std::move(file)), diag_(diag) {
  std::string text = readTextFile(file_);
  if (text.empty()) return;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  // The order matters: doc["pending"] may be indexed only once doc is known to be an object that
  // holds it.
  bool damaged = !doc.is_object() || !doc.contains("pending") || !doc["pending"].is_array();
  std::vector<PendingNotification> loaded;
  if (!damaged) {
    for (const auto& item : doc["pending"]) {
      PendingNotification n;
      if (!item.is_object() || !intOf(item, "id", n.id) || !parseDateTime(textOf(item, "when"), n.when)) {
        damaged = true;  // the other reminders still count
        continue;
      }
      n.title = textOf(item, "title");
      n.text = textOf(item, "text");
      n.data = textOf(item, "data");
      loaded.push_back(std::move(n));
    }
  }
  if (damaged) {
    damaged_ = true;  // kept aside at the next save
    diag_.line("Notifiche danneggiate: " + std::to_string(loaded.size()) + " lette");
  }
  pending_ = std::move(loaded);
  for (const auto& n : pending_) nextId_ = std::max(nextId_, n.id + 1);
  int next = 0;
  // The stored counter can exceed the highest pending id: after 1, 2, 3 with 3 cancelled, the list
  // alone gives 3 but next_id gives 4, so 3 is not handed out again. A doc that is not an object
  // simply finds no next_id.
  if (intOf(doc, "next_id", next)) nextId_ = std::max(nextId_, next);
}

void FileLocalNotifier::changed() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& n : pending_)
    list.push_back({{"id", n.id}, {"when", formatDateTime(n.when)}, {"title", n.title}, {"text", n.text},
                    {"data", n.data}});
  nlohmann::json doc = {{"next_id", nextId_}, {"pending", list}};
  const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!(damaged_ ? replaceKeepingAside(file_, text, {}, "notifiche", diag_) : writeFileAtomically(file_, text))) {
    diag_.line("Notifiche non salvate: " + file_.filename().string());
    // damaged_ stays set, so the next change tries again to keep the old file aside.
    return;
  }
  damaged_ = false;
}
