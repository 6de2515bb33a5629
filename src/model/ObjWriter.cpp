/*
 * Builds the OBJ text of a mesh in one string: points first, then triangles and lines from their
 * flat index arrays, each index written 1-based.
 */
#include "model/ObjWriter.h"

#include <charconv>

namespace {

void PutReal(std::string& out, double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void PutIndex(std::string& out, uint32_t index) {
  char buffer[16];
  // Widening before adding 1 keeps the largest 32-bit index from wrapping to 0.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, uint64_t{index} + 1);
  out.append(buffer, result.ptr);
}

void PutElements(std::string& out, char tag, const std::vector<uint32_t>& indices, std::size_t size) {
  // Indices come in groups of size; a trailing group that is not full is left out, and an empty
  // list writes nothing.
  for (std::size_t i = 0; i + size <= indices.size(); i += size) {
    out.push_back(tag);
    for (std::size_t j = 0; j < size; ++j) {
      out.push_back(' ');
      PutIndex(out, indices[i + j]);
    }
    out.push_back('\n');
  }
}

}  // namespace

std::string ObjText(const TTriangleMesh& mesh) {
  std::string out = "# Tessarim\n";
  for (std::size_t p = 0; p < mesh.PointCount(); ++p) {
    out += 'v';
    for (std::size_t axis = 0; axis < 3; ++axis) {
      out += ' ';
      // Points holds three reals per point, so point p takes entries 3p to 3p+2.
      PutReal(out, mesh.Points[3 * p + axis]);
    }
    out += '\n';
  }
  PutElements(out, 'f', mesh.Triangles, 3);
  PutElements(out, 'l', mesh.Lines, 2);
  return out;
}
