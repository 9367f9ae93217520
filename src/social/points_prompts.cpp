/*
 * Runs two prompt cards on one shared base. Each create fills the base's title, body and button
 * labels and then calls build, which lays out the card. A release is turned by the card into first
 * or second, which the derived class uses to choose the next room. The first collection prompt
 * also updates its flag and counter in the globals and in the settings, while the no-coach prompt
 * only changes rooms.
 */
#include "social/points_prompts.h"

#include "core/screen_table.h"
#include "core/stores.h"
#include "kit/overlay_frame.h"

// The title serves a second time as the label of the points bar, so a longer one must fit there
// too.
TxtPrimaRaccoltaPunti SCR_TXT_PRIMA_RACCOLTA_PUNTI(std::string_view l) {
  if (l == "it")
    return {"Guadagna Punti UP",
            "Sei pronto a riscuotere i premi per il tuo duro lavoro? Chiedi ai tuoi Social Coach di premiare il tuo "
            "impegno e i tuoi progressi.",
            "BUONA IDEA", "NON ORA"};
  if (l == "es")
    return {"Gana Puntos UP",
            "Estás listo para cobrar las recompensas de tu duro trabajo? Pide a tus Social Coaches que premien tu "
            "esfuerzo y tus progresos.",
            "BUENA IDEA", "AHORA NO"};
  return {"Earn UP Points",
          "Are you ready to claim the rewards for your hard work? Ask your Social Coaches to reward your commitment "
          "and progress.",
          "GOOD IDEA", "NOT NOW"};
}

TxtNessunCoach SCR_TXT_NESSUN_COACH(std::string_view l) {
  if (l == "it")
    return {"Non hai nessun coach attivo!",
            "Invita un amico a farti da coach, ti aiuterà ad allenarti con costanza...", "BUONA IDEA", "NON ORA"};
  if (l == "es")
    return {"No tienes ningún coach activo!",
            "Invita a un amigo a ser tu coach, te ayudará a entrenar con constancia...", "BUENA IDEA", "AHORA NO"};
  return {"You have no active coach!",
          "Invite a friend to be your coach, he can help you keep your training constant...", "GOOD IDEA",
          "NOT NOW"};
}

// Call it after body_ is set, because the body is fitted here, once the card has its layout. A
// null backObject means that no back object is created.
void PointsPrompt::build(const PromptCard::Look& look, const char* backObject) {
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  if (backObject) runtime().createByName(backObject);
  runtime().create<OBJ_OVERLAY_NEW>(0, 0);
  card_.layout(app(), look);
  card_.fitBody(app().renderer(), body_);
}

void PointsPrompt::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  // The card is laid out on the screen, so the camera is taken off first. A release beside both
  // buttons gives kNone and changes nothing.
  switch (card_.hit(x - cam.x, y - cam.y)) {
    case PromptCard::kFirst: first(); break;
    case PromptCard::kSecond: second(); break;
    case PromptCard::kNone: break;
  }
}

void PointsPrompt::drawGui(Renderer& r) { card_.draw(r, app(), title_, body_, firstLabel_, secondLabel_); }

// ---- OBJ_PRIMA_RACCOLTA_PUNTI ----

void OBJ_PRIMA_RACCOLTA_PUNTI::create() {
  const TxtPrimaRaccoltaPunti t = SCR_TXT_PRIMA_RACCOLTA_PUNTI(g().GlobalLingua);
  title_ = t.TxtRaccolta;
  body_ = t.TxtSeiPronto;
  firstLabel_ = t.TxtOttimaIdea;
  secondLabel_ = t.TxtNonOra;
  build(PromptCard::Look{.textAreaH = 350, .trainerStanding = true}, "OBJ_BACK_SOCIAL");
}

void OBJ_PRIMA_RACCOLTA_PUNTI::first() {
  // Cleared in memory whether or not the write below succeeds, so the flag is down for the rest of
  // this run. RaccoltaPunti is left alone here, unlike in second.
  g().PrimaRaccoltaPunti = 0;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "PrimaRaccoltaPunti", 0);  // unsaved, the page comes again at a later start
  runtime().gotoRoom(ROOM_COACH_INCASSA_PUNTI);
}

void OBJ_PRIMA_RACCOLTA_PUNTI::second() {
  g().PrimaRaccoltaPunti = 0;
  // Moves the count off the value it stood at: from 10 it goes to 11, which
  // SCR_TESTA_SE_INCASSARE_PUNTI does not answer with a bar.
  g().RaccoltaPunti += 1;
  // Both keys go through one store, so a single close settles them together.
  SettingsFile store(app());
  store.writeNumber(SettingsFile::kInfoBase, "PrimaRaccoltaPunti", 0);
  store.writeNumber(SettingsFile::kInfoBase, "RaccoltaPunti", g().RaccoltaPunti);
  (void)store.close();  // unsaved, the prompt comes again at a later start
  runtime().gotoRoom(ROOM_MAIN_HOME);
}

// ---- OBJ_NESSUN_COACH ----

void OBJ_NESSUN_COACH::create() {
  const TxtNessunCoach t = SCR_TXT_NESSUN_COACH(g().GlobalLingua);
  title_ = t.TxtNessunCoach;
  body_ = t.TxtInvitaAmico;
  firstLabel_ = t.TxtBuonaIdea;
  secondLabel_ = t.TxtNonOra;
  build(PromptCard::Look{.bodyLineSep = 35}, nullptr);  // no way back but its buttons
}

void OBJ_NESSUN_COACH::first() { runtime().gotoRoom(ROOM_SCEGLI_AMICI_LOAD); }

// Nothing is recorded about the refusal, so this prompt can be shown again.
void OBJ_NESSUN_COACH::second() { runtime().gotoRoom(g().StanzaPrecedente); }
