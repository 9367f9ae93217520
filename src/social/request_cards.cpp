/*
 * Shows received requests as cards and carries out the user's answer to them. A card waits until
 * its sender id is filled in, then creates the sender's picture and the action row that its data
 * word calls for. The rows share one path: globalRelease filters the release and hands it to the
 * row's released, consume deletes the request on the network, and removeRow puts the read plate in
 * place of the row. A new coach or an award is saved on the device before its request is deleted.
 */
#include "social/request_cards.h"

#include <algorithm>

#include "core/stores.h"
#include "kit/list_rows.h"
#include "kit/style.h"
#include "social/coach_request.h"
#include "social/profile_picture.h"
#include "social/social_ids.h"

namespace {

constexpr float kLettoAbove = 153;  // the read plate's top above its row's top (17 below the card's)
// The card's texts: the sender from y 30, the message from y 60 down to the action row at 170.
constexpr float kTextLeft = 100, kTextRight = 20, kMessageRight = 40;
constexpr float kNameTop = 30, kMessageTop = 60, kActionTop = 170, kActionGap = 6;
constexpr float kSmallest = 0.6f;

// English comes first in the arguments and is also the answer for any code other than "it" and
// "es".
std::string_view lang3(std::string_view lingua, std::string_view en, std::string_view it, std::string_view es) {
  return lingua == "it" ? it : lingua == "es" ? es : en;
}

std::string missingRecipient(std::string_view l) {
  return std::string(lang3(l, "Missing Recipient!", "Destinatario Mancante!", "Falta el Destinatario!"));
}

const TextStyle kButtonLabel{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center,
                             .valign = VAlign::Middle};

}  // namespace

// ---- texts ----

TxtPopRichiesta SCR_TXT_POP_RICHIESTA(std::string_view l) { return {std::string(lang3(l, "says:", "dice:", "dice:"))}; }

// The third text is not drawn on the row; it is the message sent along with the acceptance.
TxtVuoi SCR_TXT_VUOI(std::string_view l) {
  return {std::string(lang3(l, "Accept", "Accetta", "Acepta")), std::string(lang3(l, "Reject", "Rifiuta", "Rechaza")),
          std::string(coachRequestMessage("accettato", l)), missingRecipient(l)};
}

TxtAccettato SCR_TXT_ACCETTATO(std::string_view l) {
  return {std::string(lang3(l, "Confirm", "Conferma", "Confirma")),
          std::string(lang3(l, "COACH ADDED", "COACH AGGIUNTO", "COACH AÑADIDO")),
          std::string(lang3(l, "COACH ALREADY IN THE DATABASE", "COACH GIÀ PRESENTE NEL DATABASE",
                            "COACH YA PRESENTE EN LA BASE DE DATOS")),
          missingRecipient(l)};
}

// These are the messages that go out with an award. The buttons themselves show only the digits 1
// to 3.
TxtValuta SCR_TXT_VALUTA(std::string_view l) {
  return {std::string(coachRequestMessage("uno", l)), std::string(coachRequestMessage("due", l)),
          std::string(coachRequestMessage("tre", l)), missingRecipient(l)};
}

TxtPunti SCR_TXT_PUNTI(std::string_view l) {
  return {std::string(lang3(l, "Earn Points!", "Incassa Punti!", "Cobra Puntos!"))};
}

TxtLetto SCR_TXT_LETTO(std::string_view l) {
  return {std::string(lang3(l, "The message has been read!", "Il messaggio è stato letto!",
                            "El mensaje ha sido leído!"))};
}

TxtLoadingPoint SCR_TXT_LOADING_POINT(std::string_view l) {
  return {std::string(lang3(l, "Checking for new messages...", "Controllo nuovi messaggi...",
                            "Buscando mensajes nuevos..."))};
}

// ---- OBJ_POP_RICHIESTA ----

void OBJ_POP_RICHIESTA::create() {
  // Switches the action rows on: RequestAction ignores releases while this is anything but 1.
  g().PulsantiAttivi = 1;
  txt_ = SCR_TXT_POP_RICHIESTA(g().GlobalLingua);
}

void OBJ_POP_RICHIESTA::step() {
  // "0000" marks an id not yet set. The inbox creates the card first and fills its fields
  // afterwards, so create could not read them. A card that never gets a sender id shows neither
  // picture nor action row.
  if (armed_ || IdMittente == "0000") return;
  armed_ = true;
  setTimer(kPictureTimer, kActiveFrames);
  setTimer(kActionTimer, kActiveFrames);
}

void OBJ_POP_RICHIESTA::timer(int n) {
  if (n == kPictureTimer) {
    // With its place 64 wide, the picture spans 28 to 92 from the card's left edge and stays clear
    // of the texts, which start at 100.
    runtime().create<OBJ_FOTO_PROFILO>(x + 28, y + 30)->friendID = IdMittente;
    return;
  }
  if (n != kActionTimer) return;
  const float rowY = y + kActionTop;
  RequestAction* row = nullptr;
  if (Data == "accettato") {
    row = runtime().create<OBJ_ACCETTATO>(x, rowY);
  } else if (Data == "valuta") {
    row = runtime().create<OBJ_VALUTA>(x, rowY);
  } else if (Data == "uno" || Data == "due" || Data == "tre") {
    auto* punti = runtime().create<OBJ_PUNTI>(x, rowY);
    punti->Punti = Data == "uno" ? 1 : Data == "due" ? 2 : 3;
    punti->RichiestaId = RichiestaId;  // an award carries no sender to reply to
    return;
  } else {
    row = runtime().create<OBJ_VUOI>(x, rowY);  // "vuoi", and any word this version does not know
  }
  // Each branch that gets this far has set row. The ids are assigned after creation, so a row's
  // create must not rely on them.
  row->IdMittente = IdMittente;
  row->RichiestaId = RichiestaId;
}

void OBJ_POP_RICHIESTA::draw(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza);
  r.drawRect(x, y, x + w, y + kHeight, kWhite);
  // The sender on the one line above the message, "says:" kept whole after a cut name; the
  // message in the lines above the action row.
  const TextStyle nameStyle{.font = "OpenSans14bold", .color = kit::kBluNotte};
  const float nameRoom = w - kTextLeft - kTextRight;
  const float nameH = kMessageTop - kNameTop;
  const kit::FittedText* name =
      &name_.fit(r, NomeAmico + " " + txt_.TxtScrive, nameStyle, nameRoom, nameH, kSmallest, true);
  // When name and "says:" do not fit together, "says:" is fitted alone and the name is cut to the
  // width left over, both at the scale the joined line had reached.
  if (name->cut) {
    const kit::FittedText& says = says_.fit(r, " " + txt_.TxtScrive, nameStyle, nameRoom, nameH, kSmallest, true);
    TextStyle small = nameStyle;
    small.scale = name->style.scale;
    // says.width was measured at its own scale and is converted to the common one: 80 wide at
    // scale 1 takes 48 at 0.6, so a room of 360 leaves 312 for the name. Moving the pointer lets
    // the one drawText below serve both cases.
    name = &nameOnly_.fit(r, NomeAmico, small, nameRoom - says.width * small.scale / says.style.scale, nameH,
                          small.scale, true);
    TextStyle saysStyle = says.style;
    saysStyle.scale = small.scale;
    r.drawText(x + kTextLeft + name->width, y + kNameTop, says.text, saysStyle);
  }
  r.drawText(x + kTextLeft, y + kNameTop, name->text, name->style);
  // The message has 104 of height: the action row at 170, less the gap of 6, less the start at 60.
  const kit::FittedText& message =
      message_.fit(r, MessageAmico, TextStyle{.font = "OpenSans18", .color = kBlack, .lineSep = 33},
                   w - kTextLeft - kMessageRight, kActionTop - kActionGap - kMessageTop, kSmallest);
  r.drawText(x + kTextLeft, y + kMessageTop, message.text, message.style);
}

// ---- action rows ----

void RequestAction::globalRelease(float px, float py) {
  // released runs only when buttons are active, the point is inside this row and the point is
  // inside the visible content. Without the last test, a row scrolled under a fixed bar would
  // answer a release meant for the bar.
  if (g().PulsantiAttivi != 1) return;
  const float w = static_cast<float>(g().Larghezza);
  if (!HitRect{x, y, x + w, y + kHeight}.contains(px, py)) return;
  const double camY = runtime().camera().y;
  if (!ContentBand{camY + kit::kTopBar, camY + g().Altezza - 174}.contains(py))
    return;  // under the top bar or the CLOSE bar
  released(px, py);
}

// The list holds pointers, so the buttons must live until the call returns; the callers keep them
// in locals.
void RequestAction::drawButtons(Renderer& r, std::initializer_list<const Button*> buttons) const {
  for (const Button* b : buttons) {
    r.drawRect(b->left, y + 5, b->right, y + kHeight - 5, b->colour);
    r.drawText((b->left + b->right) / 2, y + kHeight / 2, b->label, kButtonLabel);
  }
}

// Only the request on the network is touched, and the row stays until removeRow. No answer holder
// is passed, so the outcome of the deletion is not looked at here. An unusable id sends nothing
// and gives false.
bool RequestAction::consume() {
  if (!isSocialId(RichiestaId)) return false;
  app().social().graphRequest(RichiestaId, "DELETE", {}, {});
  return true;
}

void RequestAction::removeRow() {
  // Created first, while the row's y is still at hand. A card at y 100 has its row at 270, and the
  // plate then goes to 117.
  runtime().create<OBJ_LETTO>(0, y - kLettoAbove);
  destroy();
}

// Gives an empty string for an id that cannot be written to, so callers need only test for empty.
std::string RequestAction::recipient() const { return isSocialId(IdMittente) ? IdMittente : std::string(); }

// OBJ_VUOI

void OBJ_VUOI::create() { txt_ = SCR_TXT_VUOI(g().GlobalLingua); }

RequestAction::Button OBJ_VUOI::accept() const {
  return button(15, static_cast<float>(g().Larghezza / 2 - 20), kit::kVerdeBarra, txt_.TxtAccetto);
}

// On a width of 480 each button is 220 wide: accept runs from 15 to 235 and reject from 245 to
// 465, which leaves 15 free at the right as at the left.
RequestAction::Button OBJ_VUOI::reject() const {
  const float w = static_cast<float>(g().Larghezza / 2 - 20);
  return button(15 + w + 10, w, kit::kRosa, txt_.TxtRifiuto);
}

void OBJ_VUOI::released(float px, float py) {
  // Accepting deletes the request at once but leaves the reply to the timer, so the row stands for
  // those frames. Rejecting sends no reply, and the row goes immediately.
  if (accept().contains(px, py)) {
    consume();
    setTimer(kReplyTimer, kReplyFrames);
  } else if (reject().contains(px, py)) {
    consume();
    removeRow();
  }
}

void OBJ_VUOI::timer(int n) {
  if (n != kReplyTimer || g().Auth != 1) return;
  const std::string to = recipient();
  if (to.empty()) {
    app().messages().show(txt_.TxtMancaDestinatario);  // the row stays
    return;
  }
  // The word "accettato" is what makes the card at the other end offer an OBJ_ACCETTATO row, where
  // the sender confirms the new coach.
  sendCoachRequest(app(), CoachRequest{.to = to, .data = "accettato", .message = txt_.TxtMessage});
  removeRow();
}

void OBJ_VUOI::draw(Renderer& r) {
  const Button a = accept(), b = reject();
  drawButtons(r, {&a, &b});
}

// OBJ_ACCETTATO

void OBJ_ACCETTATO::create() { txt_ = SCR_TXT_ACCETTATO(g().GlobalLingua); }

// The point is not used, so a release anywhere in the row confirms. A missing recipient and a
// coach already listed also end with the request deleted and the row replaced; only a failed save
// returns early.
void OBJ_ACCETTATO::released(float, float) {
  auto& coaches = g().ListaCoach;
  const std::string id = recipient();  // an unusable id never joins the list
  if (id.empty()) {
    app().messages().show(txt_.TxtMancaDestinatario);
  } else if (std::find(coaches.begin(), coaches.end(), id) != coaches.end()) {
    app().messages().show(txt_.TxtCoachPresente);
  } else {
    // Added before saving because the whole list is written. If that fails, pop_back takes off
    // this same last entry, and the list in memory is again what it was.
    coaches.push_back(id);
    if (!saveListFile(app(), g().File_Ini_Lista_Coach, coaches)) {
      coaches.pop_back();
      return;  // not saved: the request stays for another try
    }
    app().messages().show(txt_.TxtCoachInserito);
  }
  consume();
  removeRow();
}

void OBJ_ACCETTATO::draw(Renderer& r) {
  const Button b = button(15, static_cast<float>(g().Larghezza / 2 - 20), kit::kVerdeBarra, txt_.TxtConferma);
  drawButtons(r, {&b});
}

// OBJ_VALUTA

void OBJ_VALUTA::create() { txt_ = SCR_TXT_VALUTA(g().GlobalLingua); }

// points must be 1 to 3, since it indexes the colours. On a width of 480 each button is 143 wide,
// and they start at 15, 168 and 321, the last ending at 464.
RequestAction::Button OBJ_VALUTA::choice(int points) const {
  static constexpr Color kColours[3] = {kit::kBluApp, kit::kGiallo, kit::kVerdeBarra};
  const float w = static_cast<float>((g().Larghezza - 30) / 3 - 7);
  return button(15 + (w + 10) * static_cast<float>(points - 1), w, kColours[points - 1], std::to_string(points));
}

void OBJ_VALUTA::released(float px, float py) {
  for (int p = 1; p <= 3; ++p)
    if (choice(p).contains(px, py)) {
      // Kept in the object because the reply goes out later, from the timer.
      Valutazione = p;
      setTimer(kReplyTimer, kReplyFrames);  // a later choice within the frames replaces it
    }
  consume();  // every counted release, on a button or not
}

void OBJ_VALUTA::timer(int n) {
  if (n != kReplyTimer || g().Auth != 1) return;
  const std::string to = recipient();
  if (to.empty()) {
    app().messages().show(txt_.TxtMancaDestinatario);
  } else {
    static constexpr const char* kWords[3] = {"uno", "due", "tre"};
    const std::string* messages[3] = {&txt_.Txt1Punto, &txt_.Txt2Punti, &txt_.Txt3Punti};
    // Keeps the index inside both arrays: a Valutazione of 0 counts as 1 and gives index 0.
    const int i = std::clamp(Valutazione, 1, 3) - 1;
    // The word carries the award: "due" becomes an OBJ_PUNTI row worth 2 on the receiving card.
    sendCoachRequest(app(), CoachRequest{.to = to, .data = kWords[i], .message = *messages[i]});
  }
  removeRow();
}

void OBJ_VALUTA::draw(Renderer& r) {
  const Button a = choice(1), b = choice(2), c = choice(3);
  drawButtons(r, {&a, &b, &c});
}

// OBJ_PUNTI

void OBJ_PUNTI::create() { txt_ = SCR_TXT_PUNTI(g().GlobalLingua); }

void OBJ_PUNTI::released(float, float) {
  // An award that cannot be deleted would come back and pay again on every visit.
  if (!isSocialId(RichiestaId)) {
    app().diag().line("Premio senza id di richiesta: punti non incassati");
  } else {
    // Points that were not saved are not counted, and the award stays for another try.
    if (!writeSetting(app(), SettingsFile::kInfoBase, "PuntiUP", g().PuntiUP + Punti)) return;
    // Memory follows the file: with 12 points and an award of 3, 15 has already been written and
    // the sum here gives 15 too. The request is deleted last, so a failed write does not cost the
    // user the award.
    g().PuntiUP += Punti;
    consume();
  }
  removeRow();
}

void OBJ_PUNTI::draw(Renderer& r) {
  // One button across the row, with 15 free on either side.
  const Button b = button(15, static_cast<float>(g().Larghezza - 30), kit::kVerdeBarra, txt_.TxtIncassa);
  drawButtons(r, {&b});
}

// ---- OBJ_LETTO, OBJ_LOADING_POINT ----

void OBJ_LETTO::create() { txt_ = SCR_TXT_LETTO(g().GlobalLingua); }

void OBJ_LETTO::draw(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza);
  // As tall as a card and drawn from the left edge of the room, whatever the plate's own x.
  r.drawRect(0, y, w, y + OBJ_POP_RICHIESTA::kHeight, kit::kGrigioSfondo);
  r.drawText(w / 2, y + 115, txt_.TxtLetto,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle});
}

void OBJ_LOADING_POINT::create() { txt_ = SCR_TXT_LOADING_POINT(g().GlobalLingua); }

void OBJ_LOADING_POINT::draw(Renderer& r) {
  // Stands at a fixed point of the room; the object's own x and y play no part.
  r.drawText(96, 352, txt_.TxtControllando,
             TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = 300, .lineSep = 20});
}
