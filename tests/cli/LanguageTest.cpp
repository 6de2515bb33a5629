/*
 * Runs each failing command three times, under a Turkish environment, the C locale and an English
 * one, and compares the whole standard error with the expected one-line text. The C-locale run is
 * held to the Turkish text. Each row names placeholders that RunCase replaces with real paths
 * before the run, and every run gets empty standard input.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

// What tessarim-cli prints follows the user's language: Turkish in a Turkish
// environment and in the C locale, English in an English one. The help texts
// stay English.

namespace {

// Expected Turkish and English lines, without the newline that the test appends.
struct TLanguageCase {
  const char* Name;
  // "OUT" stands for a file in a fresh directory, "SQUARE" and "THREE_ENDED"
  // for the square and the square with a three-ended edge.
  std::vector<std::string> Args;
  int Status;
  const char* Turkish;
  const char* English;
};

void PrintTo(const TLanguageCase& c, std::ostream* out) { *out << c.Name; }

class CliLanguage : public ::testing::TestWithParam<TLanguageCase> {};

// A fresh directory for each call gives every language run its own output path.
TCliResult RunCase(const TLanguageCase& c, TCliLanguage language) {
  TTempDir dir;
  std::vector<std::string> args = c.Args;
  for (std::string& arg : args)
    if (arg == "OUT")
      arg = dir.File("out.body");
    else if (arg == "SQUARE")
      arg = DataFile("square.body");
    else if (arg == "THREE_ENDED")
      arg = DataFile("check-three-ended-edge.body");
  return RunCli(args, "", language);
}

}  // namespace

TEST_P(CliLanguage, SpeaksTheUsersLanguage) {
  const TLanguageCase& c = GetParam();
  // The C locale is compared with the Turkish text.
  for (const TCliLanguage language : {TCliLanguage::Turkish, TCliLanguage::CLocale, TCliLanguage::English}) {
    const TCliResult run = RunCase(c, language);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out, "");
    // Each message is exactly one line ending in a newline, and nothing goes to standard output.
    EXPECT_EQ(run.Err, std::string(language == TCliLanguage::English ? c.English : c.Turkish) + "\n");
  }
}

// Messages from the operating system, such as "No such file or directory", are translated too. The
// CheckMessage row carries no "tessarim-cli:" prefix.
INSTANTIATE_TEST_SUITE_P(
    Messages, CliLanguage,
    ::testing::Values(
        TLanguageCase{"MissingFile", {"check", "/nonexistent/x.body"}, 2,
                      "tessarim-cli: '/nonexistent/x.body' açılamıyor: Böyle bir dosya ya da dizin yok",
                      "tessarim-cli: cannot open '/nonexistent/x.body': No such file or directory"},
        TLanguageCase{"OutOfRange", {"generate", "cube", "--dim", "11", "-o", "OUT"}, 2,
                      "tessarim-cli: --dim, 0 ile 10 arasında olmalıdır (11 verildi)",
                      "tessarim-cli: --dim must be 0 to 10 (got 11)"},
        TLanguageCase{"NotANumber", {"section", "SQUARE", "--dim", "1", "--position", "1,x", "-o", "OUT"}, 2,
                      "tessarim-cli: --position: 'x' bir sayı değil", "tessarim-cli: --position: 'x' is not a number"},
        TLanguageCase{"FixedDimensions", {"generate", "24-cell", "--dim", "3", "-o", "OUT"}, 2,
                      "tessarim-cli: --dim: 24-hücre 4 boyutludur (3 verildi)",
                      "tessarim-cli: --dim: the 24-cell has 4 dimensions (got 3)"},
        TLanguageCase{"Refusal", {"revolve", "SQUARE", "--axis", "2", "--detail", "8", "--ratio", "1", "-o", "OUT"}, 1,
                      "tessarim-cli: Dönderleştirme ekseni cismin içinde olmalıdır: b2, b0 ile b1 arasında değil.",
                      "tessarim-cli: The axis of a revolution must lie in the body: b2 is not one of b0 to b1."},
        TLanguageCase{"CheckMessage", {"check", "THREE_ENDED"}, 1, "çizgi hatası!", "line error!"}),
    [](const auto& info) { return std::string(info.param.Name); });
