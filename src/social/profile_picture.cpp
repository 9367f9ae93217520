/*
 * Loads a user's profile picture and draws it, with a placeholder until it is there. step waits
 * for an id other than "0000" and arms the timer, the timer starts the image request, and
 * imageLoaded keeps the name that drawPicture then uses. Derived classes supply the id.
 */
#include "social/profile_picture.h"

#include <algorithm>

#include "core/build_settings.h"
#include "kit/draw.h"
#include "social/social_ids.h"

void ProfilePicture::step() {
  // armed_ is not cleared again, so an id changed after the load has started brings no second
  // load.
  if (armed_ || userId() == "0000") return;
  armed_ = true;
  setTimer(kLoadTimer, kLoadFrames);
}

void ProfilePicture::timer(int n) {
  if (n != kLoadTimer || !isSocialId(userId())) return;  // another id is never loaded
  const std::string& graph = app().settings().graphAddress;
  // request_ stays 0 here, which imageLoaded reads as no request made.
  if (graph.empty()) return;
  request_ = app().images().load(graph + "/" + userId() + "/picture");
}

void ProfilePicture::imageLoaded(const ImageEvent& e) {
  if (request_ == 0 || e.id != request_ || done_) return;
  if (e.status >= 0) loaded_ = e.name;
  // After a failure the request normally stays open for a later notice with the same id; a class
  // that forgets at the first notice closes it either way.
  if (forgetsAtFirstNotice() || e.status >= 0) done_ = true;
}

void ProfilePicture::drawPicture(Renderer& r, float px, float py) {
  const std::string& name = loaded_.empty() ? std::string(kPlaceholder) : loaded_;
  const float w = static_cast<float>(app().assets().width(name)), h = static_cast<float>(app().assets().height(name));
  // Keeps the divisions below from meeting a zero size.
  if (w <= 0 || h <= 0) return;
  // A picture of 128 by 64 in a place of 64 by 64 gets scale 0.5 and is drawn 64 by 32.
  const float scale = std::min({1.0f, placeW / w, placeH / h});  // small pictures keep their size
  r.drawSpriteStretched(name, 0, px, py, w * scale, h * scale);
}

void ProfilePicture::draw(Renderer& r) { drawPicture(r, x, y); }

void OBJ_COACH_PROFILE::draw(Renderer& r) {
  drawPicture(r, x, y);
  r.drawText(x + 50, y + 20, IdCoach, TextStyle{.font = "OpenSans18", .color = kBlack});
}

void OBJ_PICTURE::draw(Renderer& r) {
  kit::drawTopLeft(app(), r, ProfilePicture::kPlaceholder, x, y);
  r.drawText(x + 50, y + 20, IdMittente, TextStyle{.font = "OpenSans18", .color = kBlack});
}

void OBJ_ELENCO_COACH::create() {
  for (const auto& id : g().ListaCoach) runtime().create<OBJ_COACH_PROFILE>(15, 71)->IdCoach = id;
}
