// The welcome screen of a new install: its texts, its links, the agreement and the next start.
#include <gtest/gtest.h>

#include "settings/obj_benvenuto.h"
#include "startup_support.h"

namespace {

constexpr float kCardLeft = 50;        // (576 - 476) / 2 on the desktop build
constexpr float kAgreeY = 1024 - 90;   // the middle of the green button
constexpr float kTermsRowY = 410 + 70 + 40;
constexpr float kPrivacyRowY = kTermsRowY + 140;

// Passing the same folder to a second app makes it the next start of the same install.
TestOptions welcomeIn(const SaveFolder& save, const char* language = "en") {
  TestOptions o = startupOptions(PlatformKind::Desktop, true, language);
  o.saveDir = save.path;
  return o;
}

}  // namespace

TEST(Welcome, TextsByLanguage) {
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("en").Accetto, "AGREE AND CONTINUE");
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("it").Accetto, "ACCETTO E CONTINUO");
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("es").Accetto, "ACEPTO Y CONTINUO");
  // Portuguese has no texts of its own, so the English ones are used.
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("pt").TerminiCondizioni, "Terms of Service");
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("es").PrivacyPolicy, "Política de Privacidad");
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("it").Condizioni, "Leggi avvertenze e condizioni:");
  EXPECT_EQ(SCR_TXT_MAIN_BENVENUTO("es").TxtChiudi, "CIERRA");
}

TEST(Welcome, ASpanishFirstStartAgreesRipplesHomeAndTheNextStartOpensHome) {
  SaveFolder save("welcome_es");
  {
    TestApp t(welcomeIn(save, "es"));
    ASSERT_TRUE(t.startUp());
    ASSERT_EQ(t.room(), ROOM_BENVENUTO);
    // The text lookups work on what has been drawn, so some frames must run first.
    t.frames(2);
    EXPECT_TRUE(t.hasText("ACEPTO Y CONTINUO"));
    EXPECT_TRUE(t.hasText("Lee las advertencias y las condiciones:"));
    EXPECT_TRUE(t.hasText("Condiciones de Servicio"));
    EXPECT_TRUE(t.hasText("Política de Privacidad"));
    EXPECT_TRUE(t.hasText("¡Bienvenido a Vivakor!"));
    EXPECT_TRUE(t.hasText("Entrenamientos de cardio"));
    const DrawCall* title = t.text("¡Bienvenido a Vivakor!");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->x, kCardLeft + 20);
    EXPECT_FLOAT_EQ(title->y, 50);

    // 288 is the middle of the 576 wide screen.
    t.tap(288, kAgreeY);
    EXPECT_EQ(t.g().Benvenuto, 2);
    // The agreement is on disk right after the tap, before the ripple ends, so quitting during the
    // animation does not bring the welcome back.
    EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "Benvenuto"), "2");
    EXPECT_EQ(t.room(), ROOM_BENVENUTO) << "the ripple covers the screen first";
    bool greenCircle = false;
    t.frames(2);
    // The ripple is recognised by its colour among the circles of the last frame drawn.
    for (const auto& d : t.renderer().lastFrame())
      if (d.kind == DrawCall::Kind::Circle && d.color == OBJ_MAIN_BENVENUTO::kRippleVerde) greenCircle = true;
    EXPECT_TRUE(greenCircle);
    EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 30));
  }
  // The first app is gone by now, so this start knows of the agreement solely through the save
  // folder.
  TestApp next(welcomeIn(save, "es"));
  ASSERT_TRUE(next.startUp());
  EXPECT_EQ(next.room(), ROOM_MAIN_HOME);
}

TEST(Welcome, LeavingWithoutAgreeingShowsItAgainAtTheNextStart) {
  SaveFolder save("welcome_leave");
  {
    TestApp t(welcomeIn(save));
    ASSERT_TRUE(t.startUp());
    t.frames(5);
  }
  // Benvenuto was not stored, so it falls back to 3 and the welcome opens again.
  TestApp next(welcomeIn(save));
  ASSERT_TRUE(next.startUp());
  EXPECT_EQ(next.room(), ROOM_BENVENUTO);
}

TEST(Welcome, TheBackKeyLeadsThroughStartUpBackToTheWelcome) {
  SaveFolder save("welcome_back");
  TestApp t(welcomeIn(save));
  ASSERT_TRUE(t.startUp());
  t.frames(2);
  t.back();
  ASSERT_TRUE(t.runUntilRoom(ROOM_INI, 5));
  // runUntilRoom stops as soon as the start-up room is reached. One more frame lets that room do
  // its work before the wait for the welcome begins.
  t.frames(1);
  EXPECT_TRUE(t.runUntilRoom(ROOM_BENVENUTO, 10));
}

TEST(Welcome, TheLinkRowsOpenTheTermsAndPrivacyPagesAndStoreNothing) {
  SaveFolder save("welcome_links");
  TestApp t(welcomeIn(save, "it"));
  ASSERT_TRUE(t.startUp());
  t.frames(2);
  EXPECT_TRUE(t.hasText("Termini del Servizio"));
  t.tap(200, kTermsRowY);
  t.frames(3);
  t.tap(200, kPrivacyRowY);
  t.frames(3);
  // The fake records the addresses instead of opening a browser. The count is asserted first, as
  // the lines after it index the list.
  const auto& opened = t.fakes().urls->opened;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].url, "https://vivakor.example/terms");
  EXPECT_EQ(opened[1].url, "https://vivakor.example/privacy");
  EXPECT_EQ(t.room(), ROOM_BENVENUTO);
  EXPECT_EQ(t.g().Benvenuto, 3);
  // Looking at the links is no agreement: the value in memory stays 3 and the file does not get
  // the key.
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "Benvenuto").has_value());
}

TEST(Welcome, OnlyAReleaseInsideTheButtonAgrees) {
  SaveFolder save("welcome_bounds");
  TestApp t(welcomeIn(save));
  ASSERT_TRUE(t.startUp());
  t.frames(2);
  // One tap to the left of the button, one 40 above its middle and one 40 below. On the left, x =
  // 55 misses while x = 65 further down hits, so the edge lies between them.
  for (auto [x, y] : {std::pair{kCardLeft + 5, kAgreeY}, {288.f, 1024.f - 130}, {288.f, 1024.f - 50}}) {
    t.tap(x, y);
    t.frames(1);
  }
  EXPECT_EQ(t.g().Benvenuto, 3);
  // A hit just inside the edge shows that the earlier taps failed because of their place and not
  // because the button was dead.
  t.tap(kCardLeft + 15, kAgreeY);
  EXPECT_EQ(t.g().Benvenuto, 2);
}

TEST(Welcome, AMissingWelcomeFileShowsNessunTesto) {
  SaveFolder save("welcome_nofile");
  SaveFolder data("welcome_nodata");
  TestOptions o = welcomeIn(save);
  // An empty data folder takes away the welcome file. Title and body then show the placeholder,
  // while the button keeps its label, so the user can still agree.
  o.dataRoot = data.path;
  TestApp t(o);
  ASSERT_TRUE(t.startUp());
  t.frames(2);
  ASSERT_EQ(t.room(), ROOM_BENVENUTO);
  auto* w = t.rt().find<OBJ_MAIN_BENVENUTO>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Titolo, "NessunTesto");
  EXPECT_EQ(w->TestoIntero, "NessunTesto");
  EXPECT_TRUE(t.hasText("AGREE AND CONTINUE"));
}
