#pragma once
#include <string>
#include <string_view>

#include "core/app.h"
#include "kit/text_fit.h"

// The two-choice overlay card: a green title plate with the trainer picture, a text area, and a
// grey lower panel with a green and a pink button. Drawn in the screen-space layer; a release
// anywhere is tested against the two buttons.
struct PromptCard {
  struct Look {
    float textAreaH = 250;    // H
    float titleLineSep = 30;  // 30 or 35
    float bodyLineSep = 30;
    bool titleWrapFull = false;    // title wrapped at W - P instead of W - P - 70
    bool trainerStanding = false;  // picture stands on the lower panel
  };
  enum Button { kNone = 0, kFirst = 1, kSecond = 2 };

  // Geometry, computed by layout().
  float X = 0, W = 0, P = 0, H = 250, L = 0;
  float firstTop = 0, firstBottom = 0, secondTop = 0, secondBottom = 0;
  float bodyScale = 1;  // below 1 when the text would overflow its area (a narrow display)
  Look look;

  void layout(App& app, const Look& l);
  void layout(App& app) { layout(app, Look{}); }
  // After layout: fits `body` to the text area (wrapped at spaces, shrunk when it must be);
  // call with the text draw() gets. draw() fits the title and the button labels the same way.
  void fitBody(Renderer& r, std::string_view body);
  void draw(Renderer& r, App& app, std::string_view title, std::string_view body, std::string_view first,
            std::string_view second) const;
  // The button a release at screen position (sx, sy) counts for: x strictly between X + 10
  // and X + W - 30, y strictly inside the button.
  Button hit(float sx, float sy) const;

 private:
  TextStyle bodyStyle() const;
  const kit::FittedText& fittedBody(Renderer& r, std::string_view body) const;
  // Fitted as drawn: the card is drawn every frame and fits each text once.
  mutable kit::TextFitter title_, body_, first_, second_;
};
