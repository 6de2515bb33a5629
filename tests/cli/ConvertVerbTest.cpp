/*
 * Exercises the convert verb and the format handling that other verbs share. A format follows the
 * file extension, whatever its letter case, unless --from or --to names it, and "-" streams
 * default to the body format. Expected OFF bytes come from the core's own reader and writer
 * through OffAsWritten, so the tool's output is held to the library's. Failure tables compare the
 * exact one-line message and status 2, and confirm that an existing output file keeps its old
 * bytes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "model/Body.h"
#include "model/OffFile.h"
#include "support/Fixtures.h"
#include "support/MeshReader.h"
#include "support/TempFiles.h"

namespace {

// Read once during static initialisation; it serves as both input and expected output of the
// body-format stream cases, so a body read and written back must reproduce it byte for byte.
const std::string SquareFileBytes = ReadFileBytes(DataFile("square.body"));
// The OFF text expected for square.body: the "2OFF" header, 4 vertices and 1 face, the four
// corners, then one face listing its 4 vertex indices.
const std::string SquareOff = "2OFF\n4 1\n\n0 0\n100 0\n100 100\n0 100\n\n4 0 1 2 3\n";

// What the core writes for an OFF file read by the core.
std::string OffAsWritten(const std::string& file) {
  // Reading with the core loader and writing with the core saver makes the expected text
  // independent of how the data file itself is spaced or commented.
  TObj body;
  LoadOffFile(body, file);
  return SaveOffToText(body);
}

TEST(ConvertVerb, FollowsTheExtensionsBothWays) {
  TTempDir dir;
  // OFF -> body -> OFF keeps every element; the upper-case extension counts.
  const TCliResult toBody = RunCli({"convert", DataFile("tesseract.off"), "-o", dir.File("t.body")});
  ASSERT_EQ(toBody.Status, 0) << toBody.Err;
  // A successful conversion prints nothing on either stream.
  EXPECT_EQ(toBody.Out + toBody.Err, "");
  // The info verb confirms that the tesseract's 16 32 24 8 1 counts survived the OFF-to-body step.
  EXPECT_EQ(RunCli({"info", dir.File("t.body")}).Out, "dimension: 4\ncounts: 16 32 24 8 1\n");
  ASSERT_EQ(RunCli({"convert", dir.File("t.body"), "-o", dir.File("T.OFF")}).Status, 0);
  // The upper-case ".OFF" still selects OFF, and the bytes equal the core's own OFF text for the
  // tesseract.
  EXPECT_EQ(ReadFileBytes(dir.File("T.OFF")), OffAsWritten(DataFile("tesseract.off")));

  // Body -> OFF of the worked example.
  ASSERT_EQ(RunCli({"convert", DataFile("square.body"), "-o", dir.File("square.off")}).Status, 0);
  EXPECT_EQ(ReadFileBytes(dir.File("square.off")), SquareOff);
}

// One stream row: arguments after "convert", the bytes fed to standard input, and the exact
// standard output expected.
struct TStreamCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Input;
  std::string Output;
};

void PrintTo(const TStreamCase& c, std::ostream* out) { *out << c.Name; }

class ConvertStreams : public testing::TestWithParam<TStreamCase> {};

// Rows put options before and after the input, so the table also shows that option order does not
// matter.
TEST_P(ConvertStreams, NameTheirFormatsOrAreBodyFiles) {
  std::vector<std::string> args{"convert"};
  args.insert(args.end(), GetParam().Args.begin(), GetParam().Args.end());
  const TCliResult run = RunCli(args, GetParam().Input);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, GetParam().Output);
}

// BodyByDefault shows that streams with no --from or --to are read and written as body files.
// FileToStandardOutput names a file, so its standard input is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertStreams,
    testing::Values(TStreamCase{"BodyToOff", {"-", "-o", "-", "--to", "off"}, SquareFileBytes, SquareOff},
                    TStreamCase{"OffToBody", {"-", "--from", "off", "-o", "-"}, SquareOff, SquareFileBytes},
                    TStreamCase{"OffToOff", {"--from", "off", "--to", "off", "-", "-o", "-"}, SquareOff, SquareOff},
                    TStreamCase{"BodyByDefault", {"-", "-o", "-"}, SquareFileBytes, SquareFileBytes},
                    TStreamCase{"FileToStandardOutput", {DataFile("square.body"), "-o", "-", "--to", "off"}, "", SquareOff}),
    [](const auto& info) { return info.param.Name; });

TEST(ConvertVerb, ANamedFormatOverridesTheExtension) {
  TTempDir dir;
  // An OFF file under another name, written as OFF under a body file's name.
  WriteFileBytes(dir.File("square.txt"), SquareOff);
  // --from off reads a ".txt" file as OFF, and --to off writes OFF under a ".body" name.
  const TCliResult run = RunCli({"convert", dir.File("square.txt"), "--from", "off", "-o", dir.File("out.body"), "--to", "off"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir.File("out.body")), SquareOff);
}

TEST(ConvertVerb, FailuresPrintOneLineAndLeaveTheOutputAlone) {
  TTempDir dir;
  const std::string out = dir.File("out.off");
  // Pre-filled with "old" so each case can show that a failed run leaves an existing output
  // untouched.
  WriteFileBytes(out, "old");
  // The header claims 16 vertices, but only one coordinate line follows.
  WriteFileBytes(dir.File("bad.off"), "4OFF\n16 24 32 8\n0 0 0 0\n");
  // A generated cone saved in the body format; the last case expects it to have 2 elements of the
  // body's dimension.
  WriteFileBytes(dir.File("cone.body"), RunCli({"generate", "cone", "--detail", "4", "-o", "-"}).Out);
  struct {
    std::vector<std::string> Args;
    int Status;
    std::string Err;
  } const cases[] = {
      {{"convert", DataFile("square.body"), "-o", out, "--to", "ply"}, 2, "tessarim-cli: --to: 'ply' is not a format (body, off, stl or obj)\n"},
      {{"convert", DataFile("square.body"), "-o", out, "--from", "OFF"}, 2, "tessarim-cli: --from: 'OFF' is not a format (body, off, stl or obj)\n"},
      {{"convert", DataFile("square.body"), "-o", out, "--tubes", "2"}, 2, "tessarim-cli: --tubes goes only with an STL or OBJ output\n"},
      {{"convert", dir.File("bad.off"), "-o", out}, 2,
       "tessarim-cli: '" + dir.File("bad.off") + "', line 2: the vertex count 16 is larger than the rest of the file can hold\n"},
      // An OFF file read as a body file.
      {{"convert", dir.File("bad.off"), "--from", "body", "-o", out}, 2,
       "tessarim-cli: '" + dir.File("bad.off") + "', line 1: invalid numeric input '4OFF' (an integer was expected)\n"},
      // The cone is two solids, which an OFF file cannot hold.
      {{"convert", dir.File("cone.body"), "-o", out}, 2,
       "tessarim-cli: cannot save '" + out +
           "' as OFF: element 2 of dimension 3: an OFF file holds one element of the body's dimension, and this body has 2\n"},
  };
  // Every case must match the status and the whole standard error, print nothing on standard
  // output, and leave the "old" bytes in place.
  for (const auto& c : cases) {
    const TCliResult run = RunCli(c.Args);
    EXPECT_EQ(run.Status, c.Status) << c.Err;
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(ReadFileBytes(out), "old");
  }
}

// A 3-dimensional section of the tesseract is a cube, whose 6 square faces become 12 triangles in
// both STL and OBJ. The STL mesh must also be closed and have a positive signed volume.
TEST(ConvertVerb, WritesThreeDimensionalModels) {
  TTempDir dir;
  // A 3-dimensional section as a closed surface, in both formats.
  ASSERT_EQ(RunCli({"section", DataFile("tesseract.off"), "--dim", "3", "-o", dir.File("cube.body")}).Status, 0);
  ASSERT_EQ(RunCli({"convert", dir.File("cube.body"), "-o", dir.File("cube.STL")}).Status, 0);
  const TReadModel stl = ReadStl(ReadFileBytes(dir.File("cube.STL")));
  ASSERT_TRUE(stl.Valid);
  EXPECT_EQ(stl.Mesh.TriangleCount(), 12u);
  EXPECT_EQ(ClosedSurfaceFault(stl.Mesh), std::nullopt);
  EXPECT_GT(SignedVolume(stl.Mesh), 0);
  const TCliResult objOut = RunCli({"convert", dir.File("cube.body"), "-o", "-", "--to", "obj"});
  ASSERT_EQ(objOut.Status, 0) << objOut.Err;
  EXPECT_EQ(ReadObj(objOut.Out).Mesh.TriangleCount(), 12u);

  // The tesseract: its projected edges as lines, or tubes that make a watertight model.
  ASSERT_EQ(RunCli({"convert", DataFile("tesseract.off"), "-o", dir.File("t.obj")}).Status, 0);
  const TReadModel lines = ReadObj(ReadFileBytes(dir.File("t.obj")));
  EXPECT_EQ(lines.Mesh.PointCount(), 16u);
  EXPECT_EQ(lines.Mesh.LineCount(), 32u);
  const TCliResult tubes = RunCli({"convert", DataFile("tesseract.off"), "-o", dir.File("t2.obj"), "--tubes", "0.1"});
  ASSERT_EQ(tubes.Status, 0) << tubes.Err;
  const TReadModel tubeModel = ReadObj(ReadFileBytes(dir.File("t2.obj")));
  EXPECT_GT(tubeModel.Mesh.TriangleCount(), 0u);
  EXPECT_EQ(ClosedSurfaceFault(tubeModel.Mesh), std::nullopt);
}

// STL and OBJ are refused when the body has no 3-dimensional surface, when they are used as input,
// and when the tube radius is 0. Each refusal gives status 2 and leaves the old bytes.
TEST(ConvertVerb, RefusedModelsLeaveTheOutputAlone) {
  TTempDir dir;
  const std::string out = dir.File("out.stl");
  WriteFileBytes(out, "old");
  struct {
    std::vector<std::string> Args;
    std::string Err;
  } const cases[] = {
      {{"convert", DataFile("tesseract.off"), "-o", out},
       "tessarim-cli: cannot save '" + out +
           "' as STL: an STL file holds only the surface of a 3-dimensional body with faces; this body's wireframe "
           "can be saved as OBJ\n"},
      {{"convert", out, "-o", dir.File("back.body")},
       "tessarim-cli: '" + out + "': STL and OBJ files are only written, they cannot be read\n"},
      {{"convert", DataFile("tesseract.off"), "-o", out, "--tubes", "0"},
       "tessarim-cli: --tubes: the radius must be a positive number, not '0'\n"},
  };
  for (const auto& c : cases) {
    const TCliResult run = RunCli(c.Args);
    EXPECT_EQ(run.Status, 2) << c.Err;
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(ReadFileBytes(out), "old");
  }
}

// Checks that other verbs follow the same extension rule: ".Off" in mixed case writes OFF. A
// 3-dimensional body's OFF header has no number before "OFF", followed by 8 vertices, 6 faces and
// 12 edges.
TEST(BodyVerbs, ReadAndWriteOffByExtension) {
  TTempDir dir;
  // The section of the tesseract through its centre, as OFF: a cube.
  const TCliResult cut = RunCli({"section", DataFile("tesseract.off"), "--dim", "3", "-o", dir.File("cube.Off")});
  ASSERT_EQ(cut.Status, 0) << cut.Err;
  EXPECT_EQ(ReadFileBytes(dir.File("cube.Off")).substr(0, 11), "OFF\n8 6 12\n");
  EXPECT_EQ(RunCli({"check", dir.File("cube.Off")}).Status, 0);
  EXPECT_EQ(RunCli({"info", dir.File("cube.Off")}).Out, "dimension: 3\ncounts: 8 12 6 1\n");
  // A prism over the 16-cell, through a pipe of body files.
  const TCliResult prism = RunCli({"prism", DataFile("hexadecachoron.off"), "--depth", "2", "-o", "-"});
  ASSERT_EQ(prism.Status, 0) << prism.Err;
  EXPECT_EQ(RunCli({"info", "-"}, prism.Out).Out, "dimension: 5\ncounts: 16 56 88 64 18 1\n");
  // A generated body written as OFF reads back with the same counts.
  ASSERT_EQ(RunCli({"generate", "simplex", "--dim", "6", "-o", dir.File("simplex.off")}).Status, 0);
  EXPECT_EQ(RunCli({"info", dir.File("simplex.off")}).Out, "dimension: 6\ncounts: 7 21 35 35 21 7 1\n");
}

}  // namespace
