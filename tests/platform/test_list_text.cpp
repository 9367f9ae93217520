/*
 * Checks that a list of strings survives being written as text by listToText and read back by
 * listFromText, and that text which is not a whole list still yields the strings that can be found
 * in it. Each read gets a new RecordingDiagnostics, so the lines counted belong to one input.
 */
#include <gtest/gtest.h>

#include "platform/list_text.h"

namespace {

TEST(ListText, RoundTripsAnyText) {
  // The item with a nul byte is built with its length of 8, since the bare literal would end after
  // "nul".
  const std::vector<std::vector<std::string>> lists = {
      {},
      {""},
      {"1234567890", "987654321"},
      {"a,b", "[x]", "\"quoted\"", "back\\slash", "line\nbreak", "tab\there", "; comment", "= sign"},
      {"àèìòù €", "日本語", std::string("nul\0byte", 8)},
  };
  for (const auto& list : lists) {
    RecordingDiagnostics diag;
    EXPECT_EQ(listFromText(listToText(list), diag), list);
    EXPECT_TRUE(diag.lines.empty());
  }
}

TEST(ListText, SerialisedFormIsOneLine) {
  EXPECT_EQ(listToText({"a", "line\nbreak"}).find('\n'), std::string::npos);
}

TEST(ListText, EmptyOrMissingValueIsEmptyListSilently) {
  for (std::string_view text : {"", "   ", "\n"}) {
    RecordingDiagnostics diag;
    EXPECT_TRUE(listFromText(text, diag).empty());
    EXPECT_TRUE(diag.lines.empty());
  }
}

TEST(ListText, ADamagedValueGivesTheItemsStillThereWithOneLine) {
  using List = std::vector<std::string>;
  // An item counts once its closing quote is there: in the second case the 3 has none, so two
  // items remain. Numbers and null are dropped rather than turned into text.
  const std::pair<std::string_view, List> cases[] = {
      {"[\"1\",\"2\",\"3\"", {"1", "2", "3"}},  // the closing bracket lost
      {"[\"1\",\"2\",\"3", {"1", "2"}},        // cut inside the last item
      {"[\"a\",null,\"b\"]", {"a", "b"}},
      {"[\"a\\\"q\",\"b\"", {"a\"q", "b"}},
      {"[[\"nested\"]]", {"nested"}},
      {"{\"a\":1}", {"a"}},
      {"[1,2]", {}},
      {"not json", {}},
      {"\xff\xfe", {}},
  };
  for (const auto& [text, items] : cases) {
    RecordingDiagnostics diag;
    bool damaged = false;
    EXPECT_EQ(listFromText(text, diag, &damaged), items) << text;
    EXPECT_TRUE(damaged) << text;
    EXPECT_EQ(diag.lines.size(), 1u) << text;
  }
}

TEST(ListText, BytesThatAreNotUtf8DoNotFailTheSave) {
  RecordingDiagnostics diag;
  auto back = listFromText(listToText({"ok", "bad\xff"}), diag);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], "ok");
  // The byte 0xFF becomes EF BF BD, the UTF-8 form of U+FFFD, so this item does not come back
  // unchanged.
  EXPECT_EQ(back[1], "bad\xEF\xBF\xBD");
}

}  // namespace
