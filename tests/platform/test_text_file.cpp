/*
 * Exercises the text-file helpers on real files, with a TempFolder made afresh in each test.
 * Failed reads are expected to give an empty string and failed writes false, so callers see no
 * separate read error.
 */
#include <fstream>

#include "platform/text_file.h"
#include "temp_folder.h"

namespace {

TEST(TextFile, MissingOrUnreadableReadsEmpty) {
  TempFolder dir;
  EXPECT_EQ(readTextFile(dir / "absent.txt"), "");
  EXPECT_EQ(readFirstLine(dir / "absent.txt"), "");
  EXPECT_EQ(readTextFile(dir.path()), "");  // a folder is not a text file
  EXPECT_EQ(readFirstLine(dir.path()), "");
}

TEST(TextFile, WholeFileAndFirstLine) {
  TempFolder dir;
  writeRaw(dir / "a.txt", "first line\r\nsecond\nthird");
  EXPECT_EQ(readTextFile(dir / "a.txt"), "first line\r\nsecond\nthird");
  EXPECT_EQ(readFirstLine(dir / "a.txt"), "first line");
  // The explicit length 10 keeps the bytes after the embedded NUL; from the literal alone the
  // string would stop at 3.
  writeRaw(dir / "b.txt", std::string("nul\0inside", 10));
  EXPECT_EQ(readTextFile(dir / "b.txt").size(), 10u);
}

TEST(TextFile, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TempFolder dir;
  auto target = dir / "store.ini";
  writeRaw(target, "old content that is longer than the new one");
  ASSERT_TRUE(writeFileAtomically(target, "new"));
  EXPECT_EQ(readTextFile(target), "new");
  int files = 0;
  // A temporary left beside the target would make this count 2.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(TextFile, AtomicWriteFailsIntoMissingFolder) {
  TempFolder dir;
  EXPECT_FALSE(writeFileAtomically(dir / "no/such/folder/x.txt", "x"));
  EXPECT_FALSE(writeFileAtomically("", "x"));
}

}  // namespace
