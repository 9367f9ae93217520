// The value labels of a line series stay readable where the line between two points climbs or
// falls steeply through the label of one of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "charts_support.h"

namespace {

struct Box {
  float l, t, r, b;
};

Box textBox(TestApp& t, const DrawCall& d) {
  const float w = t.renderer().textWidth(d.name, d.style), h = t.renderer().textHeight(d.name, d.style);
  return Box{d.screenX - w / 2, d.screenY - h / 2, d.screenX + w / 2, d.screenY + h / 2};
}

bool crosses(const DrawCall& line, const Box& box) {
  const float dx = line.x2 - line.x, dy = line.y2 - line.y;
  const float ox = line.screenX - line.x, oy = line.screenY - line.y;  // origin of its layer
  for (int i = 0; i <= 400; ++i) {
    const float s = static_cast<float>(i) / 400;
    const float x = line.x + dx * s + ox, y = line.y + dy * s + oy;
    if (x > box.l && x < box.r && y > box.t && y < box.b) return true;
  }
  return false;
}

bool covers(const DrawCall& rect, const Box& box) {
  const float ox = rect.screenX - rect.x, oy = rect.screenY - rect.y;
  const float l = std::min(rect.x, rect.x2) + ox, r = std::max(rect.x, rect.x2) + ox;
  const float t = std::min(rect.y, rect.y2) + oy, b = std::max(rect.y, rect.y2) + oy;
  return !rect.outline && rect.alpha >= 1 && rect.color == kWhite && l <= box.l && r >= box.r && t <= box.t &&
         b >= box.b;
}

// Every series line drawn through a value label is hidden behind a white plate drawn after the
// line and before the label. Returns the number of labels a line runs through.
int checkLabels(ChartApp& c, std::string_view unit, const std::string& what) {
  const auto& calls = c.t->renderer().lastFrame();
  int crossed = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& text = calls[i];
    if (text.kind != DrawCall::Kind::Text || !text.name.ends_with(" " + std::string(unit))) continue;
    const Box box = textBox(*c.t, text);
    for (std::size_t j = 0; j < i; ++j) {
      const DrawCall& line = calls[j];
      if (line.kind != DrawCall::Kind::Line || line.color != chart::kBlu || !crosses(line, box)) continue;
      ++crossed;
      bool hidden = false;
      for (std::size_t k = j + 1; k < i && !hidden; ++k) hidden = calls[k].kind == DrawCall::Kind::Rect && covers(calls[k], box);
      EXPECT_TRUE(hidden) << what << ": the line from (" << line.x << ", " << line.y << ") to (" << line.x2 << ", "
                          << line.y2 << ") runs through \"" << text.name << "\"";
    }
  }
  return crossed;
}

TEST(ChartLabels, ASteepLineRunsBehindTheValueLabelsNotThroughThem) {
  struct Case {
    const char* what;
    ScreenId room;
    const char* file;
    const char* range;
    std::vector<std::pair<int, double>> entries;  // days back, value
    const char* unit;
  } cases[] = {
      // 300 kcal ten days back, then today's 100: the fall crosses today's label.
      {"calorie month", ROOM_MAIN_TRACK_CALORIE, kCaloFile, "Mese", {{10, 300}, {0, 100}, {45, 200}}, "Cal"},
      {"calorie six months", ROOM_MAIN_TRACK_CALORIE, kCaloFile, "6Mesi",
       {{150, 460}, {120, 370}, {90, 280}, {60, 190}, {30, 100}, {0, 850}}, "Cal"},
      {"weight week", ROOM_MAIN_TRACK_PESO, kKgFile, "Settimana",
       {{6, 60}, {5, 120}, {4, 60}, {3, 120}, {2, 60}, {1, 120}, {0, 60}}, "Kg"},
  };
  for (const Case& k : cases) {
    ChartApp c;
    c.t->g().QualeUnita = "KgCm";
    ValueMap m;
    for (auto [days, value] : k.entries) m[keyDaysAgo(*c.t, days)] = value;
    ASSERT_TRUE(saveMapFile(c.t->app(), k.file, m));
    c.t->g().RangeTempoCalorie = k.range;
    c.t->g().RangeTempoPeso = k.range;
    c.show(k.room);
    EXPECT_GT(checkLabels(c, k.unit, k.what), 0) << k.what << ": the case must put the line through a label";
  }
}

}  // namespace
