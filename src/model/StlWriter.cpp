/*
 * Builds the binary STL bytes of a mesh in a string: an 80-byte header padded with spaces, a
 * 32-bit triangle count, then per triangle 50 bytes for a normal, three corners and two zero
 * bytes. The helpers write each 32-bit field low byte first.
 */
#include "model/StlWriter.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Shifting out the low byte first makes the output little-endian whatever the host byte order.
void PutUint32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutFloat(std::string& out, double value) {
  // The value is narrowed to float first, and the float's raw bits are written.
  PutUint32(out, std::bit_cast<uint32_t>(static_cast<float>(value)));
}

}  // namespace

std::string StlText(const TTriangleMesh& mesh) {
  const std::size_t count = mesh.TriangleCount();
  std::string out;
  // 84 bytes of header and count, plus 50 per triangle: twelve 4-byte floats and 2 attribute
  // bytes.
  out.reserve(84 + 50 * count);
  std::string header = "Tessarim";
  header.resize(80, ' ');
  out += header;
  PutUint32(out, static_cast<uint32_t>(count));
  for (std::size_t t = 0; t < count; ++t) {
    std::array<std::array<double, 3>, 3> corner;
    // Triangles holds point numbers; the coordinates of point p are Points[3p] to Points[3p + 2].
    for (std::size_t c = 0; c < 3; ++c)
      for (std::size_t axis = 0; axis < 3; ++axis) corner[c][axis] = mesh.Points[3 * mesh.Triangles[3 * t + c] + axis];
    const std::array<double, 3> u{corner[1][0] - corner[0][0], corner[1][1] - corner[0][1], corner[1][2] - corner[0][2]};
    const std::array<double, 3> v{corner[2][0] - corner[0][0], corner[2][1] - corner[0][1], corner[2][2] - corner[0][2]};
    // The cross product u × v follows the corner order. For example, corners (0,0,0), (1,0,0),
    // (0,1,0) give (0,0,1).
    std::array<double, 3> normal{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // A triangle without area has length 0 and gets a zero normal, avoiding a division by zero.
    for (double& n : normal) n = length > 0 ? n / length : 0.0;
    for (double n : normal) PutFloat(out, n);
    for (const auto& c : corner)
      for (double x : c) PutFloat(out, x);
    out.append(2, '\0');
  }
  return out;
}
