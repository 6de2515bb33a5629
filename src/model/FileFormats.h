#pragma once

#include <optional>
#include <string>
#include <string_view>

class TObj;

// The file formats a body is read from and written to, so that the desktop
// program and the command line open and save any of them with one call.
enum class TFileFormat {
  Body,  // The program's own body file (model/BodyFile.cpp).
  Off,   // The OFF family of polytope files (model/OffFile.h).
  Stl,   // Binary STL, a 3-D model: written only (model/ModelFile.h).
  Obj,   // Wavefront OBJ, a 3-D model: written only (model/ModelFile.h).
};

// Whether the format is a 3-D model, which is written and never read.
inline bool IsModelFormat(TFileFormat format) { return format == TFileFormat::Stl || format == TFileFormat::Obj; }

// The format of a file by its name: OFF, STL or OBJ when the extension is
// ".off", ".stl" or ".obj" in any case, the body file otherwise (the body file
// imposes no extension).
TFileFormat FormatOfPath(std::string_view path);

// The format named "body", "off", "stl" or "obj" (as a command line spells
// it); nothing for any other name.
std::optional<TFileFormat> FormatNamed(std::string_view name);

// Replaces the body's elements and dimension by those of the file, read in
// the given format; Position and the View entries stay. Throws TFileError; on
// failure the body is unchanged. A model format is refused (ModelWriteOnly).
void LoadBody(TObj& body, const std::string& path, TFileFormat format);

// The same on text already in memory; sourceName names it in messages.
void LoadBodyFromText(TObj& body, std::string_view text, const std::string& sourceName, TFileFormat format);

// Writes the body in the given format; the file is replaced only when the
// whole body has been written, and a body the format cannot hold is refused
// before the file is touched. Sets Number on the elements. Throws TFileError.
// A model format writes the body's model without tubes (SaveModelFile).
void SaveBody(TObj& body, const std::string& path, TFileFormat format);

// The text that SaveBody writes. Throws TFileError.
std::string SaveBodyToText(TObj& body, TFileFormat format);
