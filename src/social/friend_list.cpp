/*
 * Loads the user's friends and lets them be ticked as recipients. The list object polls for the
 * answer, filters it and makes one row per friend. Rows share ListaAmiciSelezionati in the
 * globals: a release changes it and saves it to a file, each row derives its tick from it, and
 * OBJ_LISTA_SCELTI turns it into the recipients text every frame.
 */
#include "social/friend_list.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "core/stores.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/loaders.h"
#include "kit/scrollers.h"
#include "platform/json.h"
#include "social/social_ids.h"

namespace {

// A missing key gives an empty string, so an entry without an id reaches isSocialId as "".
std::string textOf(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it == entry.end() ? std::string() : jsonText(*it);
}

}  // namespace

// ---- OBJ_LISTA_AMICI ----

void OBJ_LISTA_AMICI::create() {
  // Made once and shared with every request, so a late answer to an earlier request still counts.
  FriendsListResponse = std::make_shared<SocialAnswer>();
  setTimer(kAskTimer, 1);
}

void OBJ_LISTA_AMICI::timer(int n) {
  if (n == kAskTimer) {
    app().social().graphRequest("me/friends", "GET", {}, FriendsListResponse);  // repeats land in the same map
    setTimer(kCheckTimer, kCheckFrames);
    return;
  }
  // Without a session the check ends here and sets no timer.
  if (n != kCheckTimer || g().Auth != 1) return;
  auto data = FriendsListResponse->find("data");
  // No "data" yet: ask again in 2 frames and look 15 frames later, a cycle of 17 frames.
  if (data == FriendsListResponse->end()) {
    setTimer(kAskTimer, kAgainFrames);
    return;
  }
  // A friend whose id could add recipients or change a path gets no row, nor does one listed twice.
  std::vector<std::pair<std::string, std::string>> friends;  // id, name
  // insert() reports false for an id already seen, so the first entry wins and the rows keep the
  // order of the answer.
  std::set<std::string> seen;
  nlohmann::json list = parseOutsideJson(data->second);
  if (list.is_array())
    for (const auto& entry : list) {
      if (!entry.is_object()) continue;
      std::string id = textOf(entry, "id");
      if (isSocialId(id) && seen.insert(id).second) friends.emplace_back(std::move(id), textOf(entry, "name"));
    }
  // Ten friends need 510 + 590 + 120 = 1220. When the rule asks for a rebuild, no rows are made on
  // the outgoing screen.
  if (applyTallScreenRule(*this, heightFor(static_cast<int>(friends.size())))) return;  // rebuilt taller

  const float rowX = static_cast<float>(g().Larghezza / 2);
  for (std::size_t i = 0; i < friends.size(); ++i) {
    // Row tops step by 59 from 510, so the third row stands at 628.
    auto* row = runtime().create<OBJ_PULSANTE_SCELGO>(rowX, static_cast<float>(kFirstRowY + kRowStep * i));
    row->AmicoCliccato = friends[i].first;
    row->NomeAmicoCliccato = friends[i].second;
  }
  app().diag().line("Amici Caricati");
  // Also reached with no friends or an answer that is not an array, so the loading lines are told
  // to vanish then too.
  for (Instance* i : runtime().instances(OBJ_LOADER_LINE::kName)) static_cast<OBJ_LOADER_LINE*>(i)->Scompari = 1;
}

// ---- OBJ_LISTA_SCELTI ----

void OBJ_LISTA_SCELTI::step() { g().ListaAmiciDaInvitare = recipientsText(g().ListaAmiciSelezionati); }

// ---- OBJ_PULSANTE_SCELGO ----

void OBJ_PULSANTE_SCELGO::create() { g().PulsantiAttivi = 1; }

// The shared list is the truth; Selezionato is only a copy of it for drawing.
bool OBJ_PULSANTE_SCELGO::ticked() const {
  const auto& list = g().ListaAmiciSelezionati;
  return std::find(list.begin(), list.end(), AmicoCliccato) != list.end();
}

// Reading the list again each frame makes the row follow changes made outside it.
void OBJ_PULSANTE_SCELGO::step() { Selezionato = ticked() ? 1 : 0; }

void OBJ_PULSANTE_SCELGO::globalRelease(float px, float py) {
  if (g().PulsantiAttivi != 1) return;
  const SpriteBox box = runtime().spriteBox(kPicture);
  if (!HitRect{x + box.left, y + box.top, x + box.left + box.width, y + box.top + box.height}.contains(px,
                                                                                                       py))
    return;
  // The release is in room coordinates while the bars stay on the screen, so the band moves with
  // the camera: at y 200 with Altezza 640 it runs from 319 to 740.
  const double camY = runtime().camera().y;
  if (!ContentBand{camY + 119, camY + g().Altezza - 100}.contains(py)) return;  // under the bars
  auto& list = g().ListaAmiciSelezionati;
  // A full copy, because undoing an erase must also restore the position in the list.
  const std::vector<std::string> before = list;
  auto it = std::find(list.begin(), list.end(), AmicoCliccato);
  if (it == list.end()) list.push_back(AmicoCliccato);
  else list.erase(it);
  // A tick that was not saved is taken back: the list shows what the next start reads.
  if (!saveListFile(app(), g().File_Ini_Lista_Amici_Selezionati, list)) list = before;
  Selezionato = ticked() ? 1 : 0;
}

void OBJ_PULSANTE_SCELGO::draw(Renderer& r) {
  const SpriteBox box = runtime().spriteBox(kPicture);
  if (!runtime().camera().sees(x + box.left, y + box.top, box.width, box.height)) return;
  // Selezionato doubles as the picture's frame: 0 unticked, 1 ticked.
  r.drawSprite(kPicture, Selezionato, x, y);
  const TextStyle style{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                        .scale = 0.7f};
  // A long name wraps, then shrinks, in the room between the picture's portrait and tick circles.
  const float room = box.width - kNameMargin;
  // A picture no wider than the 130 margin leaves no width to fit a name into.
  if (room <= 0) return;
  const kit::FittedText& name = name_.fit(r, NomeAmicoCliccato, style, room, box.height - kNameInset, kSmallestName);
  r.drawText(x, y, name.text, name.style);
}
