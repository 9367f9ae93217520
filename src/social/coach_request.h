#pragma once
#include <string>
#include <string_view>

class App;

// An app request between users of the app. The data word says what it is: "vuoi" (become my
// coach), "accettato" (accepted), "valuta" (rate my progress), "uno", "due", "tre" (1 to 3 UP
// points). The recipients are a bare id, or several ids each followed by ",".
struct CoachRequest {
  std::string to;
  std::string data;
  std::string message;
  std::string title = {};  // only the rating request has one
};

// Opens the app-request dialog with "to", "data", "message", "frictionless" "1" and, when set,
// "title". The dialog's result is not read.
int sendCoachRequest(App& app, const CoachRequest& request);

// The message the recipient reads for a data word, in the sender's language ("" when unknown).
std::string_view coachRequestMessage(std::string_view data, std::string_view lingua);
// The title of the rating request.
std::string_view ratingRequestTitle(std::string_view lingua);
