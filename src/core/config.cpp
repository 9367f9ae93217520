/*
 * Builds the app's texts and links for the current language and platform from the build settings.
 * The results are layered: the global data is the base, the external links extend it, and the
 * sharing and invitation data extend those. Each routine first fills its base part by calling the
 * routine below it, then adds its own fields. Every path runs the global data routine, which also
 * writes to the app's globals.
 */
#include "core/config.h"

#include "core/app.h"

namespace {

// By language: Italian, Spanish, English.
template <class T>
T pick(std::string_view lingua, T it, T es, T en) {
  // Any code but "it" and "es" gives the English value, including "none", which GlobalLingua holds
  // until a language is set.
  switch (linguaOf(lingua)) {
    case Lingua::It: return it;
    case Lingua::Es: return es;
    default: return en;
  }
}

}  // namespace

GlobalData SCR_MOD_GLOBAL_DATA(App& app) {
  AppGlobals& g = app.globals();
  const BuildSettings& s = app.settings();
  const BuildSettings::PerLanguage& links = s.lingua(g.GlobalLingua);

  g.CodiceAppID = s.CodiceAppID;
  // "0" is the initial value, so the default programme is filled in only while none is chosen; a
  // later call keeps the current one.
  if (g.GlobalProgrammaCorrente == "0") g.GlobalProgrammaCorrente = "P73";
  // Unlike the programme, the diet is set again on every call, whatever it held before.
  g.GlobalDietaCorrente = "ProgDietaNormale";

  GlobalData d;
  d.CodiceAppID = s.CodiceAppID;
  d.TitoloAPP = pick<std::string_view>(g.GlobalLingua, "Stennira", "Dolmaro", "Vivakor");
  d.FraseViraleAppicazione = pick<std::string_view>(
      g.GlobalLingua, "Allenamenti cardio giornalieri per bruciare il grasso in eccesso e tonificare il corpo.",
      "Rutinas diarias de cardio para quemar grasa y tonificar el cuerpo.",
      "Vivakor workouts to burn fat and tone your body.");
  d.TxtLinkSitoAppCondividi = links.appPage;
  d.TxtPictureAppCondividi = links.sharePicture;
  // The phones link to their own store, and only the iOS link varies by language; elsewhere the
  // app's page stands in.
  switch (app.device().platform()) {
    case PlatformKind::Android: d.LinkQuestaAppToStore = s.androidStore; break;
    case PlatformKind::Ios: d.LinkQuestaAppToStore = s.iosStoreFor(g.GlobalLingua); break;
    default: d.LinkQuestaAppToStore = links.appPage; break;
  }
  d.TXT_ANDROID_TRACK_ID = s.androidTrackingId;
  d.TXT_IOS_TRACK_ID = s.iosTrackingId;
  d.ID_CHALLENGE = "";
  return d;
}

InterfacciaApp SCR_INTERFACCIA_APP(App& app) {
  InterfacciaApp d;
  // Assigns only the GlobalData part of the object; the fields this type adds are set afterwards.
  static_cast<GlobalData&>(d) = SCR_MOD_GLOBAL_DATA(app);
  d.LogoSopra = "SPR_LOGO";  // the top bar's logo and its fill, per app
  d.SpriteBarra = "SPR_PIXEL_BIANCO";
  return d;
}

LinkEsterni SCR_DATA_LINK_ESTERNI(App& app) {
  LinkEsterni d;
  static_cast<GlobalData&>(d) = SCR_MOD_GLOBAL_DATA(app);
  const BuildSettings& s = app.settings();
  std::string_view lingua = app.globals().GlobalLingua;
  const BuildSettings::PerLanguage& links = s.lingua(lingua);
  // Reads the title filled in through the base, so it must come after that assignment.
  d.TxtNomeApp = d.TitoloAPP;
  d.TxtCaption = links.caption;
  d.TxtPortale = pick<std::string_view>(lingua, "Orvalda", "Taverix", "Taverix");
  d.TxtLinkPortale = links.portal;
  d.LinkToForm = links.feedbackForm;
  d.TxtLinkYoutube = links.videoChannel;
  d.TxtLinkGoogle = links.googlePage;
  d.TxtLinkFacebook = links.facebookPage;
  d.TxtLinkTwitter = links.twitterPage;
  d.JsonArticoli = s.articlesFeed;
  d.LinkTermini = s.termsPage;
  d.LinkPrivacy = s.privacyPage;
  return d;
}

DatiCondivisione SCR_DATI_CONDIVISIONE(App& app) {
  DatiCondivisione d;
  // This one assignment fills both lower layers, since LinkEsterni already carries the global
  // data.
  static_cast<LinkEsterni&>(d) = SCR_DATA_LINK_ESTERNI(app);
  d.TxtGrazie = pick<std::string_view>(app.globals().GlobalLingua, "Condivisione effettuata.",
                                       "Intercambio realizado.", "Content Shared.");
  return d;
}

DataSendInvite SCR_DATA_SEND_INVITE(App& app) {
  DataSendInvite d;
  static_cast<LinkEsterni&>(d) = SCR_DATA_LINK_ESTERNI(app);
  d.TxtVuoiCoach = pick<std::string_view>(app.globals().GlobalLingua,
                                          "Aiutami a tornare in forma, diventa il mio RorodeRoziz!",
                                          "Ayúdame a ponerme en forma, conviertete en mi Rorode Roziz!",
                                          "Help me get in shape, becomes my RorodeRoziz!");
  return d;
}
