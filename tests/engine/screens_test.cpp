// Screen changes and restarts, persistence, camera reset, screen sizes, registries, broadcasts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_world.h"

using ::testing::ElementsAre;

namespace {

// Three screens: 1 "R1" built by A, 2 "R2" by B, 3 "R3" by C.
void threeScreens(World& w) {
  w.room(1, "R1", "A");
  w.room(2, "R2", "B");
  // Naming the builders here also makes A, B and C known classes, which the registry tests rely
  // on.
  w.room(3, "R3", "C");
}

TEST(Screens, RequestNeverInterruptsAndTheLastOneWins) {
  World w;
  threeScreens(w);
  w.kind("X");
  w.on("A", "create", [](Probe& p) { p.make("X"); });
  w.on("A", "step", [](Probe& p) {
    // A request is only stored: the rest of A's step and X's step still run, and the second
    // request replaces the first, so R2 is not entered.
    p.runtime().gotoRoom(2);
    p.w().log.push_back("still in A's step");
    p.runtime().gotoRoom("R3");
  });
  w.rt.start(1);
  w.take();
  w.frame();
  // The change comes after the steps and before drawing, so this frame draws C and nothing of the
  // old screen.
  EXPECT_THAT(w.take(), ElementsAre("A.step", "still in A's step", "X.step", "A.roomEnd", "X.roomEnd", "C.create",
                                    "C.roomStart", "C.draw", "C.drawGui"));
  EXPECT_EQ(w.rt.currentRoom(), 3);
  EXPECT_EQ(w.rt.currentRoomName(), "R3");
  EXPECT_EQ(w.rt.instanceCount(), 1);
}

TEST(Screens, ChangeAskedWhileBuildingHappensBeforeAnythingIsDrawn) {
  World w;
  threeScreens(w);
  w.on("A", "create", [](Probe& p) { p.runtime().gotoRoom(2); });
  w.rt.start(1);
  // start carries out the pending change itself, before any frame. A still gets its roomStart
  // although it is about to leave, so roomStart and roomEnd stay paired.
  EXPECT_THAT(w.take(), ElementsAre("A.create", "A.roomStart", "A.roomEnd", "B.create", "B.roomStart"));
  EXPECT_EQ(w.rt.currentRoom(), 2);

  // The same mid-frame: C's build sends on to A, whose build sends on to B.
  w.on("B", "step", [](Probe& p) { p.runtime().gotoRoom(3); });
  w.on("C", "create", [](Probe& p) { p.runtime().gotoRoom(1); });
  // One frame passes through three builds: B's step asks for 3, C's create for 1, A's create for
  // 2, and the screen that remains is drawn.
  w.frame();
  EXPECT_EQ(w.rt.currentRoom(), 2);
  EXPECT_THAT(w.r.names(), ElementsAre("B.draw", "B.gui"));
  EXPECT_EQ(w.of("C"), (std::vector<std::string>{"C.create", "C.roomStart", "C.roomEnd"}));
}

TEST(Screens, EndlessChangesWhileBuildingAreCutWithADiagnostic) {
  World w;
  threeScreens(w);
  w.on("A", "create", [](Probe& p) { p.runtime().gotoRoom(2); });
  w.on("B", "create", [](Probe& p) { p.runtime().gotoRoom(1); });
  // A and B send on to each other without end, so start returns only because the runtime stops
  // after a number of changes.
  w.rt.start(1);
  EXPECT_TRUE(w.diag.contains("screen changes stopped"));
  w.frame();  // still a working screen afterwards
  // One draw and one GUI draw from the single builder left, whichever screen the cut ended on.
  EXPECT_EQ(w.r.calls.size(), 2u);
}

TEST(Screens, RestartRunsRoomEndAndRebuildsWithoutDestroyHandlers) {
  for (const char* how : {"restartRoom", "gotoRoom(number)", "gotoRoom(name)"}) {
    SCOPED_TRACE(how);
    World w;
    threeScreens(w);
    w.kind("X");
    std::vector<long> xTimer;
    w.on("A", "create", [](Probe& p) { p.make("X"); });
    w.on("X", "create", [](Probe& p) { p.setTimer(0, 3); });
    w.on("X", "timer0", [&xTimer](Probe& p) { xTimer.push_back(p.runtime().frameCount()); });
    std::string way = how;
    w.on("A", "step", [way](Probe& p) {
      // Without this check the rebuilt A would ask for another restart in every later frame.
      if (p.runtime().frameCount() != 1) return;
      if (way == "restartRoom") p.runtime().restartRoom();
      else if (way == "gotoRoom(number)") p.runtime().gotoRoom(1);
      else p.runtime().gotoRoom("R1");
    });
    w.rt.start(1);
    w.take();
    w.frame();
    // The new instances are all created before the first roomStart, so a roomStart handler can
    // count on the others being there. No destroyed entry appears for the old ones.
    EXPECT_THAT(w.take(), ElementsAre("A.step", "X.step", "A.roomEnd", "X.roomEnd", "A.create", "X.create",
                                      "A.roomStart", "X.roomStart", "A.draw", "X.draw", "A.drawGui", "X.drawGui"));
    EXPECT_EQ(w.rt.instanceCount(), 2);
    w.frames(4);
    // The new X is created in frame 1 after that frame's timers have run, so its 3 counts down in
    // frames 2, 3 and 4.
    EXPECT_EQ(xTimer, (std::vector<long>{4}));  // the first pass's timer (due in frame 3) went with it
  }
}

struct PersistCase {
  Persistence kind;
  bool restart;  // restart of the same screen, else a change to screen 2
  bool survives;
};

TEST(Screens, PersistenceKinds) {
  const PersistCase cases[] = {
      {Persistence::None, true, false},    {Persistence::None, false, false},
      {Persistence::Restart, true, true},  {Persistence::Restart, false, false},
      {Persistence::Always, true, true},   {Persistence::Always, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.kind)) + (c.restart ? " restart" : " change"));
    World w;
    threeScreens(w);
    w.kind("P");
    w.on("A", "create", [&c](Probe& p) {
      // The check for an existing P matters on a restart: A's create runs again, and without it a
      // surviving P would be joined by a second one. The kind is set after make, so P's own create
      // does not see it yet.
      if (p.runtime().instanceCount("P") == 0) p.make("P")->persistence = c.kind;
    });
    w.on("P", "create", [](Probe& p) { p.setTimer(0, 3); });
    w.rt.start(1);
    Instance* first = w.rt.instances("P").front();
    // The id is copied as a number because `first` may point to a destroyed instance once the
    // screen has changed.
    int firstId = first->id();
    c.restart ? w.rt.restartRoom() : w.rt.gotoRoom(2);
    w.frame();
    auto ps = w.rt.instances("P");
    if (!c.survives) {
      // A restart builds a fresh one; a change leaves none.
      EXPECT_EQ(ps.size(), c.restart ? 1u : 0u);
      if (!ps.empty()) {
        EXPECT_NE(ps.front()->id(), firstId);
      }
      // Being dropped by a screen change or restart does not run the destroy handler.
      EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "P.destroyed"), 0);
      continue;
    }
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps.front()->id(), firstId);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "P.roomEnd"), 1);
    // One roomStart from the start and one from the change: a survivor gets both screen events
    // although it is not created again.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "P.roomStart"), 2);
    w.frames(2);
    // Set to 3 at the start, the timer fires in frame 3: one frame for the change and two more
    // here. A count of 1 shows it was neither lost nor doubled.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "P.timer0"), 1);  // its timer went on
  }
}

TEST(Screens, CameraIsResetAndSizedToTheLogicalScreen) {
  World w;
  threeScreens(w);
  w.rt.setLogicalScreen(600, 1000);
  w.rt.start(1);
  // Position and size are both spoiled on purpose, to show that entry restores the size as well as
  // the origin.
  w.rt.camera() = Camera{10, 300, 50, 50};
  w.rt.gotoRoom(2);
  w.frame();
  const Camera& c = w.rt.camera();
  EXPECT_EQ(c.x, 0);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.width, 600);
  EXPECT_EQ(c.height, 1000);
}

struct EntryCase {
  const char* name;
  std::function<void(World&)> setup;  // before start, except the first case's request
  std::vector<std::string> frame1, frame2;  // B's events
};

TEST(Screens, ANewScreensFirstFrameRunsItsTimersBeforeStep) {
  const EntryCase cases[] = {
      {"asked between frames", [](World& w) { w.rt.gotoRoom(2); },
       {"B.create", "B.roomStart", "B.timer0", "B.globalRelease", "B.step", "B.draw", "B.drawGui"},
       {"B.step", "B.draw", "B.drawGui"}},
      {"asked in a timer",
       [](World& w) {
         w.on("A", "create", [](Probe& p) { p.setTimer(0, 1); });
         w.on("A", "timer0", [](Probe& p) { p.runtime().gotoRoom(2); });
       },
       {"B.create", "B.roomStart", "B.draw", "B.drawGui"}, {"B.timer0", "B.step", "B.draw", "B.drawGui"}},
      {"asked on a release", [](World& w) { w.on("A", "globalRelease", [](Probe& p) { p.runtime().gotoRoom(2); }); },
       {"B.create", "B.roomStart", "B.draw", "B.drawGui"}, {"B.timer0", "B.step", "B.draw", "B.drawGui"}},
      {"asked in step", [](World& w) { w.on("A", "step", [](Probe& p) { p.runtime().gotoRoom(2); }); },
       {"B.create", "B.roomStart", "B.draw", "B.drawGui"}, {"B.timer0", "B.step", "B.draw", "B.drawGui"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    threeScreens(w);
    // A timer of 1 fires the first time B meets the timer stage, so the log shows whether B
    // arrived before or after it.
    w.on("B", "create", [](Probe& p) { p.setTimer(0, 1); });
    // The first case is known by its address, which works because c is a reference into the array.
    // Its setup makes the request itself and so comes after start; the others hook A and must come
    // before, as A's create runs inside start.
    bool betweenFrames = &c == &cases[0];
    if (!betweenFrames) c.setup(w);
    w.rt.start(1);
    if (betweenFrames) c.setup(w);
    w.take();
    // Every case gets a release, which the third one needs as its trigger. B receives it only in
    // the first case, where the change is done before input is handed out; otherwise B arrives
    // later in the frame and starts with drawing.
    w.frame(releaseAt(5, 5));
    EXPECT_EQ(w.of("B"), c.frame1);
    w.take();
    w.frame();
    EXPECT_EQ(w.of("B"), c.frame2);
  }
}

TEST(Screens, UnknownScreensAreReportedAndIgnored) {
  World w;
  threeScreens(w);
  w.rt.start(1);
  w.rt.gotoRoom(99);
  w.rt.gotoRoom("ROOM_NONE");
  w.frame();
  // Both bad requests leave nothing pending, so the frame stays on screen 1.
  EXPECT_EQ(w.rt.currentRoom(), 1);
  EXPECT_TRUE(w.diag.contains("99"));
  EXPECT_TRUE(w.diag.contains("ROOM_NONE"));
}

TEST(Screens, SizesAndBackground) {
  World w;
  w.room(1, "R1", "A");
  w.room(2, "R2", "B", 700, 1500);
  w.rt.start(1);
  // 0 in the table falls back to the logical screen.
  EXPECT_EQ(w.rt.roomWidth(), 576);
  EXPECT_EQ(w.rt.roomHeight(), 1024);
  EXPECT_EQ(w.rt.roomWidth(2), 700);
  EXPECT_EQ(w.rt.roomHeight(2), 1500);
  // A number that is not registered gives 0, not the logical screen's height.
  EXPECT_EQ(w.rt.roomHeight(42), 0);

  // Another screen: stored now, in effect at its entry.
  w.rt.setRoomSize(2, 800, 2000);
  EXPECT_EQ(w.rt.roomHeight(2), 2000);
  w.rt.gotoRoom(2);
  w.frame();
  EXPECT_EQ(w.rt.roomWidth(), 800);
  EXPECT_EQ(w.rt.roomHeight(), 2000);

  // The current screen: in effect at its restart.
  w.rt.setRoomSize(2, 800, 3000);
  // The running screen keeps the size it was entered with, while the stored size is already 3000.
  EXPECT_EQ(w.rt.roomHeight(), 2000);
  w.rt.restartRoom();
  w.frame();
  EXPECT_EQ(w.rt.roomHeight(), 3000);

  // And it lasts: leave and come back.
  w.rt.gotoRoom(1);
  w.frame();
  w.rt.gotoRoom(2);
  w.frame();
  EXPECT_EQ(w.rt.roomHeight(), 3000);

  EXPECT_EQ(w.r.background, (Color{2, 0, 0}));
  // Unlike a size, a background takes effect in the next frame, with no new entry.
  w.rt.setRoomBackground(2, Color{9, 8, 7});
  w.frame();
  EXPECT_EQ(w.r.background, (Color{9, 8, 7}));
}

TEST(Registries, RoomsByNumberAndNameClassesByName) {
  World w;
  threeScreens(w);
  EXPECT_EQ(w.rt.room(2)->name, "R2");
  EXPECT_EQ(w.rt.roomByName("R3")->number, 3);
  EXPECT_EQ(w.rt.roomNumber("R1"), 1);
  // An unknown name gives nullopt and an unknown number below gives a null pointer, so callers
  // have to check before use.
  EXPECT_EQ(w.rt.roomNumber("nope"), std::nullopt);
  EXPECT_EQ(w.rt.room(4), nullptr);
  EXPECT_EQ(w.rt.roomNumbers(), (std::vector<ScreenId>{1, 2, 3}));
  EXPECT_TRUE(w.rt.classExists("B"));
  EXPECT_FALSE(w.rt.classExists("OBJ_ITEM_NONE"));

  w.rt.start(1);
  Instance* b = w.rt.createByName("B", 3, 4, 7);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->className(), "B");
  EXPECT_EQ(b->x, 3);
  EXPECT_EQ(b->depth, 7);
  EXPECT_EQ(w.rt.instanceCount("B"), 1);
}

TEST(Registries, UnknownClassCreatesNothingAndIsReportedOnce) {
  World w;
  threeScreens(w);
  w.rt.start(1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(w.rt.createByName("OBJ_ANIMAZIONE_99"), nullptr);
  EXPECT_EQ(w.rt.createByName("OBJ_ITEM_NONE"), nullptr);
  auto count = [&](const std::string& s) {
    // Lines are counted because a plain contains could not tell one report from three.
    return std::count_if(w.diag.lines.begin(), w.diag.lines.end(),
                         [&](const std::string& l) { return l.find(s) != std::string::npos; });
  };
  EXPECT_EQ(count("OBJ_ANIMAZIONE_99"), 1);
  // The once-only rule holds per name: a second unknown class still gets its own line.
  EXPECT_EQ(count("OBJ_ITEM_NONE"), 1);
  EXPECT_EQ(w.rt.instanceCount(), 1);
}

TEST(Broadcasts, ReachEveryActiveInstanceAndChangeScreenAfter) {
  World w;
  threeScreens(w);
  w.kind("X");
  w.kind("Y");
  w.on("A", "create", [](Probe& p) {
    p.make("X");
    p.make("Y");
  });
  w.on("A", "http7", [](Probe& p) { p.runtime().gotoRoom(2); });
  w.rt.start(1);
  // A frozen X gets neither the answer nor roomEnd when the screen changes.
  w.rt.setActive(w.rt.instances("X").front(), false);
  w.take();
  w.rt.broadcastHttp({7, 0, 200, "{}"});
  // A asks for screen 2 in its handler, yet Y is still served first. The change then happens
  // within the broadcast, without waiting for a frame.
  EXPECT_THAT(w.take(), ElementsAre("A.http7", "Y.http7", "A.roomEnd", "Y.roomEnd", "B.create", "B.roomStart"));
  EXPECT_EQ(w.rt.currentRoom(), 2);
  w.rt.broadcastImage({3, 0, "pic"});
  EXPECT_THAT(w.take(), ElementsAre("B.image:pic"));
}

TEST(Runtime, EndRequestAndWindowCloseAndOverlay) {
  World w;
  threeScreens(w);
  w.rt.start(1);
  EXPECT_FALSE(w.rt.endRequested());
  InputFrame in;
  in.quit = true;
  w.frame(in);
  // Closing the window just raises the same flag as requestEnd; the frame itself completes.
  EXPECT_TRUE(w.rt.endRequested());

  World v;
  threeScreens(v);
  v.rt.start(1);
  v.rt.requestEnd();
  EXPECT_TRUE(v.rt.endRequested());
  v.rt.setPerformanceOverlay(true);
  v.frame();
  EXPECT_TRUE(v.r.overlay);
  // Frames still run after an end request: stopping is up to whoever reads endRequested.
  EXPECT_EQ(v.rt.frameCount(), 1);
}

}  // namespace
