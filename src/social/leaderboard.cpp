/*
 * Shows the app's scores in two stages. The loader polls the scores path, counts the players, sets
 * the board's height and changes room; the board then asks for the same scores again and makes a
 * row for each entry. Both poll in the same way: ask, look 15 frames later, and ask again 2 frames
 * after that until "data" is there. The answer is not handed over between them, so each keeps its
 * own map.
 */
#include "social/leaderboard.h"

#include <nlohmann/json.hpp>

#include "core/build_settings.h"
#include "core/screen_table.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/scrollers.h"
#include "platform/json.h"
#include "social/social_ids.h"

namespace {

const TextStyle kNumbers{.font = "OpenSans18", .color = kBlack};

// The sprite box is relative to the instance's position, so adding x and y gives the touch area in
// room coordinates.
HitRect spriteArea(Runtime& rt, const Instance& i, const char* picture) {
  const SpriteBox b = rt.spriteBox(picture);
  return {i.x + b.left, i.y + b.top, i.x + b.left + b.width, i.y + b.top + b.height};
}

}  // namespace

std::string scoresPath(App& app) {
  // The id becomes part of a request path, so it is checked first; callers take the empty result
  // as a sign to send nothing.
  const std::string& id = app.settings().facebookAppId;
  return isSocialId(id) ? id + "/scores" : std::string();
}

// ---- OBJ_CONTA_CLASSIFICATI ----

void OBJ_CONTA_CLASSIFICATI::create() {
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  answer_ = std::make_shared<SocialAnswer>();
  setTimer(kAskTimer, 1);
}

void OBJ_CONTA_CLASSIFICATI::timer(int n) {
  if (n == kAskTimer) {
    if (const std::string path = scoresPath(app()); !path.empty())
      app().social().graphRequest(path, "GET", {}, answer_);
    // Set even when no request went out, since the path may be empty.
    setTimer(kCheckTimer, 15);
  } else if (n == kCheckTimer) {
    if (g().Auth != 1) return;
    auto data = answer_->find("data");
    if (data == answer_->end()) {
      setTimer(kAskTimer, 2);
      return;
    }
    // Nine players give 610 and leave the room's height alone; ten give 670, which is above 640
    // and is set.
    boardHeight_ = 60 * static_cast<int>(jsonListItems(data->second).size()) + 70;
    Runtime& rt = runtime();
    // The size is set before the room is entered, because the board reads its room height in
    // create() to decide whether it needs scrolling.
    if (boardHeight_ > 640)
      rt.setRoomSize(ROOM_CLASSIFICA_GENERALE, rt.roomWidth(ROOM_CLASSIFICA_GENERALE), boardHeight_);
    setTimer(kGoTimer, 2);
  } else if (n == kGoTimer) {
    runtime().gotoRoom(ROOM_CLASSIFICA_GENERALE);
  }
}

void OBJ_CONTA_CLASSIFICATI::drawGui(Renderer& r) {
  kit::drawTopLeft(app(), r, kPicture, 0, 0);
  r.drawText(50, 10, std::to_string(runtime().roomHeight()), kNumbers);
  r.drawText(5, 610, std::to_string(runtime().instanceCount()), kNumbers);
  r.drawText(100, 10, std::to_string(boardHeight_), kNumbers);
}

// ---- OBJ_LISTA_CLASSIFICATI ----

void OBJ_LISTA_CLASSIFICATI::create() {
  // Entering the board drops the earlier selection held in the globals.
  g().AmiciSelezionati.clear();
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().camera().y = 0;
  if (runtime().roomHeight() > g().Altezza) runtime().createByName("OBJ_SCROLL_MAIN");
  runtime().create<POST_SCORE>(static_cast<float>(g().Larghezza - 35), 18);
  answer_ = std::make_shared<SocialAnswer>();
  setTimer(kAskTimer, 1);
}

void OBJ_LISTA_CLASSIFICATI::timer(int n) {
  if (n == kAskTimer) {
    // The session is checked before the first request; without one a message is shown and no timer
    // is set, so polling does not begin.
    if (g().Auth != 1) {
      app().messages().show("NON SEI LOGGATO");
      return;
    }
    if (const std::string path = scoresPath(app()); !path.empty())
      app().social().graphRequest(path, "GET", {}, answer_);
    setTimer(kCheckTimer, 15);
    return;
  }
  if (n != kCheckTimer || g().Auth != 1) return;
  auto data = answer_->find("data");
  if (data == answer_->end()) {
    setTimer(kAskTimer, 2);
    return;
  }
  using nlohmann::json;
  json list = parseOutsideJson(data->second);
  // Anything but an array makes no rows.
  if (!list.is_array()) return;
  int users = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The row is made before its entry is examined, so index and position stay in step: entry 2
    // stands at y 155. An entry that is not an object leaves a row with its default texts.
    auto* row = runtime().create<OBJ_PULSANTE_CLASSIFICATO>(30, static_cast<float>(35 + 60 * i));
    const json& entry = list[i];
    if (!entry.is_object()) continue;
    for (const char* key : {"user", "score"}) {
      if (users > kMaxPlayers) break;
      auto it = entry.find(key);
      if (it == entry.end()) continue;
      // The string_view makes this a comparison of characters, not of pointers. A score does not
      // add to the count of users.
      if (std::string_view(key) == "score") {
        row->ScoreClassificato = jsonText(*it);
        continue;
      }
      ++users;
      // Without a user object the row keeps "nessuno" and "0000000".
      if (!it->is_object()) continue;
      if (auto name = it->find("name"); name != it->end()) row->NomeAmicoCliccato = jsonText(*name);
      if (auto id = it->find("id"); id != it->end()) row->AmicoCliccato = jsonText(*id);
    }
  }
}

void OBJ_LISTA_CLASSIFICATI::drawGui(Renderer& r) {
  kit::drawTopLeft(app(), r, kPicture, 0, 0);
  const std::string h = std::to_string(runtime().roomHeight());
  r.drawText(50, 10, h, kNumbers);
  r.drawText(100, 10, h, kNumbers);
}

// ---- OBJ_PULSANTE_CLASSIFICATO ----

void OBJ_PULSANTE_CLASSIFICATO::create() { g().PulsantiAttivi = 1; }

void OBJ_PULSANTE_CLASSIFICATO::globalRelease(float px, float py) {
  if (!inputOpen(g()) || !spriteArea(runtime(), *this, kPicture).contains(px, py)) return;
  // The release only starts a timer; the selection flips 2 frames later in timer().
  setTimer(kToggleTimer, 2);
}

void OBJ_PULSANTE_CLASSIFICATO::timer(int n) {
  if (n == kToggleTimer) Selezionato = Selezionato == 1 ? 0 : 1;
}

void OBJ_PULSANTE_CLASSIFICATO::draw(Renderer& r) {
  const SpriteBox box = runtime().spriteBox(kPicture);
  // Rows outside the camera's view are skipped before any text is measured.
  if (!runtime().camera().sees(x + box.left, y + box.top, box.width, box.height)) return;
  r.drawSprite(kPicture, Selezionato, x, y);
  r.drawText(x + 10, y + 10, std::to_string(g().PulsantiAttivi), kNumbers);
  TextStyle name = kNumbers;
  // The name starts at x + 50 and is fitted to 145, which ends it at x + 195, 5 short of the score
  // at x + 200.
  name.scale = kit::shrinkToFit(r, NomeAmicoCliccato, name, 145, 0.5f);  // stops short of the score
  r.drawText(x + 50, y + 5, NomeAmicoCliccato, name);
  r.drawText(x + 200, y + 5, ScoreClassificato, kNumbers);
}

// ---- POST_SCORE ----

void POST_SCORE::globalPress(float px, float py) {
  if (!spriteArea(runtime(), *this, kPicture).contains(px, py)) return;
  // No answer map is passed, so nothing here reads the outcome of the post.
  app().social().graphRequest("me/scores", "POST", SocialParams{{"score", "105615"}}, {});
}

void POST_SCORE::draw(Renderer& r) {
  r.drawSprite(kPicture, 0, x, y);
  r.drawText(x - 40, y - 15, "POSTscpreONfb", kNumbers);
}
