/*
 * Runs the check verb on fixture files in a chosen language. It expects nothing on standard
 * output, the given exit status, and on standard error either the exact text or a single line of
 * any text.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/Fixtures.h"

namespace {

struct TCheckRun {
  const char* Name;
  const char* File;
  int Status;
  const char* Err;  // nullptr: any one line.
  TCliLanguage Language = TCliLanguage::English;
};

void PrintTo(const TCheckRun& run, std::ostream* out) { *out << run.Name; }

class CheckVerb : public ::testing::TestWithParam<TCheckRun> {};

TEST_P(CheckVerb, ExitsWithTheCheckResult) {
  const TCheckRun& c = GetParam();
  const TCliResult run = RunCli({"check", DataFile(c.File)}, "", c.Language);
  EXPECT_EQ(run.Status, c.Status);
  EXPECT_EQ(run.Out, "");
  // Without an expected text, the first line end must be the last character.
  if (c.Err)
    EXPECT_EQ(run.Err, c.Err);
  else
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
}

// Turkish and the C locale both give the Turkish message. A consistent file exits 0 silently and a
// missing file exits 2.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckVerb,
    ::testing::Values(TCheckRun{"ConsistentIsSilent", "square.body", 0, ""},
                      TCheckRun{"FirstFaultInTurkish", "check-three-ended-edge.body", 1, "çizgi hatası!\n",
                                TCliLanguage::Turkish},
                      TCheckRun{"FirstFaultInTheCLocale", "check-three-ended-edge.body", 1, "çizgi hatası!\n",
                                TCliLanguage::CLocale},
                      TCheckRun{"FirstFaultInEnglish", "check-three-ended-edge.body", 1, "line error!\n"},
                      TCheckRun{"MissingFile", "no-such.body", 2, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
