/*
 * Schedules, cancels and renews a series of training reminders, and decides when the user is asked
 * about them. The days come from a fixed table and the texts from a set per language. The shared
 * tag links scheduling to cancelling: it is stored with each reminder and compared later to find
 * them again. Scheduling leaves older reminders in place, so a renewal has to cancel them itself.
 */
#include "services/local_reminders.h"

#include "core/app.h"
#include "core/stores.h"

namespace {

// One reminder of the series: its distance in days and the texts it uses. GiornoDue leaves the
// choice between texts A and B to the caller of SCR_SETTA_NOTIFICHE.
struct SeriesStep {
  int days;
  enum Kind { GiornoA, GiornoDue, Manchi } kind;
};
// Counted from 1 March, the series falls on 2, 3, 8, 12 and 18 March and on 3 April.
constexpr SeriesStep kSeries[] = {{1, SeriesStep::GiornoA},  {2, SeriesStep::GiornoDue}, {7, SeriesStep::Manchi},
                                  {11, SeriesStep::Manchi},  {17, SeriesStep::Manchi},   {33, SeriesStep::Manchi}};

}  // namespace

// A code other than "it" or "es" gets the English texts. The strings fill TxtPushNotification by
// position, so their order must follow the order of its fields in all three languages.
TxtPushNotification SCR_TXT_PUSH_NOTIFICATION(std::string_view lingua) {
  if (lingua == "it")
    return {"Posso Inviarti delle Notifiche per Motivarti e Ricordarti che devi allenarti?",
            "Ricordamelo alle 8",
            "Ricordamelo alle 10",
            "Ricordamelo alle 13",
            "Ricordamelo alle 17",
            "No grazie",
            "Forza!",
            "Non essere pigro. Allenati!",
            "Mi raccomando!",
            "Allenati, essere costante ti aiuta ad ottenere risultati!",
            "Manchi da un po' di tempo!",
            "Perchè non provi ad allenarti? Basta poco per migliorare salute e forma fisica."};
  if (lingua == "es")
    return {"¿Puedo enviarte notificaciones para motivarte y Recordarte que tienes que entrenarte?",
            "Recuérdamelo a las 8",
            "Recuérdamelo a las 10",
            "Recuérdamelo a las 13",
            "Recuérdamelo a las 17",
            "No gracias",
            "¡Ánimo!",
            "No seas perezoso. ¡Entrenate!",
            "¡Ten cuidado!",
            "¡Entrénate, ser constante te ayuda a obtener resultados!",
            "¡No te entrenas desde hace bastante tiempo!",
            "¿Por qué no tratas de entrenarte? Se necesita muy poco para mejorar la salud y la forma física."};
  return {"Can I Send you Notifications to Motivate you and Remind you that you have to train?",
          "Remind me at 8",
          "Remind me at 10",
          "Remind me at 13",
          "Remind me at 17",
          "I do not want to be motivated",
          "Come on!",
          "Don’t be lazy, Train!",
          "Don’t forget!",
          "Train, being constant helps you get results!",
          "You’ve been missing for quite some time!",
          "Why not try  training? You only need a little to improve your health and fitness."};
}

void SCR_SETTA_NOTIFICHE(App& app, const TxtPushNotification& txt, const DateTime& today, int hour, GiornoDue due) {
  const std::string tag(kReminderTag);
  for (const SeriesStep& s : kSeries) {
    const DateTime when = daysAheadAtHour(today, s.days, hour);
    // Day 1 uses texts A whatever due says, and day 2 uses A or B according to due. For the later
    // days manchi is tested first, so giornoA has no effect there.
    const bool giornoA = s.kind == SeriesStep::GiornoA || (s.kind == SeriesStep::GiornoDue && due == GiornoDue::A);
    const bool manchi = s.kind == SeriesStep::Manchi;
    const std::string& title =
        manchi ? txt.TxtTitoloNotificaManchi : giornoA ? txt.TxtTitoloNotificaGiornoA : txt.TxtTitoloNotificaGiornoB;
    const std::string& text =
        manchi ? txt.TxtTestoNotificaManchi : giornoA ? txt.TxtTestoNotificaGiornoA : txt.TxtTestoNotificaGiornoB;
    app.notifier().schedule(when, title, text, tag);
    const char* line = s.kind == SeriesStep::GiornoA ? "Notifica Push Settata:"
                       : manchi                      ? "Notifica Push Manchi Settata:"
                       : giornoA                     ? "Notifica Push A Settata:"
                                                     : "Notifica Push B Settata:";
    app.diag().line(std::string(line) + " " + formatDateTime(app.calendar().now()));
  }
}

void SCR_CANCELLA_NOTIFICHE(App& app) {
  for (const PendingNotification& n : app.notifier().pending()) {
    if (n.data != kReminderTag) continue;
    app.notifier().cancel(n.id);
    app.diag().line("Cancello: " + std::to_string(n.id));
  }
}

void renewReminders(App& app) {
  const TxtPushNotification txt = SCR_TXT_PUSH_NOTIFICATION(app.globals().GlobalLingua);
  const DateTime today = app.calendar().now();
  // An hour that was never stored reads 0, which places the reminders at midnight.
  const int hour = static_cast<int>(readSetting(app, SettingsFile::kInfoBase, "OrarioNotifiche", 0));
  // Cancelling must come before scheduling: both series carry the same tag, so the reverse order
  // would delete the new one too.
  SCR_CANCELLA_NOTIFICHE(app);
  SCR_SETTA_NOTIFICHE(app, txt, today, hour, GiornoDue::A);
}

bool remindersPromptDue(const AppGlobals& g) { return g.NumeroAllenamenti >= 1 && g.GlobalStatoNotifiche == 2; }

void openRemindersPrompt(App& app) {
  // Cleared before the prompt is created, so code that runs during its creation already sees 0.
  app.globals().GlobalResetNotifiche = 0;
  app.runtime().createByName(kRemindersPromptClass);
}
