#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/workout_audio.h"

// The workout's voices and music: the get-ready voice, the workout voice of the execution
// screens and the music object.

namespace player {

enum class VoiceSide { Nessuno, Destra, Sinistra };
VoiceSide voiceSide(std::string_view lato);  // "destra", "sinistra", anything else

// When the coaching clips fall: seconds left (timed) or repetitions done (counted).
inline constexpr double kMai = -1e9;  // a moment the count never reaches
struct VoiceSchedule {
  bool armed = false;  // false: no schedule, the voice stays silent for the exercise
  double cantMakeIt = kMai, tipA = kMai, tipB = kMai;
};
// Timed: 15 <= S < 30 short, 30 <= S < 60 medium, S = 60 long, else none. Counted: by N.
VoiceSchedule voiceSchedule(bool counted, double S, int N, VoiceSide side);

}  // namespace player

// Get-ready voice: next exercise, its name, three-two-one (rests above 7 seconds), go.
class OBJ_AUDIO_PREPARATI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_AUDIO_PREPARATI";
  double SecondiPausa = 0;

  void create() override;
  void timer(int n) override;
  void step() override;

 private:
  double S_ = 0;
  OnceClip prossimo_, nome_, tre_, due_, uno_, via_;
};

// Workout voice: countdown, stop or change side, and the coaching clips by schedule.
class OBJ_AUDIO_ESECUZIONE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_AUDIO_ESECUZIONE";
  double SecondiEsecuzione = 0;
  int NumeroRipetizioni = 0;
  std::string TipoEsecuzione = "Tempo";
  int FrasiAudio = 3;
  std::string lato = "nessuno";
  int Quenzaro = 0;

  void create() override;
  void timer(int n) override;
  void step() override;

  // One of the three coaching clips is playing (the music ducks under it).
  bool coachingPlaying() const;

 private:
  void timed(WorkoutAudio& a, double s);
  void counted(WorkoutAudio& a, int d);
  player::VoiceSchedule moments_;
  player::VoiceSide side_ = player::VoiceSide::Nessuno;
  OnceClip cinque_, quattro_, tre_, due_, uno_, stop_, cambia_;
  OnceClip senonce_, tipA_, tipB_;
};

// The program's track: started one frame after creation, stopped at the end of a timed
// exercise (except on the right side), lowered under the coaching clips.
class OBJ_AUDIO_MUSICA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_AUDIO_MUSICA";
  std::string lato = "none";
  std::string TipoEsecuzione = "Tempo";
  std::string TracciaMusicale;

  void create() override;
  void timer(int n) override;
  void step() override;
};

void registerWorkoutVoices(App& app);
