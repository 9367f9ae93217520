/*
 * Checks what the readers of program, day and exercise files return, both for fixture content and
 * where a file, section or key is absent. The tests that read data each build their own app
 * through programsApp, so they share no state. They pass it to a free function with an id and, for
 * translated text, a language code, then compare the plain struct that comes back. Absence shows
 * up as a cleared found flag or a default value, so the exact defaults are pinned here too.
 */
#include "services/program_files.h"

#include <gtest/gtest.h>

#include "programs_support.h"

namespace {

// Paths come from the id and day alone, so no app is needed. The program id brings its own P,
// while the exercise id "10" gains its E from the function.
TEST(ProgramFiles, FileNamesUsePlainIds) {
  EXPECT_EQ(programInfoFile("P75"), "PROGRAMMI/INI_PROGRAMMA_P75_INFO.ini");
  EXPECT_EQ(programDayFile("P75", 12), "PROGRAMMI/INI_PROGRAMMA_P75_GIORNO_12.ini");
  EXPECT_EQ(exerciseTextFile("10"), "ESERCIZI/SCR_E10_TESTO.ini");
}

// The text defaults differ by field: title and next level are empty, but the description is
// "NessunTesto" and the head image "noone". A check for absent text must compare with the right
// one.
TEST(ProgramFiles, MissingInfoFileGivesDefaults) {
  auto t = programsApp();
  const ProgramInfo p = readProgramInfo(t->app(), "NOPE", "en");
  EXPECT_FALSE(p.found);
  EXPECT_EQ(p.GlobalTitoloProgramma, "");
  EXPECT_EQ(p.InfoProgramma, "NessunTesto");
  EXPECT_EQ(p.ImmagineHead, "noone");
  EXPECT_EQ(p.Colore, kBlack);
  EXPECT_EQ(p.ProssimoLivello, "");
  EXPECT_EQ(p.NumeroGiorni, 0);
  EXPECT_TRUE(p.rows.empty());
  EXPECT_EQ(p.frequenza, (std::array<int, 7>{}));
  EXPECT_FALSE(programExists(t->app(), "NOPE"));
  EXPECT_FALSE(programExists(t->app(), ""));
}

// TREAD has its title in Italian only, so Spanish yields an empty string instead of borrowing it.
// A key absent from an existing file gives the same "NessunTesto" as an absent file.
TEST(ProgramFiles, LanguageSectionHasNoFallback) {
  auto t = programsApp();
  EXPECT_EQ(readProgramInfo(t->app(), "TREAD", "it").GlobalTitoloProgramma, "Solo italiano");
  EXPECT_EQ(readProgramInfo(t->app(), "TREAD", "es").GlobalTitoloProgramma, "");
  EXPECT_EQ(readProgramInfo(t->app(), "TREAD", "en").InfoProgramma, "NessunTesto");
}

TEST(ProgramFiles, NumbersThatAreNotNumbersReadZeroAndColoursStayInRange) {
  auto t = programsApp();
  const ProgramInfo p = readProgramInfo(t->app(), "TREAD", "en");
  EXPECT_EQ(p.Colore, (Color{255, 0, 12}));
  EXPECT_EQ(p.QuandoAvanzare, 0);
  const ProgramDay d = readProgramDay(t->app(), "TREAD", 1);
  // Unreadable text gives 0, which stays distinct from the -1 that the first exercise of this same
  // day holds.
  EXPECT_EQ(d.exercises[1].SecondiPausa, 0);
}

TEST(ProgramFiles, RowsMissingInsideTheCountReadAsEmptyDays) {
  auto t = programsApp();
  const ProgramInfo p = readProgramInfo(t->app(), "TREAD", "en");
  // Stops the test here on a wrong size, because the lines below index the rows directly.
  ASSERT_EQ(p.rows.size(), 3u);
  EXPECT_TRUE(p.rows[0].titolo());
  EXPECT_EQ(p.rows[0].Frase, "Title");
  // Row 2 has no section: a day row with id "none", day 0 and no text.
  EXPECT_FALSE(p.rows[1].titolo());
  EXPECT_EQ(p.rows[1].IdProgramma, "none");
  EXPECT_EQ(p.rows[1].IdGiorno, 0);
  EXPECT_EQ(p.rows[1].Frase, "none");
  EXPECT_EQ(p.rows[2].IdGiorno, 3);
  EXPECT_EQ(p.rows[2].Durata, 7);
  // The row's text is the key of the current language only.
  EXPECT_EQ(readProgramInfo(t->app(), "TREAD", "it").rows[2].Frase, "none");
  // Rows are numbered from 1 here, so row 3 is the entry that rows[2] holds above.
  EXPECT_EQ(readCalendarRow(t->app(), "TREAD", 3, "en").Durata, 7);
}

TEST(ProgramFiles, DayFile) {
  auto t = programsApp();
  const ProgramDay d = readProgramDay(t->app(), "TREAD", 1);
  ASSERT_TRUE(d.found);
  ASSERT_EQ(d.NumeroEsercizi, 2);
  ASSERT_EQ(d.exercises.size(), 2u);
  // An id with a leading zero keeps it as text and loses it as a number.
  EXPECT_EQ(d.exercises[0].IdEsercizio, "012");
  EXPECT_EQ(d.exercises[0].idFromNumber(), "12");
  EXPECT_EQ(d.exercises[0].SecondiPausa, -1);
  EXPECT_EQ(d.exercises[0].NumeroRipetizioni, 12);
  EXPECT_EQ(d.passes(), 1);
  EXPECT_EQ(readProgramDay(t->app(), "TRES", 1).passes(), 3);
  // A day without a file is a rest day.
  const ProgramDay rest = readProgramDay(t->app(), "TRES", 2);
  EXPECT_FALSE(rest.found);
  EXPECT_EQ(rest.NumeroEsercizi, 0);
  EXPECT_TRUE(rest.exercises.empty());
}

TEST(ProgramFiles, ExerciseTextByLanguageWithEachReadersDefaults) {
  auto t = programsApp();
  const ExerciseText en = readExerciseText(t->app(), "10", "en");
  EXPECT_EQ(en.Nome, "Jumping jacks");
  EXPECT_EQ(en.Descrizione, "");  // only in Italian
  EXPECT_EQ(en.Consigli, "Land softly.");
  EXPECT_TRUE(en.split());
  EXPECT_EQ(en.Animazione, 2);
  EXPECT_EQ(en.Respiro, 3);
  EXPECT_EQ(en.SecondiContraiInizio, 4);
  EXPECT_EQ(en.OrdineRespiro, 1);
  EXPECT_EQ(en.SequenzaInversa, 1);
  // Absent keys have separate defaults: the name becomes "none", while the description above
  // became an empty string.
  EXPECT_EQ(readExerciseText(t->app(), "10", "es").Nome, "none");
  // The optional last argument swaps the text defaults: an absent name now reads
  // "NessunaDescrizione" instead of "none".
  const ExerciseText player = readExerciseText(t->app(), "99", "en", kPlayerTextDefaults);
  EXPECT_FALSE(player.found);
  EXPECT_EQ(player.Nome, "NessunaDescrizione");
  EXPECT_EQ(player.Descrizione, "NessunaDescrizione");
  EXPECT_FALSE(player.split());
  EXPECT_EQ(player.Animazione, 0);
  EXPECT_EQ(player.Respiro, 0);
}

}  // namespace
