#pragma once
#include <string>

#include "platform/secure_map_file.h"

// The profile the calculator leaves for a man of 70 kg, 175 cm, 30, moderately active.
inline ValueMap completeProfile(double target = 2628, const std::string& tipo = "NormoCalorica") {
  return {{"Genere", std::string("Uomo")},
          {"LivelloEsercizi", std::string("Esercizio_Moderato")},
          {"PesoInKg", 70.0},
          {"PesoInLb", 154.0},
          {"AltezzaInCm", 175.0},
          {"AltezzaFT", 5.0},
          {"AltezzaIN", 9.0},
          {"EtaInAnni", 30.0},
          {"TipoDieta", tipo},
          {"CalorieTarget", target}};
}
