/*
 * Runs the locked-day toast and the two end-of-cycle dialogs, frame by frame. Each starts at y
 * -200 and drops at a speed that shrinks with every frame. While one is up Disattivato is 1 and
 * one class of objects is off, the back key for the toast and the scroller for the dialogs;
 * close() undoes both, so every way out has to pass through it. The dialogs get their texts only
 * after create() has run, which is why they measure them in the first step().
 */
#include "programs/program_dialogs.h"

#include "engine/hit_rect.h"
#include "kit/style.h"
#include "services/program_progress.h"

namespace {

constexpr const char* kBack = "OBJ_BACK";
constexpr const char* kScroller = "OBJ_SCROLL_MAIN";

void setClassActive(Runtime& rt, std::string_view className, bool on) {
  for (Instance* i : rt.instances(className)) rt.setActive(i, on);
}

// ---- the toast ----
constexpr double kToastDrop = 33;  // px per frame at factor 1
constexpr double kToastLineSep = 50;
constexpr int kToastReadFrames = 90;  // 3 s at rest before it slides away
constexpr int kToastArmedAge = 5;     // a release closes it from its 5th frame on

// ---- the end-of-cycle dialogs ----
constexpr double kCardInset = 40;
constexpr double kCardDrop = 44;
constexpr double kCardLineSep = 30;
constexpr double kButtonBand = 60;

TextStyle toastText(Color c, double wrap) {
  return TextStyle{.font = "OpenSans18",
                   .color = c,
                   .halign = HAlign::Center,
                   .valign = VAlign::Middle,
                   .wrapWidth = static_cast<float>(wrap),
                   .lineSep = static_cast<float>(kToastLineSep)};
}

TextStyle cardText(double wrap) {
  return TextStyle{.font = "OpenSans18",
                   .color = kit::kGrigioInchiostro,
                   .halign = HAlign::Center,
                   .valign = VAlign::Middle,
                   .wrapWidth = static_cast<float>(wrap),
                   .lineSep = static_cast<float>(kCardLineSep)};
}

}  // namespace

TxtPulsantiCiclo SCR_TXT_PULSANTI_CICLO(std::string_view lingua) {
  if (lingua == "it") return {"NON ANCORA", "SONO PRONTO"};
  if (lingua == "es") return {"TODAVÍA NO", "ESTOY LISTO"};
  return {"NOT YET", "I'M READY"};
}

// ---- OBJ_DIALOG_GIORNO_BLOCCATO ----

OBJ_DIALOG_GIORNO_BLOCCATO* OBJ_DIALOG_GIORNO_BLOCCATO::open(AppObject& creator, const std::string& message) {
  AppGlobals& g = creator.g();
  Runtime& rt = creator.runtime();
  g.Disattivato = 1;
  setClassActive(rt, kBack, false);
  // Measured with the same font, line spacing and wrap width as drawGui() uses, plus 30 above and
  // below the text: a text 100 high gives a card of 160, with its target top at 320 on a screen
  // 800 high.
  const double h = creator.app().renderer().textHeight(message, toastText(kWhite, g.Larghezza - 60)) + 60;
  auto* t = rt.create<OBJ_DIALOG_GIORNO_BLOCCATO>(0, 0, -1000);
  t->TxtMessaggio = message;
  t->AltezzaMessaggio = h;
  t->QuiyTarget = g.Altezza / 2 - h / 2;
  t->Quix = 0;
  t->ColoreUI = kViola;
  return t;
}

void OBJ_DIALOG_GIORNO_BLOCCATO::close() {
  g().Disattivato = 0;
  setClassActive(runtime(), kBack, true);
  destroy();
}

void OBJ_DIALOG_GIORNO_BLOCCATO::step() {
  // The back key closes the toast and does nothing else: OBJ_BACK, off until now, has had its
  // turn in this frame before the toast turns it back on.
  if (runtime().touch().backReleased) {
    app().audio().stopAll();
    close();
    return;
  }
  ++age_;
  // The factor is lowered before use, so the steps are 59.4, 56.1, 52.8 px and so on down to 3.3.
  // The last step may carry the card past QuiyTarget; nothing pulls it back.
  if (quiy_ < QuiyTarget) {
    if (dropTenths_ > 0) --dropTenths_;
    quiy_ += kToastDrop * dropTenths_ / 10.0;
  }
  // From frame 91 on the card moves right, by 3.3 px more each frame; a screen 480 wide is passed
  // in the 17th of these frames, at 504.9.
  if (age_ > kToastReadFrames) {
    ++slideTenths_;
    Quix += kToastDrop * slideTenths_ / 10.0;
    if (Quix > g().Larghezza) close();
  }
}

void OBJ_DIALOG_GIORNO_BLOCCATO::globalRelease(float, float) {
  if (quiy_ > 0 && age_ >= kToastArmedAge) close();
}

void OBJ_DIALOG_GIORNO_BLOCCATO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza);
  r.drawRect(0, 0, w, static_cast<float>(gl.Altezza), kBlack, 0.5f);
  const float x0 = static_cast<float>(Quix), y0 = static_cast<float>(quiy_);
  const float h = static_cast<float>(AltezzaMessaggio);
  r.drawRect(x0, y0, x0 + w, y0 + h, ColoreUI);
  const float cx = x0 + w / 2, cy = y0 + h / 2;
  r.drawText(cx + 1, cy + 1, TxtMessaggio, toastText(kBlack, gl.Larghezza - 60));
  r.drawText(cx, cy, TxtMessaggio, toastText(kWhite, gl.Larghezza - 60));
}

// ---- EndOfCycleDialog ----

void EndOfCycleDialog::create() {
  // Opening the dialog is the offer: the count towards the next one starts again now.
  program_ = g().GlobalProgrammaCorrente;
  clearAdvance(app(), program_);
  setClassActive(runtime(), kScroller, false);
}

void EndOfCycleDialog::layout() {
  const AppGlobals& gl = g();
  const double w = gl.Larghezza - 2 * kCardInset;
  // The 160 leaves 50 above the text and, as drawGui() centres it 30 above the card's middle,
  // another 50 between it and the 60 px button band.
  h_ = app().renderer().textHeight(TxtMessaggio, cardText(w - 60)) + 160;
  target_ = gl.Altezza / 2 - h_ / 2;
  laidOut_ = true;
}

void EndOfCycleDialog::step() {
  if (!laidOut_) layout();
  // The veil darkens by 0.1 a frame up to 0.6. It has its own count, so it must come before the
  // return for a card at rest.
  if (veilTenths_ < 6) ++veilTenths_;
  if (arrived_) return;
  if (quiy_ < target_) {
    if (dropTenths_ > 0) --dropTenths_;
    quiy_ += kCardDrop * dropTenths_ / 10.0;
  }
  if (quiy_ >= target_) arrived_ = true;
}

void EndOfCycleDialog::globalRelease(float px, float py) {
  if (!arrived_) return;
  const Camera& cam = runtime().camera();
  const double bottom = cam.y + quiy_ + h_;
  // The card is drawn in screen coordinates but releases are tested in room coordinates, hence the
  // camera terms. At a width of 480 with camera x at 0, the buttons span 40 to 240 and 240 to 440.
  const double x0 = cam.x + kCardInset, w = g().Larghezza - 2 * kCardInset, mid = x0 + w / 2;
  if (HitRect{x0, bottom - kButtonBand, mid, bottom}.contains(px, py))
    left();
  else if (HitRect{mid, bottom - kButtonBand, x0 + w, bottom}.contains(px, py))
    right();
}

void EndOfCycleDialog::close() {
  g().Disattivato = 0;
  setClassActive(runtime(), kScroller, true);
  destroy();
}

void EndOfCycleDialog::drawGui(Renderer& r) {
  if (!laidOut_) return;
  const AppGlobals& gl = g();
  r.drawRect(0, 0, static_cast<float>(gl.Larghezza), static_cast<float>(gl.Altezza), kBlack,
             veilTenths_ / 10.0f);
  const double w = gl.Larghezza - 2 * kCardInset;
  const float x0 = static_cast<float>(kCardInset), y0 = static_cast<float>(quiy_);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h_);
  r.drawRect(x0, y0, x0 + fw, y0 + fh, ColoreUI);
  r.drawText(x0 + fw / 2, y0 + fh / 2 - 30, TxtMessaggio, cardText(w - 60));
  const float labelY = y0 + fh - 30;
  TextStyle label{
      .font = "OpenSans14bold", .color = kit::kGrigioInchiostro, .halign = HAlign::Center, .valign = VAlign::Middle};
  r.drawText(x0 + fw / 4, labelY, TxtButtonSx, label);
  label.color = kit::kBluCielo;
  r.drawText(x0 + fw * 3 / 4, labelY, TxtButtonDx, label);
}

// ---- the two dialogs' buttons ----

void OBJ_DIALOG_AVANZA::left() {
  close();
  restartCycle(app(), program_);
  runtime().restartRoom();
}

void OBJ_DIALOG_AVANZA::right() {
  close();
  g().GlobalProgrammaCorrente = ProssimoLivello;
  runtime().gotoRoom(ROOM_MAIN_PROGRAMMA);  // the next level's calendar, without a transition
}

void OBJ_DIALOG_RESETTA::left() {
  // Only the dialog goes; the count towards the next offer was already cleared in create().
  close();
}

void OBJ_DIALOG_RESETTA::right() {
  close();
  // program_ was taken when the dialog opened, so the restart applies to that program even if
  // GlobalProgrammaCorrente has changed since.
  restartCycle(app(), program_);
  runtime().restartRoom();
}
