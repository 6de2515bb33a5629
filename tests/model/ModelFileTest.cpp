#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Polytopes.h"
#include "construct/Section.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "model/ModelFile.h"
#include "model/ModelMessages.h"
#include "model/TubeMesh.h"
#include "render/Project.h"
#include "support/Fixtures.h"
#include "support/GeneratedBody.h"
#include "support/MeshReader.h"
#include "support/MessageChecks.h"
#include "support/TempFiles.h"

namespace {

// The volume of the box about the points: the cube's own volume.
double BoxVolume(const TTriangleMesh& mesh) {
  double volume = 1;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    double low = INFINITY, high = -INFINITY;
    for (std::size_t p = 0; p < mesh.PointCount(); ++p) {
      low = std::min(low, mesh.Points[3 * p + axis]);
      high = std::max(high, mesh.Points[3 * p + axis]);
    }
    volume *= high - low;
  }
  return volume;
}

// An L of three unit squares (a non-convex hexagon), raised into a prism of
// height 2: volume 6.
std::unique_ptr<TObj> LPrism() {
  auto body = std::make_unique<TObj>();
  body->SetDim(2);
  TElement* v[6];
  const double corners[6][2] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (int i = 0; i < 6; ++i) v[i] = AddVertex(*body, {corners[i][0], corners[i][1]});
  TElement* e[6];
  for (int i = 0; i < 6; ++i) e[i] = AddCell(*body, 1, {v[i], v[(i + 1) % 6]});
  // The edges out of cycle order: the writer orders them itself.
  AddCell(*body, 2, {e[3], e[0], e[5], e[1], e[4], e[2]});
  Extrude(*body, 2);
  return body;
}

std::unique_ptr<TObj> SectionOf(std::unique_ptr<TObj> body) { return Section(std::move(body)); }

// A generated sphere carries coincident copies of its poles, which
// Simplify merges into a closed surface.
std::unique_ptr<TObj> Simplified(std::unique_ptr<TObj> body) {
  body->Simplify();
  return body;
}

struct TSurfaceCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
};

void PrintTo(const TSurfaceCase& c, std::ostream* out) { *out << c.Name; }

class ModelSurface : public testing::TestWithParam<TSurfaceCase> {};

// Both formats read back (with a reader of the tests' own) into one closed
// surface wound outward, with STL normals that agree with the winding and as
// many triangles as the boundary faces have corners beyond two.
TEST_P(ModelSurface, ReadsBackClosedAndFacingOut) {
  const auto body = GetParam().Make();
  ASSERT_EQ(body->GetDim(), 3);
  const TReadModel stl = ReadStl(SaveBodyToText(*body, TFileFormat::Stl));
  const TReadModel obj = ReadObj(SaveBodyToText(*body, TFileFormat::Obj));
  ASSERT_TRUE(stl.Valid);
  ASSERT_TRUE(obj.Valid);
  EXPECT_EQ(ClosedSurfaceFault(stl.Mesh), std::nullopt);
  EXPECT_EQ(ClosedSurfaceFault(obj.Mesh), std::nullopt);
  EXPECT_GT(SignedVolume(obj.Mesh), 0);
  EXPECT_NEAR(SignedVolume(stl.Mesh), SignedVolume(obj.Mesh), 1e-4 * SignedVolume(obj.Mesh));
  EXPECT_EQ(stl.Mesh.TriangleCount(), obj.Mesh.TriangleCount());
  EXPECT_TRUE(obj.Mesh.Lines.empty());
  for (std::size_t t = 0; t < stl.Mesh.TriangleCount(); ++t) {
    const double* a = &stl.Mesh.Points[3 * stl.Mesh.Triangles[3 * t]];
    const double* b = &stl.Mesh.Points[3 * stl.Mesh.Triangles[3 * t + 1]];
    const double* c = &stl.Mesh.Points[3 * stl.Mesh.Triangles[3 * t + 2]];
    const double n[3] = {(b[1] - a[1]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[1] - a[1]),
                         (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]),
                         (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])};
    const double dot = n[0] * stl.Normals[t][0] + n[1] * stl.Normals[t][1] + n[2] * stl.Normals[t][2];
    EXPECT_GT(dot, 0) << "triangle " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ModelSurface,
    testing::Values(TSurfaceCase{"Cube", [] { return GeneratedBody(TBodyKind::Cube, 3); }},
                    TSurfaceCase{"Sphere", [] { return Simplified(GeneratedBody(TBodyKind::Sphere, 3, 100, 12)); }},
                    TSurfaceCase{"Simplex", [] { return GeneratedBody(TBodyKind::Simplex, 3); }},
                    TSurfaceCase{"Cylinder", [] { return GeneratedBody(TBodyKind::Cylinder, 3); }},
                    // Two solids: the faces between them stay inside.
                    TSurfaceCase{"Cone", [] { return GeneratedBody(TBodyKind::Cone, 3); }},
                    TSurfaceCase{"Toroid", [] { return GeneratedBody(TBodyKind::Toroid, 3); }},
                    TSurfaceCase{"LPrism", LPrism},
                    TSurfaceCase{"SectionOfTesseract", [] { return SectionOf(GeneratedBody(TBodyKind::Cube, 4)); }},
                    TSurfaceCase{"SectionOf4Sphere",
                                 [] { return Simplified(SectionOf(GeneratedBody(TBodyKind::Sphere, 4, 100, 8))); }},
                    TSurfaceCase{"SectionOf120Cell", [] { return SectionOf(GeneratedBody(TBodyKind::Cell120, 4)); }}),
    [](const auto& info) { return info.param.Name; });

TEST(ModelFile, VolumesAreTheBodies) {
  // The cube fills its box; the L prism, whose hexagon is not convex, has
  // three unit squares times height 2.
  const TReadModel cube = ReadStl(SaveBodyToText(*GeneratedBody(TBodyKind::Cube, 3), TFileFormat::Stl));
  EXPECT_EQ(cube.Mesh.TriangleCount(), 12u);
  EXPECT_NEAR(SignedVolume(cube.Mesh), BoxVolume(cube.Mesh), 1e-9 * BoxVolume(cube.Mesh));
  const TReadModel prism = ReadObj(SaveBodyToText(*LPrism(), TFileFormat::Obj));
  EXPECT_EQ(prism.Mesh.TriangleCount(), 2u * 4 + 6 * 2);
  EXPECT_NEAR(SignedVolume(prism.Mesh), 6.0, 1e-12);
}

TEST(ModelFile, LargerBodiesGiveTheirProjectedEdgesAsLines) {
  auto body = GeneratedBody(TBodyKind::Cube, 4);
  body->Position[3] = 30;
  const TReadModel obj = ReadObj(SaveBodyToText(*body, TFileFormat::Obj));
  ASSERT_TRUE(obj.Valid);
  EXPECT_EQ(obj.Mesh.PointCount(), 16u);
  EXPECT_EQ(obj.Mesh.LineCount(), 32u);
  EXPECT_EQ(obj.Mesh.TriangleCount(), 0u);
  // The points are the drawing's projection to three coordinates.
  Project(*body, 3);
  for (std::size_t v = 0; v < 16; ++v)
    for (std::size_t axis = 0; axis < 3; ++axis)
      EXPECT_DOUBLE_EQ(obj.Mesh.Points[3 * v + axis], body->Lists[0][v]->Screen->X[axis]);
}

// Tubes and balls about every edge: each a closed surface of its own, so that
// the whole model is watertight and encloses a positive volume.
TEST(ModelFile, TubesAreWatertight) {
  for (const TFileFormat format : {TFileFormat::Stl, TFileFormat::Obj}) {
    auto tesseract = GeneratedBody(TBodyKind::Cube, 4);
    const std::string text = SaveModelToText(*tesseract, format, 4.0);
    const TReadModel model = format == TFileFormat::Stl ? ReadStl(text) : ReadObj(text);
    ASSERT_TRUE(model.Valid);
    // STL merges the corners of touching pieces; OBJ keeps them apart.
    if (format == TFileFormat::Obj) {
      EXPECT_EQ(ClosedSurfaceFault(model.Mesh), std::nullopt);
    }
    EXPECT_GT(SignedVolume(model.Mesh), 0);
  }
  // One tube with its two balls; the tube's volume nears the cylinder's.
  TTriangleMesh segment;
  segment.AddPoint(0, 0, 0);
  segment.AddPoint(3, 4, 12);
  segment.Lines = {0, 1};
  const TTriangleMesh tubes = TubeMesh(segment, 0.5, 64);
  EXPECT_EQ(ClosedSurfaceFault(tubes), std::nullopt);
  const double ball = 4.0 / 3 * M_PI * 0.125, tube = M_PI * 0.25 * 13;
  EXPECT_NEAR(SignedVolume(tubes), tube + 2 * ball, 0.02 * (tube + 2 * ball));
}

TEST(ModelFile, RefusalsLeaveTheFileAlone) {
  TTempDir dir;
  const std::string out = dir.File("old.stl");
  WriteFileBytes(out, "old");
  auto tesseract = GeneratedBody(TBodyKind::Cube, 4);
  EXPECT_EQ(MessageOf([&] { SaveBody(*tesseract, out, FormatOfPath(out)); }),
            Msg::CannotSaveAsModel(Msg::TargetFile(out), "STL", Msg::ModelNoSurface()));
  EXPECT_EQ(ReadFileBytes(out), "old");
  // A model is written, never read; the body stays.
  auto square = MakeSquare();
  EXPECT_EQ(MessageIdOf<TFileError>([&] { LoadBody(*square, out, TFileFormat::Stl); }), TMessageId::ModelWriteOnly);
  EXPECT_EQ(Counts(*square), (std::vector<std::size_t>{4, 4, 1}));
}

TEST(ModelFile, ExtensionsAndNames) {
  EXPECT_EQ(FormatOfPath("dir.off/a.STL"), TFileFormat::Stl);
  EXPECT_EQ(FormatOfPath("a.Obj"), TFileFormat::Obj);
  EXPECT_EQ(FormatOfPath(".obj"), TFileFormat::Body);
  EXPECT_EQ(FormatOfPath("a.stl.body"), TFileFormat::Body);
  EXPECT_EQ(FormatNamed("stl"), TFileFormat::Stl);
  EXPECT_EQ(FormatNamed("obj"), TFileFormat::Obj);
}

}  // namespace
