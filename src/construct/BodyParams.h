#pragma once

#include <string>

// The kinds of body that the generators build, in the order of the new-body
// dialog's list (construct/Generators.h has their table).
enum class TBodyKind {
  Cube, Sphere, Cylinder, Cone, Simplex, Point, Toroid,
  // The regular polytopes of construct/Polytopes.h.
  Orthoplex, Cell24, Cell120, Cell600,
  // The uniform polytope of a Coxeter–Dynkin diagram (construct/Wythoff.h).
  Wythoff,
};

// What the new-body dialog and `tessarim-cli generate` produce: the parameters
// of one generator call.
struct TBodyParams {
  TBodyKind Kind = TBodyKind::Cube;  // A value outside the kinds' table generates nothing.
  int Dimensions = 3;                // 0 .. 10
  int Size = 100;                    // 10 .. 500, steps of 10
  int Detail = 16;                   // 4 .. 256, steps of 4
  std::string Diagram = {};          // The uniform polytope's diagram; only it
                                     // sets that kind's dimensions.
};
