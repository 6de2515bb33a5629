/*
 * Tests `generate wythoff`. A diagram gives a body whose counts `info` reports, whose vertices all
 * lie at --size from the origin, and which `check` accepts. Equal diagrams give identical files.
 * Refused diagrams and misplaced options fail with a single line of error and no file. A generated
 * body renders with a section.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "model/Body.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

// `generate wythoff --diagram D`: the uniform polytope of a diagram.

TEST(WythoffVerb, GeneratesTheDiagramsPolytopeForInfo) {
  TTempDir dir;
  const std::string out = dir.File("runcinated.body");
  // Written to a file so that `info`, loading and `check` can each read it.
  const TCliResult run = RunCli({"generate", "wythoff", "--diagram", "x5o3o3x", "--size", "50", "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const TCliResult info = RunCli({"info", out});
  // `info` prints the dimension, then the counts per rank from the vertices up to the body itself.
  EXPECT_EQ(info.Out, "dimension: 4\ncounts: 2400 7200 7440 2640 1\n");
  TObj body;
  body.LoadFromFile(out);
  // Every vertex lies at distance 50, the --size, from the origin, to within 1e-9.
  for (const TElement* v : body.Lists[0]) {
    double r = 0;
    for (int i = 0; i < 4; ++i) r += v->Coords->X[i] * v->Coords->X[i];
    ASSERT_NEAR(std::sqrt(r), 50, 1e-9);
  }
  EXPECT_EQ(RunCli({"check", out}).Status, 0);
}

// The same diagram gives the same file byte for byte; --dim may name the
// diagram's own number of dimensions.
TEST(WythoffVerb, SameDiagramSameFile) {
  TTempDir dir;
  ASSERT_EQ(RunCli({"generate", "wythoff", "--diagram", "x3o3o *b3o", "-o", dir.File("a.body")}).Status, 0);
  // The second run adds --dim 4 and spaces around the diagram, and neither may change a single
  // byte.
  ASSERT_EQ(RunCli({"generate", "wythoff", "--dim", "4", "--diagram", " x3o3o *b3o ", "-o", dir.File("b.body")}).Status, 0);
  EXPECT_EQ(ReadFileBytes(dir.File("a.body")), ReadFileBytes(dir.File("b.body")));
}

// Status 1 marks a diagram that is refused and status 2 an option error. Mentions is a piece of
// text the one-line error must contain.
TEST(WythoffVerb, RefusesWhatTheNotationDoesNotSay) {
  const struct {
    std::vector<std::string> Args;
    int Status;
    const char* Mentions;
  } cases[] = {
      {{"--diagram", "x4o3o3s"}, 1, "character 7"},
      {{"--diagram", "x3o3o3o3o *c3o3o3o3o"}, 1, "infinite"},
      {{"--diagram", "o3o3o"}, 1, "no ringed node"},
      {{"--diagram", "x5/2o"}, 1, "Fractional"},
      {{"--diagram", "x3x3x3x3x3x3x *e3x"}, 1, "13,606,376,641 elements"},
      {{"--diagram", "x4o3o", "--size", "15"}, 2, "--size"},
      {{"--diagram", "x4o3o", "--dim", "4"}, 2, "--dim: the diagram x4o3o has 3 dimensions (4 given)"},
      {{}, 2, "needs --diagram"},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    std::vector<std::string> args{"generate", "wythoff", "-o", dir.File("never.body")};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCliResult run = RunCli(args);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_NE(run.Err.find(c.Mentions), std::string::npos) << run.Err;
    // Exactly one newline: the error is a single line.
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.body")));
  }
  TTempDir dir;
  // --diagram given with another kind is an argument error.
  const TCliResult cube = RunCli({"generate", "cube", "--diagram", "x4o3o", "-o", dir.File("never.body")});
  EXPECT_EQ(cube.Status, 2);
  EXPECT_NE(cube.Err.find("--diagram is only for the kind wythoff"), std::string::npos) << cube.Err;
}

// A section of a uniform polytope is drawn over it like any body's.
TEST(WythoffVerb, RendersWithASection) {
  TTempDir dir;
  ASSERT_EQ(RunCli({"generate", "wythoff", "--diagram", "x3x4o3o", "-o", dir.File("t.body")}).Status, 0);
  // --section 3 on this body must succeed and write the picture.
  const TCliResult run = RunCli({"render", dir.File("t.body"), "-o", dir.File("t.png"), "--section", "3"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(std::filesystem::exists(dir.File("t.png")));
}
