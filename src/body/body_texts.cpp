/*
 * Builds the interface texts for the body-data pages and their keypads in Italian, Spanish or
 * English. The page texts form a chain: the calculator fills a whole set, the profile starts from
 * that set and replaces its title, and edit weight starts from the profile's and replaces the
 * title again. A change to the calculator's wording therefore reaches all three pages, except
 * where a later link overwrites it. The keypads' units label is separate and stands alone.
 */
#include "body/body_texts.h"

// The match is exact, so "it" gives Italian while "IT", "en" or an empty code falls through to
// English.
TxtDietaCalcolo SCR_TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(std::string_view lingua) {
  TxtDietaCalcolo t;
  if (lingua == "it") {
    // The strings fill the struct by position, in the order its fields are declared. One left out
    // in the middle still compiles but moves every later text up a field; here the 23rd,
    // "Inserisci i dati", lands in TxtMancanoDati.
    t = {"Alimentazione", "Inserisci i dati:", "UOMO", "DONNA", "Cambia Unità",
         "PESO", "ALTEZZA", "ETÀ", "Seleziona il livello di attività:",
         "Nessuno", "(0 volte a settimana)", "Leggero", "(1/3 volte a settimana)",
         "Moderato", "(3/5 volte a settimana)", "Intenso", "(6/7 volte a settimana)",
         "Molto Intenso", "(2 volte al giorno)",
         "Calcola:", "Metabolismo basale (Kcal)", "Fabbisogno calorico (Kcal)", "Inserisci i dati",
         "Crea un esempio di dieta:",
         "Dieta IpoCalorica", "Dimagrimento", "Dieta NormoCalorica", "Mantenimento",
         "Dieta IperCalorica", "Massa",
         "Peso in Kg:", "Peso (Lb):", "Altezza in cm:", "Altezza (Ft/In):", "Digita l'età:"};
  } else if (lingua == "es") {
    t = {"Alimentación", "Introduzca la información:", "Hombre", "Mujer", "Cambiar Unidades",
         "PESO", "ALTURA", "EDAD", "Nivel de actividad:",
         "Sedentario", "(0 veces por semana)", "Actividad ligera", "(1/3 veces por semana)",
         "Actividad moderada", "(3/5 veces por semana)", "Actividad vigorosa", "(6/7 veces por semana)",
         "Actividad muy vigorosa", "(2 veces al día)",
         "Calcular:", "Tasa Metabólica Basal (Kcal)", "Gasto energético (Kcal)", "Introduzca la información",
         "Crear un ejemplo de dieta:",
         "Dieta Hipocalórica", "Adelgazar", "Dieta Normocalórica", "Mantener el peso",
         "Dieta Hipercalórica", "Aumentar músculo",
         "Peso (Kg):", "Peso (Lb):", "Altura (cm):", "Altura (Ft/In):", "Edad:"};
  } else {
    t = {"Weekly Supply", "Enter information:", "MAN", "WOMAN", "Edit Units",
         "WEIGHT", "HEIGHT", "AGE", "Exercise level:",
         "No exercise", "(0 times per week)", "Light", "(1/3 times per week)",
         "Moderate", "(3/5 times per week)", "Intense", "(6/7 times per week)",
         "Extreme", "(2 times a day)",
         "Calculate:", "Basal metabolic rate (Kcal)", "Daily Calorie Needs (Kcal)", "Enter information",
         "Create sample meal plan:",
         "Low-Calorie Diet", "Burn Fat", "NormoCaloric Diet", "Weight Maintenance",
         "High-calorie Diet", "Muscle Building",
         "Weight (Kg):", "Weight (Lb):", "Height (cm):", "Height (Ft/In):", "Enter age:"};
  }
  return t;
}

// A new language needs its own branch here as well as in the calculator, because the final else
// would put the English title over the translated body.
TxtDietaCalcolo SCR_TXT_PROFILO(std::string_view lingua) {
  TxtDietaCalcolo t = SCR_TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(lingua);
  if (lingua == "it") {
    t.TitoloStanza = "Profilo Utente";
    // Only Italian shortens these two headings; Spanish and English keep the calculator's.
    t.TxtInserisciDati = "Dati:";
    t.TxtLivelloAttivita = "Livello di attività:";
  } else if (lingua == "es") {
    t.TitoloStanza = "Perfil de Usuario";
  } else {
    t.TitoloStanza = "User Profile";
  }
  return t;
}

// Built on the profile's texts, so Italian also inherits the shorter headings from there.
TxtDietaCalcolo SCR_AGGIORNA_PESO(std::string_view lingua) {
  TxtDietaCalcolo t = SCR_TXT_PROFILO(lingua);
  if (lingua == "it") t.TitoloStanza = "Modifica Peso";
  else if (lingua == "es") t.TitoloStanza = "Cambiar Peso";
  else t.TitoloStanza = "Edit Weight";
  return t;
}

// The same wording as TxtCambiaUnita in the page texts, held separately: a change to one must be
// made in the other to keep them alike.
TxtTastierino SCR_TXT_TASTIERINO(std::string_view lingua) {
  if (lingua == "it") return {"Cambia Unità"};
  if (lingua == "es") return {"Cambiar Unidades"};
  return {"Edit Units"};
}
