/*
 * Shows the chosen coaches as plates and lets the user ask them for points once enough workouts
 * are counted. Creation turns away a user without a session or with an empty coach list, then
 * makes a plate and a picture for each coach and stores the recipients in the global StringaCoach.
 * A release on the request button spends the workout count and starts a short timer, whose handler
 * sends the request to those recipients. Meanwhile each plate looks up its coach's name by itself,
 * through timers and a shared answer map that the network client fills.
 */
#include "social/obj_incassa_punti.h"

#include "core/screen_table.h"
#include "core/stores.h"
#include "engine/hit_rect.h"
#include "kit/navigation.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "social/coach_request.h"
#include "social/profile_picture.h"
#include "social/social_ids.h"

TxtIncassaPunti SCR_TXT_INCASSA_PUNTI(std::string_view l) {
  TxtIncassaPunti t;
  t.TxtValuta = std::string(coachRequestMessage("valuta", l));
  t.TxtRichiesta = std::string(ratingRequestTitle(l));
  if (l == "it") {
    t.TxtEccoCoach = "I Tuoi Scocial Coach!";
    t.TxtChiediPunti = "Chiedi ai tuoi coach quanti punti meriti! Sei pronto?";
    t.TxtAllenatiAncora = "Devi allenarti ancora un po' per richiedere le tue ricompense!";
    t.TxtChiudi = "CHIUDI";
    t.TxtRichiedi = "RICHIEDI";
    t.TxtNessunCoach = "Nessun Coach";
    t.TxtNoCoachSelezionato = "Non hai selezionato nessun coach!";
  } else if (l == "es") {
    t.TxtEccoCoach = "Tus Social Coaches!";
    t.TxtChiediPunti = "Pregunta a tus coaches cuántos puntos mereces! Estás listo?";
    t.TxtAllenatiAncora = "Tienes que entrenar un poco más para pedir tus recompensas!";
    t.TxtChiudi = "CIERRA";
    t.TxtRichiedi = "SOLICITA";
    t.TxtNessunCoach = "Ningún Coach";
    t.TxtNoCoachSelezionato = "No has seleccionado ningún coach!";
  } else {
    t.TxtEccoCoach = "Your Social Coaches!";
    t.TxtChiediPunti = "Ask your coaches how many points you deserve! Are you ready?";
    t.TxtAllenatiAncora = "You have to train a little more in order to request your rewards!";
    t.TxtChiudi = "CLOSE";
    t.TxtRichiedi = "REQUEST";
    t.TxtNessunCoach = "No Coach";
    t.TxtNoCoachSelezionato = "You have not selected any coach!";
  }
  return t;
}

// ---- OBJ_PLACCA_COACH ----

void OBJ_PLACCA_COACH::step() {
  // CercoNome stays 1 while the id is "none", so a plate given a real id later still starts its
  // lookup. Clearing it before the timer starts keeps the next steps from asking again.
  if (CercoNome != 1 || ID_amico_coach == "none") return;
  CercoNome = 0;
  setTimer(kAskTimer, 3);
}

void OBJ_PLACCA_COACH::timer(int n) {
  if (n == kAskTimer) {
    if (!isSocialId(ID_amico_coach)) return;  // another id is never asked
    answer_ = std::make_shared<SocialAnswer>();
    app().social().graphRequest(ID_amico_coach, "GET", {}, answer_);
    // The reply arrives later in the shared map, so the plate looks every 30 frames. An empty map
    // means no reply yet and starts the timer again.
    setTimer(kLookTimer, 30);
  } else if (n == kLookTimer && answer_) {
    if (answer_->empty()) {
      setTimer(kLookTimer, 30);
      return;
    }
    auto name = answer_->find("name");
    // A reply without a usable name shows the id instead. Dropping the map afterwards ends the
    // lookup, as the look timer acts only while answer_ is set.
    NomeCoach = name != answer_->end() && !name->second.empty() ? name->second : ID_amico_coach;
    answer_.reset();
  }
}

void OBJ_PLACCA_COACH::draw(Renderer& r) {
  // With a Larghezza of 480 and x at 30 the plate runs from 30 to 450. The name then gets 420 - 90
  // - 10 = 320 units across and 80 - 12 = 68 down.
  const float w = static_cast<float>(g().Larghezza - 60), h = static_cast<float>(AltezzaPlacca);
  r.drawRect(x, y, x + w, y + h, kWhite);
  // A long name wraps, then shrinks, inside the plate beside the picture.
  constexpr float kNameLeft = 90, kNameRight = 10, kNameInset = 6, kSmallestName = 0.5f;
  const kit::FittedText& name =
      name_.fit(r, NomeCoach, TextStyle{.font = "OpenSans18", .color = kBlack, .valign = VAlign::Middle},
                w - kNameLeft - kNameRight, h - 2 * kNameInset, kSmallestName);
  r.drawText(x + kNameLeft, y + h / 2, name.text, name.style);
}

// ---- OBJ_INCASSA_PUNTI ----

void OBJ_INCASSA_PUNTI::create() {
  AppGlobals& gl = g();
  txt_ = SCR_TXT_INCASSA_PUNTI(gl.GlobalLingua);
  ScreenFrame::Parts parts;
  parts.side = ScreenFrame::Side::None;
  ScreenFrame::build(*this, parts);
  runtime().camera().y = 0;
  runtime().setRoomBackground(ROOM_COACH_INCASSA_PUNTI, kit::kGrigioSfondo);
  ScreenFrame::header(*this, kit::kTealOverlay, txt_.TxtEccoCoach, gl.Larghezza);
  if (gl.Auth != 1) {
    // Set before leaving, so that the login screen can lead back here.
    gl.RoomRitorno = ROOM_COACH_INCASSA_PUNTI;
    runtime().gotoRoom(ROOM_CONNETTI_FACEBOOK);
    return;
  }
  if (gl.ListaCoach.empty()) {
    runtime().gotoRoom(ROOM_NESSUN_COACH);
    return;
  }
  // The first collection hands over to its introduction; the plates are still made.
  if (gl.PrimaRaccoltaPunti == 1 && requestOffered()) runtime().gotoRoom(ROOM_PRIMA_RACCOLTA_PUNTI);
  // Both the release handler and the request timer test this text for being empty, so it has to be
  // filled before either runs.
  gl.StringaCoach = recipientsText(gl.ListaCoach);
  for (std::size_t i = 0; i < gl.ListaCoach.size(); ++i) {
    // Plates are 80 high and 90 apart, which leaves a gap of 10: the second one starts at 265. The
    // picture sits 15 units inside its plate and ends at x = 105, clear of the name, which starts
    // at 120.
    const float dy = static_cast<float>(90 * i);
    runtime().create<OBJ_PLACCA_COACH>(30, 175 + dy)->ID_amico_coach = gl.ListaCoach[i];
    auto* picture = runtime().create<OBJ_FOTO_PROFILO>(45, 190 + dy);
    picture->friendID = gl.ListaCoach[i];
    picture->placeW = 60;
    picture->placeH = 50;
  }
}

void OBJ_INCASSA_PUNTI::globalRelease(float px, float py) {
  const Camera& cam = runtime().camera();
  const float sx = px - cam.x, sy = py - cam.y;
  const double a = g().Altezza, w = g().Larghezza;
  // These boxes repeat the numbers in drawGui and must change with them. For a 480 by 960 display,
  // back covers 20 to 230 and request 250 to 460, both from 880 to 940.
  const HitRect request{w / 2 + 10, a - 80, w - 20, a - 20}, back{20, a - 80, w / 2 - 10, a - 20};
  if (g().PrimaRaccoltaPunti == 0 && requestOffered() && request.contains(sx, sy)) {
    // With no usable coach nothing is asked, so the ten workouts are kept for the next REQUEST.
    if (!g().StringaCoach.empty()) {
      // Zeroing the count makes requestOffered() false at once, so a second release before the
      // timer fires cannot ask twice.
      g().RaccoltaPunti = 0;
      (void)writeSetting(app(), SettingsFile::kInfoBase, "RaccoltaPunti", 0);  // unsaved, the count only stays higher
    }
    setTimer(kRequestTimer, kRequestFrames);
  } else if (back.contains(sx, sy)) {
    goBack(app(), backTarget(app()));
  }
}

void OBJ_INCASSA_PUNTI::timer(int n) {
  if (n != kRequestTimer || g().Auth != 1) return;
  if (g().StringaCoach.empty()) {
    app().messages().show(txt_.TxtNoCoachSelezionato);
    return;
  }
  sendCoachRequest(app(), CoachRequest{.to = g().StringaCoach, .data = "valuta", .message = txt_.TxtValuta,
                                       .title = txt_.TxtRichiesta});
}

void OBJ_INCASSA_PUNTI::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza), a = static_cast<float>(g().Altezza);
  r.drawRect(0, a - 195, w, a + 5, kBlack, 0.8f);
  r.drawText(w / 2, a - 145, requestOffered() ? txt_.TxtChiediPunti : txt_.TxtAllenatiAncora,
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = w - 40, .lineSep = 33});
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  const float bw = w / 2 - 30;
  r.drawRect(20, a - 80, 20 + bw, a - 20, kit::kRosa, 0.8f);
  r.drawText(20 + bw / 2, a - 50, txt_.TxtChiudi, label);
  // Below ten workouts the right-hand button is not drawn, matching the same test in
  // globalRelease.
  if (!requestOffered()) return;
  r.drawRect(w / 2 + 10, a - 80, w / 2 + 10 + bw, a - 20, kit::kVerdeBarra);
  r.drawText(w / 2 + 10 + bw / 2, a - 50, txt_.TxtRichiedi, label);
}
