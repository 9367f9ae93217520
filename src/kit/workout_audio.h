#pragma once
#include <array>
#include <string>
#include <string_view>

class App;
class AudioPlayer;

// The workout's sound rules in one place: priorities, the coaching gate of StatoVoce, the music
// gate of StatoMusica, the breathing gate of StatoRespiro.
namespace player {

inline constexpr int kPrioritaVoce = 4;
inline constexpr int kPrioritaMusica = 1;
inline constexpr int kPrioritaMusicaComandi = 2;  // the track started again by the command bar
inline constexpr int kPrioritaTick = 10;

inline constexpr const char* kTick = "clock";
inline constexpr const char* kRipetizione = "SOU_RIPETIZIONE";
inline constexpr const char* kRespiroVeloce = "SOU_RESPIRO_VELOCE";
inline constexpr const char* kRespiroProfondo = "SOU_RESPIRO_PROFONDO";
inline constexpr const char* kInspira = "SOU_INSPIRA_PINGPONG";
inline constexpr const char* kEspira = "SOU_ESPIRA_PINGPONG";
inline constexpr std::array<const char*, 4> kBreathingSounds = {kRespiroVeloce, kRespiroProfondo, kInspira, kEspira};

// "<base>_<lang>", the name of a voice cue in the user's language.
std::string voiceName(std::string_view base, std::string_view lingua);

}  // namespace player

// A clip played at most once per screen; a missing asset counts as played.
struct OnceClip {
  std::string name;
  bool played = false;
};

class WorkoutAudio {
 public:
  explicit WorkoutAudio(App& app);

  // Countdown numbers, go, stop, change side, the get-ready voice: always heard.
  void voice(OnceClip& clip);
  // Tips and the can't-make-it clip: only while StatoVoce is 1. Returns whether it was played.
  bool coaching(OnceClip& clip);
  bool playing(const OnceClip& clip) const;

  // The program's track (GlobaMusicaCorrente), from its beginning and looped, when StatoMusica is 1.
  void startMusic(int priority);
  void stopMusic();
  // Under a coaching clip the track drops to 0.4; otherwise it returns to full gain.
  void duckMusic(bool under);

  void stopBreathing();
  // Breathing loops 2 (fast) and 3 (deep): started again whenever not playing, while StatoRespiro is 1.
  void keepBreathingLoop(int kind);

  void tick();

 private:
  App& app_;
  AudioPlayer& audio_;
};
