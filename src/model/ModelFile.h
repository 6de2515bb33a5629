#pragma once

#include <string>

#include "model/Body.h"
#include "model/FileFormats.h"
#include "model/Messages.h"
#include "model/TriangleMesh.h"

// 3-D model files, written only: STL (binary) and Wavefront OBJ.
//
// What a body becomes:
// - with tubeRadius > 0, its wireframe (EdgeLines) as tubes and balls of that
//   radius (TubeMesh): a watertight model for printing, in either format;
// - otherwise a body of three dimensions with faces: its surface (SurfaceMesh),
//   triangles wound outward in the body's coordinates;
// - otherwise, in OBJ only, its wireframe as line elements (a larger body as
//   it is now seen, reduced to three coordinates by the perspective drop).
// target names the body or the file in messages.
//
// Requires format Stl or Obj and tubeRadius >= 0 and finite. Throws TFileError
// (CannotSaveAsModel) for a body that the chosen form cannot hold: ModelNoSurface
// for STL without a surface or tubes, and the faults that SurfaceMesh names.
TTriangleMesh ModelMesh(TObj& body, TFileFormat format, double tubeRadius, const TMessage& target);

// The bytes of the model file of the body. Throws as ModelMesh, naming the body.
std::string SaveModelToText(TObj& body, TFileFormat format, double tubeRadius = 0);

// Writes the model file; the file is replaced only when everything has been
// written, and a body that cannot be written is refused before the file is
// touched. Throws TFileError naming the file.
void SaveModelFile(TObj& body, const std::string& fileName, TFileFormat format, double tubeRadius = 0);
