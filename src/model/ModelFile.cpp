/*
 * Turns a body into a triangle mesh and then into STL or OBJ text, either returned as a string or
 * written to a file. ModelMesh picks the form and MeshText serializes it. SaveModelFile builds the
 * whole text before opening the atomic file, so a refused body leaves the file as it was.
 */
#include "model/ModelFile.h"

#include "model/AtomicFile.h"
#include "model/EdgeLines.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/ObjWriter.h"
#include "model/StlWriter.h"
#include "model/SurfaceMesh.h"
#include "model/TubeMesh.h"

namespace {

const char* FormatName(TFileFormat format) { return format == TFileFormat::Stl ? "STL" : "OBJ"; }

std::string MeshText(const TTriangleMesh& mesh, TFileFormat format) {
  return format == TFileFormat::Stl ? StlText(mesh) : ObjText(mesh);
}

}  // namespace

TTriangleMesh ModelMesh(TObj& body, TFileFormat format, double tubeRadius, const TMessage& target) {
  // A positive radius takes precedence, so even a three-dimensional body with faces is written as
  // tubes.
  if (tubeRadius > 0) return TubeMesh(EdgeLines(body), tubeRadius);
  if (body.GetDim() == 3 && !body.Lists[2].empty()) return SurfaceMesh(body, target, FormatName(format));
  if (format == TFileFormat::Stl) throw TFileError(Msg::CannotSaveAsModel(target, FormatName(format), Msg::ModelNoSurface()));
  // Only OBJ reaches here: the edge lines are returned as the mesh unchanged.
  return EdgeLines(body);
}

std::string SaveModelToText(TObj& body, TFileFormat format, double tubeRadius) {
  return MeshText(ModelMesh(body, format, tubeRadius, TMessageId::TargetBody), format);
}

void SaveModelFile(TObj& body, const std::string& fileName, TFileFormat format, double tubeRadius) {
  // Everything is built before the file is touched.
  const std::string text = MeshText(ModelMesh(body, format, tubeRadius, Msg::TargetFile(fileName)), format);
  TAtomicFile file(fileName);
  file.Write(text);
  file.Commit();
}
