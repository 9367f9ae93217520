/*
 * Pins how IniFile reads, writes and copes with damaged files, and how numbers turn into text and
 * back. Changes are held by the object until close() or the destructor saves them, so tests often
 * write in an inner block and check with a second object that has to read the disk. Other tests
 * put raw text in place first, to control exactly what the reader meets. The diagnostics are part
 * of the result: a refused name, a damaged file or a failed save must leave a line, and ordinary
 * use must leave none.
 */
#include <fstream>

#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "temp_folder.h"

namespace {

TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault) {
  TempFolder dir;
  RecordingDiagnostics diag;
  IniFile ini(diag);
  // False means that no file was read, not that the object is unusable: it counts as open and
  // answers with the defaults passed in.
  EXPECT_FALSE(ini.open(dir / "Data_1.ini"));
  EXPECT_TRUE(ini.isOpen());
  EXPECT_EQ(ini.readText("InfoBase", "GlobalLingua", "none"), "none");
  EXPECT_EQ(ini.readNumber("InfoBase", "Benvenuto", 3), 3);
  ini.close();
  EXPECT_FALSE(IniFile::exists(dir / "Data_1.ini"));  // reading alone creates nothing

  writeRaw(dir / "Data_1.ini", "[InfoBase]\nStatoMusica = 0\n");
  ASSERT_TRUE(ini.open(dir / "Data_1.ini"));
  // The default passed here differs from the stored 0, so the check shows that a stored zero is
  // not taken for a missing key.
  EXPECT_EQ(ini.readNumber("InfoBase", "StatoMusica", 1), 0);
  EXPECT_EQ(ini.readNumber("InfoBase", "StatoVoce", 1), 1);
  EXPECT_EQ(ini.readText("InfoProgrammi", "GiornoProgrammaP73", "1"), "1");
}

TEST(IniFile, WritesReachTheDiskAtCloseAndOnDestruction) {
  TempFolder dir;
  RecordingDiagnostics diag;
  {
    IniFile ini(diag);
    ini.open(dir / "Data_1.ini");
    ini.writeText("InfoBase", "GlobalInfoTra", "3-7-5-0-9-4-7-1-3");
    ini.writeNumber("InfoBase", "NumeroAllenamenti", 12);
    ini.close();
    ini.open(dir / "Data_1.ini");
    EXPECT_EQ(ini.readText("InfoBase", "GlobalInfoTra", "none"), "3-7-5-0-9-4-7-1-3");
    // No close() follows, so this value can reach the disk only through the destructor. That
    // second save must also keep the keys stored by the first.
    ini.writeNumber("InfoContatori", "ContatoreP73", 4);
  }  // destructor saves
  IniFile again(diag);
  ASSERT_TRUE(again.open(dir / "Data_1.ini"));
  EXPECT_EQ(again.readNumber("InfoBase", "NumeroAllenamenti", 0), 12);
  EXPECT_EQ(again.readNumber("InfoContatori", "ContatoreP73", 0), 4);
  EXPECT_TRUE(diag.lines.empty());
}

TEST(IniFile, OrdinaryValuesStayPlainIni) {
  TempFolder dir;
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(dir / "a.ini");
  ini.writeText("InfoBase", "FACEBOOK_link", "https://example.org/u?id=1&x=[2]");
  ini.writeNumber("InfoBase", "MinutiAllenamento", 45);
  ini.writeNumber("InfoBase", "CalorieTotali", 123.25);
  ini.close();
  // The raw text is checked because a round trip alone would not show whether a value had been
  // escaped needlessly.
  std::string text = readTextFile(dir / "a.ini");
  EXPECT_NE(text.find("[InfoBase]"), std::string::npos);
  EXPECT_NE(text.find("FACEBOOK_link = https://example.org/u?id=1&x=[2]"), std::string::npos);
  // The line break in the searched text pins the end of the number: 45 must not be written as
  // 45.0.
  EXPECT_NE(text.find("MinutiAllenamento = 45\n"), std::string::npos);
  EXPECT_NE(text.find("CalorieTotali = 123.25\n"), std::string::npos);
}

TEST(IniFile, HostileValuesRoundTripAndNeverAddKeysOrSections) {
  // "\\n" is a backslash followed by the letter n and must not come back as a line break. The
  // value with a NUL gives its length, 10, because the string would otherwise end at the NUL.
  const std::vector<std::string> values = {
      "line\nbreak",
      "\n[Injected]\nkey = value",
      "a = b",
      "= leading equals",
      "[NotASection]",
      "; looks like a comment",
      "# also a comment",
      "  leading and trailing spaces  ",
      " ",
      "\\starts with the escape mark",
      "\\n",
      "ends with backslash\\",
      "<<<TAG",
      "tab\tand\rreturn",
      std::string("nul\0inside", 10),
      "\x7f\x01",
      "unicode àèìòù €",
      "",
  };
  TempFolder dir;
  RecordingDiagnostics diag;
  {
    IniFile ini(diag);
    ini.open(dir / "s.ini");
    for (std::size_t i = 0; i < values.size(); ++i) ini.writeText("InfoBase", "K" + std::to_string(i), values[i]);
  }
  IniFile ini(diag);
  ASSERT_TRUE(ini.open(dir / "s.ini"));
  EXPECT_EQ(ini.sections(), std::vector<std::string>{"InfoBase"});
  // A value that broke out of its line would show up here as an extra key, or in the section list
  // above as "Injected".
  EXPECT_EQ(ini.keys("InfoBase").size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(ini.readText("InfoBase", "K" + std::to_string(i), "missing"), values[i]) << i;
  EXPECT_TRUE(diag.lines.empty());
}

TEST(IniFile, NamesIniCannotHoldAreRefused) {
  TempFolder dir;
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(dir / "n.ini");
  // Each of these names would be read back as something else: an equals sign ends the key early, a
  // line break splits it, a closing bracket ends the section name, and an empty key names nothing.
  // Each refusal leaves one line, hence the 4.
  ini.writeText("Lists", "a=b", "x");
  ini.writeText("Lists", "line\nbreak", "x");
  ini.writeText("Sec]tion", "k", "x");
  ini.writeText("Lists", "", "x");
  EXPECT_EQ(diag.lines.size(), 4u);
  // A refused name does not spoil the object: later valid writes are still saved.
  ini.writeText("Lists", "0", "ok");
  ini.close();
  ini.open(dir / "n.ini");
  EXPECT_EQ(ini.sections(), std::vector<std::string>{"Lists"});
  EXPECT_EQ(ini.keys("Lists"), std::vector<std::string>{"0"});
}

TEST(IniFile, ANumberIsReadOnlyWhenTheWholeValueIsOne) {
  const std::string seventy(70, '9');
  // 99 is the default given to readNumber() below, so a row with 99 means the text was refused as
  // a whole. "12abc" is not read as 12, and 1e400 is refused because it is too large for a double.
  const std::vector<std::pair<std::string, double>> cases = {
      {"7", 7},
      {"70.5", 70.5},
      {"-3.25", -3.25},
      {"+2", 2},
      {".5", 0.5},
      {"3e6", 3e6},
      {"1e10", 1e10},
      {"5.208e3", 5208},
      {"2.5E-3", 0.0025},
      {seventy, std::stod(seventy)},  // every digit converted, none cut
      {"2 938 405", 99},
      {"12abc", 99},
      {"abc", 99},
      {"1e400", 99},
      {"-1e400", 99},
      {"nan", 99},
      {"inf", 99},
      {"0x10", 99},
      {"7,5", 99},
      {"+-2", 99},
      {"3e", 99},
      {"", 99},
  };
  TempFolder dir;
  std::string text = "[N]\n";
  // The tab and spaces around each value must be trimmed before the test for a whole number, or
  // even "7" would be refused.
  for (std::size_t i = 0; i < cases.size(); ++i) text += "k" + std::to_string(i) + " = \t" + cases[i].first + " \n";
  writeRaw(dir / "n.ini", text);
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ASSERT_TRUE(ini.open(dir / "n.ini"));
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ini.readNumber("N", "k" + std::to_string(i), 99), cases[i].second) << "\"" << cases[i].first << "\"";
}

TEST(IniFile, ACountAboveWhatTheFormatHoldsIsCutToTheRowsThereAreWithALine) {
  struct Case {
    std::string count;
    std::vector<int> rows;  // the sections "n" the file holds
    int read;
    bool logged;
  };
  // With a bound of 100, a larger count is replaced by the highest numbered section within it:
  // rows 1, 2 and 7 give 7, while rows 50 and 120 give 50. Text that is no number and negative
  // counts give 0 without a line, and 2.9 is cut to 2.
  const Case cases[] = {
      {"5", {1, 2}, 5, false},  // within the bound a missing row still reads as defaults
      {"100", {}, 100, false},
      {"2147483647", {1, 2, 3}, 3, true},
      {"2147483647", {1, 2, 7}, 7, true},
      {"2147483647", {}, 0, true},
      {"101", {50, 120}, 50, true},
      {"1e400", {1}, 0, false},
      {"-4", {1}, 0, false},
      {"abc", {1}, 0, false},
      {"2.9", {1}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TempFolder dir;
    std::string text = "[Info]\nN=" + c.count + "\n";
    for (int r : c.rows) text += "[" + std::to_string(r) + "]\nId=" + std::to_string(r) + "\n";
    writeRaw(dir / "rows.ini", text);
    RecordingDiagnostics diag;
    IniFile ini(diag);
    ASSERT_TRUE(ini.open(dir / "rows.ini"));
    // The 100 is the upper bound, not a default as in readNumber().
    EXPECT_EQ(ini.readCount("Info", "N", 100), c.read);
    EXPECT_EQ(diag.contains("rows.ini Info/N"), c.logged);
  }
}

TEST(Numbers, HugeValuesKeepEveryDigitAsText) {
  // A 1 followed by 69 zeros is 1e69, which is why its text must be 70 characters long.
  const std::string seventy = "1" + std::string(69, '0');
  EXPECT_EQ(textToNumber(seventy), 1e69);
  EXPECT_EQ(numberToText(1e69).size(), 70u);
  EXPECT_EQ(textToNumber(numberToText(1e69)), 1e69) << "a huge weight reads back as it was typed";
  // 302 is the minus sign plus the 301 digits of 1e300.
  EXPECT_EQ(numberToText(-1e300).size(), 302u);
  // textToNumber() keeps the part it can read and stops there, unlike readNumber(), which refuses
  // the same text and gives the default.
  EXPECT_EQ(textToNumber("12abc"), 12) << "the lenient reader of typed digits is unchanged";
  EXPECT_EQ(textToNumber("70.5.3"), 70.5);
  EXPECT_EQ(textToNumber("."), 0);
}

TEST(IniFile, WrittenNumbersReadBackExactly) {
  TempFolder dir;
  RecordingDiagnostics diag;
  // The values include 5e-324, the smallest positive double, and 0.1, which has no exact binary
  // form; both need enough digits in the file to return unchanged.
  const std::vector<double> numbers = {0, -0.0, 1, -1, 0.1, 2.2046, 123456789, 1e-7, 1234.5678901, 1.2e69, -1e300, 5e-324};
  {
    IniFile ini(diag);
    ini.open(dir / "n.ini");
    for (std::size_t i = 0; i < numbers.size(); ++i) ini.writeNumber("N", std::to_string(i), numbers[i]);
    ini.writeNumber("N", "inf", 1.0 / 0.0);
  }
  IniFile ini(diag);
  ini.open(dir / "n.ini");
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(ini.readNumber("N", std::to_string(i), 99), numbers[i]);
  // Infinity is stored as 0. The key does exist, otherwise the default 99 would come back.
  EXPECT_EQ(ini.readNumber("N", "inf", 99), 0);
}

TEST(IniFile, ShippedStyleFileWithBomCrlfAndComments) {
  TempFolder dir;
  // The byte order mark comes before the comment sign and has to be skipped for that line to count
  // as a comment. The carriage returns must not end up in the values.
  writeRaw(dir / "d.ini",
           "\xEF\xBB\xBF; shipped data\r\n[it]\r\nNome = Piegamenti\r\n[en]\r\nNome = Push-ups\r\n"
           "[1]\r\nTesto = Uno\r\n[Info]\r\nNumero = 1\r\n");
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ASSERT_TRUE(ini.open(dir / "d.ini"));
  EXPECT_EQ(ini.readText("it", "Nome", ""), "Piegamenti");
  EXPECT_EQ(ini.readText("en", "Nome", ""), "Push-ups");
  // Sections are listed in the order of the file, not sorted.
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"it", "en", "1", "Info"}));
  EXPECT_TRUE(ini.sectionExists("1"));
  EXPECT_TRUE(ini.keyExists("Info", "Numero"));
  // Key names are case-sensitive.
  EXPECT_FALSE(ini.keyExists("Info", "numero"));
}

TEST(IniFile, DamagedFilesReadWithoutCrashing) {
  TempFolder dir;
  // The explicit length 13 keeps the leading NUL bytes, which would otherwise make the string
  // empty.
  const std::vector<std::string> contents = {
      std::string("\0\0\0\xff\xfe garbage", 13), "[unterminated\nkey = v\n", "no section key = v\n=\n[]\n",
      std::string(100000, '['), "[a]\n" + std::string(50000, 'k') + " = v\n",
  };
  for (const auto& content : contents) {
    writeRaw(dir / "bad.ini", content);
    RecordingDiagnostics diag;
    IniFile ini(diag);
    ini.open(dir / "bad.ini");
    EXPECT_EQ(ini.readText("InfoBase", "X", "def"), "def");
  }
}

TEST(IniFile, KeysBeforeAndAfterAnUnreadableLineStillRead) {
  // The bad line falls in the middle of InfoBase. MinutiAllenamento, which follows it, must still
  // be found there, so a broken section mark may neither open a new section nor end the current
  // one.
  const std::string before = "[InfoBase]\nNumeroAllenamenti = 12\nGlobalLingua = it\n";
  const std::string after = "MinutiAllenamento = 300\n[InfoProgrammi]\nGiornoProgrammaP73 = 6\n";
  const std::pair<const char*, std::string> cases[] = {
      {"a stray [ line", "[\n"},
      {"a section mark never closed", "[InfoBa\n"},
      {"one NUL byte", std::string("Stato\0Voce = 1\n", 15)},
      {"a NUL line", std::string(1, '\0') + "\n"},
      {"control bytes", "\x01\x02\x1b = x\n"},
  };
  TempFolder dir;
  for (const auto& [name, bad] : cases) {
    SCOPED_TRACE(name);
    writeRaw(dir / "Data_1.ini", before + bad + after);
    RecordingDiagnostics diag;
    {
      IniFile ini(diag);
      // The second argument is the time stamp for the name of the copy set aside; its space and
      // colons become hyphens, as the name checked below shows.
      EXPECT_FALSE(ini.open(dir / "Data_1.ini", "2026-12-26 09:00:00")) << "not read whole";
      EXPECT_FALSE(ini.damage().empty());
      EXPECT_TRUE(diag.contains("Data_1.ini"));
      EXPECT_EQ(ini.readNumber("InfoBase", "NumeroAllenamenti", 0), 12);
      EXPECT_EQ(ini.readText("InfoBase", "GlobalLingua", ""), "it");
      EXPECT_EQ(ini.readNumber("InfoBase", "MinutiAllenamento", 0), 300);
      EXPECT_EQ(ini.readNumber("InfoProgrammi", "GiornoProgrammaP73", 0), 6);
      // This change makes close() write a fresh file, which must hold the keys rescued from the
      // damaged one as well as the new one.
      ini.writeNumber("InfoBase", "RaccoltaPunti", 3);
      EXPECT_TRUE(ini.close());
    }
    const auto aside = dir / "Data_1.ini.unreadable-2026-12-26-09-00-00";
    EXPECT_EQ(readTextFile(aside), before + bad + after) << "the damaged file is kept as it was";
    IniFile again(diag);
    EXPECT_TRUE(again.open(dir / "Data_1.ini")) << "the fresh file reads whole";
    EXPECT_EQ(again.readNumber("InfoBase", "NumeroAllenamenti", 0), 12);
    EXPECT_EQ(again.readNumber("InfoBase", "RaccoltaPunti", 0), 3);
    EXPECT_EQ(again.readNumber("InfoProgrammi", "GiornoProgrammaP73", 0), 6);
    (void)again.close();
    // Each case uses the same stamp, so the copy is removed to let the next one start without it.
    std::filesystem::remove(aside);
  }
}

TEST(IniFile, AFileReplacedByAFolderReportsTheFailedWrite) {
  TempFolder dir;
  // A folder under the file's own name blocks the write even for root, whom missing permissions
  // would not stop.
  std::filesystem::create_directory(dir / "Data_1.ini");
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(dir / "Data_1.ini");
  ini.writeText("InfoBase", "PuntiUP", "10");
  EXPECT_FALSE(ini.close());
  EXPECT_TRUE(diag.contains("Data_1.ini"));
  // The only entry allowed is the folder itself; a leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

TEST(IniFile, DeleteKeyAndSection) {
  TempFolder dir;
  RecordingDiagnostics diag;
  {
    IniFile ini(diag);
    ini.open(dir / "d.ini");
    ini.writeText("A", "x", "1");
    ini.writeText("A", "y", "2");
    ini.writeText("B", "z", "3");
  }
  {
    // Deleting happens in an object of its own, so the keys are first read from the disk and the
    // removal must be saved like any write.
    IniFile ini(diag);
    ini.open(dir / "d.ini");
    ini.deleteKey("A", "x");
    ini.deleteSection("B");
  }
  IniFile ini(diag);
  ini.open(dir / "d.ini");
  EXPECT_EQ(ini.sections(), std::vector<std::string>{"A"});
  EXPECT_EQ(ini.keys("A"), std::vector<std::string>{"y"});
}

TEST(IniFile, WriteWithoutOpenIsIgnoredWithALine) {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.writeText("A", "x", "1");
  EXPECT_EQ(diag.lines.size(), 1u);
}

TEST(IniFile, LegacyFileExistsTest) {
  TempFolder dir;
  EXPECT_FALSE(IniFile::exists(dir / "DataTessaro_1.ini"));
  // An empty file exists too, but a folder, as checked last, does not count as a file.
  writeRaw(dir / "DataTessaro_1.ini", "");
  EXPECT_TRUE(IniFile::exists(dir / "DataTessaro_1.ini"));
  EXPECT_FALSE(IniFile::exists(dir.path()));
}

TEST(IniFile, UnwritableFolderReportsTheLostWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  TempFolder dir;
  // Without the write right the folder can still be searched but no file can be created in it.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  RecordingDiagnostics diag;
  {
    IniFile ini(diag);
    ini.open(dir / "Data_1.ini");
    ini.writeText("A", "x", "1");
  }
  // The rights are restored before TempFolder is destroyed, so that it can clean up.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  // The save ran in the destructor, which can return nothing, so this line is the only sign that
  // the value was lost.
  EXPECT_EQ(diag.lines.size(), 1u);
}

}  // namespace
