/*
 * Supplies the localized wording of app requests and sends them through the social dialog. Wording
 * and sending are separate steps: sendCoachRequest looks nothing up, so the caller puts the text
 * from coachRequestMessage, and for a rating the title, into the request first.
 */
#include "social/coach_request.h"

#include <array>

#include "core/app.h"

namespace {

// The views point at string literals, which live as long as the program, so the functions below
// can return them without copying.
struct Messages {
  std::string_view data, en, it, es;
};

constexpr std::array kMessages{
    Messages{"vuoi", "Help me get in shape, becomes my RorodeRoziz!",
             "Aiutami a tornare in forma, diventa il mio RorodeRoziz!",
             "Ayúdame a ponerme en forma, conviertete en mi Rorode Roziz!"},
    Messages{"accettato", "I gladly accept to be your RorodeRoziz!", "Accetto con piacere di farti da RorodeRoziz!",
             "Acepto con mucho placer ser su RorodeRoziz!"},
    Messages{"valuta", "From 1 to 3 how many points do you give my progress?",
             "Da 1 a 3 quanti punti UP dai ai miei progressi?",
             "De 1 a 3 cuántos puntos UP me das por mi progreso?"},
    Messages{"uno", "OK you've earned 1 UP point, work harder to get up to 3!",
             "OK hai conquistato 1 punto UP, puoi impegnarti di più per arrivare a 3!",
             "OK has ganado 1 punto UP, puedes esforzarte más para llegar a 3!"},
    Messages{"due", "Well done, you've gained 2 UP points, you're on your way!",
             "Bene hai conquistato 2 punti UP, sei sulla buona strada!",
             "Has ganado 2 puntos UP, estás bien encaminado!"},
    Messages{"tre", "Congratulations you have gained 3 UP points, great job!",
             "Complimenti hai conquistato 3 punti UP, ottimo lavoro!",
             "Enhorabuena has ganado 3 puntos UP, gran trabajo!"},
};

}  // namespace

// The data word picks the row, the language the column: "due" with "es" passes four rows and
// returns the Spanish text of the fifth. A language other than "it" or "es" gets English.
std::string_view coachRequestMessage(std::string_view data, std::string_view lingua) {
  for (const auto& m : kMessages) {
    if (m.data != data) continue;
    if (lingua == "it") return m.it;
    if (lingua == "es") return m.es;
    return m.en;
  }
  // Reached when no row has this data word.
  return {};
}

std::string_view ratingRequestTitle(std::string_view lingua) {
  if (lingua == "it") return "Richiesta Valutazione";
  if (lingua == "es") return "Solicitud de Evaluación";
  return "Evaluation Request";
}

int sendCoachRequest(App& app, const CoachRequest& request) {
  SocialParams params{{"to", request.to},
                      {"data", request.data},
                      {"message", request.message},
                      {"frictionless", "1"}};
  // An empty title leaves the key out instead of sending it blank.
  if (!request.title.empty()) params["title"] = request.title;
  // The dialog's return value is passed on unchanged.
  return app.social().appRequestDialog(params);
}
