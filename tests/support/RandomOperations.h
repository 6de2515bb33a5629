#pragma once

// Random sequences of the core operations on generated and loaded bodies,
// shared by the seeded test (tests/construct/RandomOperationsTest.cpp) and the
// operations fuzzer (fuzz/fuzz_operations.cpp). The choices come from a
// chooser: a seeded generator in the test, the fuzzer's input in the fuzzer.
//
// A chooser has
//   int Int(int low, int high);           // low .. high, both included
//   double Real(double low, double high);
//   bool More();                          // whether another step may follow
//
// Refusals are fine. What is not (a fault, thrown as TOperationFault):
// - a construction (or Simplify) on a consistent body that leaves it
//   inconsistent or fails its own consistency condition;
// - an operation on a consistent body that leaves a boundary entry pointing
//   outside the body;
// - a section of a generated cube or simplex, however turned, scaled or
//   shifted, that fails the consistency check;
// - a section that differs from the reference cut (tests/support/
//   SectionReference.h) while no vertex lies near a cutting hyperplane;
// - a refusal that changes the body;
// - a product, join, free sum or dual that changes the body it is built from;
// - a saved body that does not load back to the same text.
// Crashes, hangs, leaks and sanitizer reports are caught by the tools around.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "construct/Budget.h"
#include "construct/Dual.h"
#include "construct/Extrude.h"
#include "construct/FreeSum.h"
#include "construct/Generators.h"
#include "construct/Join.h"
#include "construct/Product.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "construct/Section.h"
#include "geometry/Matrix.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"
#include "support/BodyIntegrity.h"
#include "support/SectionReference.h"
#include "support/SimplifyReference.h"

class TOperationFault : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

namespace random_operations {

using body_integrity::Consistent;
using body_integrity::StrayReference;

// Bodies stay small so that a sequence takes milliseconds: the memory budget
// is set to this many elements while a sequence runs, and a construction that
// would go beyond it is refused (which exercises the refusals too).
inline constexpr double ElementBudget = 2000;

// Hand-written bodies to start from besides the generated ones: the square of
// the file format's example, and a file with dangling references (an
// inconsistent body, which the operations must survive without a crash).
inline const char* const LoadedTexts[] = {
    "2\r\n\r\n1\r\n 1 2 3 4\r\n\r\n4\r\n 1 2\r\n 2 3\r\n 3 4\r\n 4 1\r\n\r\n4\r\n"
    " 0 0\r\n 100 0\r\n 100 100\r\n 0 100\r\n",
    "2\r\n\r\n2\r\n 1 2 3\r\n 4 1 9\r\n\r\n4\r\n 1 2\r\n 0 2\r\n 3 1\r\n 2 2\r\n\r\n3\r\n"
    " 0 0\r\n 50 -20\r\n 30 40\r\n",
};

// Everything a refusal must leave alone: the dimension, every element of
// every list in order, each one's boundary entries and coordinates.
inline std::vector<uint64_t> Fingerprint(const TObj& body) {
  std::vector<uint64_t> print{static_cast<uint64_t>(body.GetDim())};
  for (const TElementList& list : body.Lists) {
    print.push_back(list.size());
    for (const TElement* e : list) {
      print.push_back(reinterpret_cast<uintptr_t>(e));
      if (!e) continue;
      print.push_back(static_cast<uint64_t>(e->Dim));
      for (const TElement* b : e->Bounds) print.push_back(reinterpret_cast<uintptr_t>(b));
      if (e->Coords) {
        print.push_back(static_cast<uint64_t>(e->Coords->Count));
        for (int i = 0; i < e->Coords->Count && i < MaxDim; ++i) {
          uint64_t bits;
          std::memcpy(&bits, &e->Coords->X[i], sizeof bits);
          print.push_back(bits);
        }
      }
    }
  }
  return print;
}

inline void Draw(TObj& body) {
  // A 4-byte surface, with the body's edges thin and then bold over them.
  Project(body, 2);
  TPixelBuffer frame(40, 30, 32);
  const TFrameBody overlays[] = {body};
  RenderFrame(frame.Surface, body, overlays);
}

// Saves the body, loads the text into a fresh body, which must save to the
// same text, and returns it; nil when the body cannot be written.
inline std::unique_ptr<TObj> SaveAndLoad(TObj& body) {
  std::string text;
  try {
    text = body.SaveToText();
  } catch (const TFileError&) {
    return nullptr;  // A body with a missing boundary entry cannot be written.
  }
  auto loaded = std::make_unique<TObj>();
  try {
    loaded->LoadFromText(text, "saved");
  } catch (const TFileError& e) {
    // Coordinates that are not finite are written, but cannot be read back.
    if (text.find("Nan") != std::string::npos || text.find("Inf") != std::string::npos) return nullptr;
    throw TOperationFault(std::string("a saved body does not load: ") + e.what());
  }
  if (loaded->SaveToText() != text) throw TOperationFault("save, load, save gives other bytes");
  return loaded;
}

// Restores the machine's memory budget when a sequence ends, also by an
// exception.
struct TBudgetGuard {
  TBudgetGuard() { SetMemoryBudget(static_cast<std::uint64_t>(ElementBudget * BytesPerElement)); }
  ~TBudgetGuard() { SetMemoryBudget(0); }
  TBudgetGuard(const TBudgetGuard&) = delete;
  TBudgetGuard& operator=(const TBudgetGuard&) = delete;
};

}  // namespace random_operations

// Runs one sequence of at most maxSteps operations. note, when given, is
// called with one line per step (the step's operation, and how it ended), to
// show a failing sequence. Throws TOperationFault.
template <class TChooser>
void RunRandomOperations(TChooser& choose, int maxSteps,
                         const std::function<void(const std::string&)>& note = [](const std::string&) {}) {
  using namespace random_operations;
  TBudgetGuard budget;

  auto body = std::make_unique<TObj>();
  // Whether the body is a generated cube, simplex or uniform polytope that has only been moved
  // since: every section of such a convex body must pass the check.
  bool convex = false;
  const int kindCount = static_cast<int>(BodyKinds().size());
  const int start = choose.Int(0, kindCount + 1);
  if (start < kindCount) {
    const TBodyKindInfo& kind = BodyKinds()[static_cast<std::size_t>(start)];
    TBodyParams params;
    params.Kind = kind.Kind;
    params.Dimensions = choose.Int(0, 5);
    params.Size = 10 * choose.Int(1, 50);
    params.Detail = 4 * choose.Int(1, 3);
    if (params.Kind == TBodyKind::Wythoff) {
      static const char* const Diagrams[] = {"x4o3o3o", "x3x3o", "o5o3x", "x3o x4o", "x3o3o *b3o",
                                             "o3x4o3o", "x x",   "x",     "x6x",     "x3o3o3o3x"};
      params.Diagram = Diagrams[choose.Int(0, static_cast<int>(std::size(Diagrams)) - 1)];
    }
    note("generate " + std::string(kind.Name) + " dim " + std::to_string(params.Dimensions) +
         " size " + std::to_string(params.Size) + " detail " + std::to_string(params.Detail) +
         (params.Diagram.empty() ? "" : " diagram " + params.Diagram));
    try {
      GenerateBody(*body, params);
      convex = (params.Kind == TBodyKind::Cube || params.Kind == TBodyKind::Simplex ||
                params.Kind == TBodyKind::Wythoff) &&
               !body->Lists[0].empty() && body->GetDim() >= 1;
    } catch (const TRefusedError&) {
      note("  refused");
      if (CountsOf(*body).Total() != 0) throw TOperationFault("a refused generator left elements in the body");
    }
  } else {
    note("load text " + std::to_string(start - kindCount));
    body->LoadFromText(LoadedTexts[start - kindCount], "start.body");
  }

  for (int step = 0; step < maxSteps && choose.More(); ++step) {
    const bool consistentBefore = Consistent(*body);
    const int operation = choose.Int(0, 14);
    note("step " + std::to_string(step + 1));
    bool construction = false;    // Must keep a consistent body consistent.
    bool rebuilds = false;        // Builds or frees elements: must leave no stray reference.
    bool refusalKeeps = false;    // Must leave the body as it was when it refuses.
    std::vector<uint64_t> before;
    std::string what;
    try {
      switch (operation) {
        case 0: {
          const double h = choose.Real(-200.0, 200.0);
          what = "extrude " + std::to_string(h);
          construction = rebuilds = refusalKeeps = true;
          before = Fingerprint(*body);
          convex = false;
          Extrude(*body, h);
          break;
        }
        case 1: {
          const double h = choose.Real(-200.0, 200.0);
          what = "pyramid " + std::to_string(h);
          construction = rebuilds = refusalKeeps = true;
          before = Fingerprint(*body);
          convex = false;
          MakePyramid(*body, h);
          break;
        }
        case 2: {
          const int axis = choose.Int(-1, 10);
          const double detail = choose.Int(0, 12);
          const double ratios[] = {0.0, 0.25, 0.5, 1.0, 1.5};
          const double ratio = ratios[choose.Int(0, 4)];
          what = "revolve axis " + std::to_string(axis) + " detail " + std::to_string(detail) + " ratio " +
                 std::to_string(ratio);
          construction = rebuilds = refusalKeeps = true;
          before = Fingerprint(*body);
          convex = false;
          Revolve(*body, axis, detail, ratio);
          break;
        }
        case 3: {
          const int dimension = choose.Int(-1, 10);
          what = "section to " + std::to_string(dimension);
          // Now and then the hyperplane is put through a vertex, which few
          // positions chosen at random reach.
          const int d = body->GetDim();
          if (choose.Int(0, 3) == 0 && d >= 1 && d <= MaxDim && !body->Lists[0].empty()) {
            const auto index = static_cast<std::size_t>(choose.Int(0, static_cast<int>(body->Lists[0].size()) - 1));
            const TElement* v = body->Lists[0][index];
            if (v && v->Coords) {
              body->Position[d - 1] = -v->Coords->X[d - 1];
              what += " through vertex " + std::to_string(index + 1);
            }
          }
          // A cell that is not flat (a side of a revolution) may cross the
          // hyperplane in more than two vertices, so a section of a
          // consistent body need not be consistent.
          rebuilds = refusalKeeps = true;
          before = Fingerprint(*body);
          const bool cuts = dimension >= 0 && dimension < d && d >= 1 && d <= MaxDim;
          std::unique_ptr<TObj> expected;
          bool general = false;
          if (cuts) expected = SectionIntoReference(*body, dimension, general);
          // Cutting may fill the target before it refuses; it replaces the
          // body only when the cut has succeeded.
          std::unique_ptr<TObj> target;
          SectionInto(*body, target, dimension);
          if (cuts && general) {
            if (const std::string difference = CompareBodies(*target, *expected); !difference.empty())
              throw TOperationFault("'" + what + "' differs from the reference cut in general position: " +
                                    difference);
          }
          if (convex && cuts) {
            try {
              target->Check();
            } catch (const TEnsureError& e) {
              throw TOperationFault("'" + what + "' of a cube or simplex fails the check: " + e.what());
            }
            convex = false;
          }
          body = std::move(target);
          break;
        }
        case 4:
          what = "simplify";
          construction = rebuilds = true;
          convex = false;
          body->Simplify();
          break;
        case 5: {
          const double factor = choose.Real(-3.0, 3.0);
          what = "scale " + std::to_string(factor);
          body->Scale(factor);
          break;
        }
        case 6:
          what = "centre";
          body->Centre();
          break;
        case 7: {
          TMatrix m;
          m.Dim = body->GetDim();
          SetIdentity(m);
          const int d = body->GetDim();
          const int a = choose.Int(0, MaxDim - 1);
          const int b = choose.Int(0, MaxDim - 1);
          const double angle = choose.Real(-7.0, 7.0);
          if (a != b && a < d && b < d) SetRotation(m, a, b, angle);
          what = "rotate " + std::to_string(a) + "," + std::to_string(b) + " by " + std::to_string(angle);
          body->Transform(m);
          break;
        }
        case 8: {
          const int axis = choose.Int(0, MaxDim - 1);
          const double value = choose.Real(-300.0, 300.0);
          what = "position " + std::to_string(axis) + " = " + std::to_string(value) + ", draw";
          body->Position[axis] = value;
          Draw(*body);
          break;
        }
        case 9: {
          what = "save and load";
          if (auto loaded = SaveAndLoad(*body)) {
            // The loaded body keeps no Position; carry it over.
            std::copy(std::begin(body->Position), std::end(body->Position), std::begin(loaded->Position));
            body = std::move(loaded);
          }
          break;
        }
        case 11:
        case 12:
        case 13: {
          // With the body itself, or with a segment about its origin (for a
          // join, a point); the body must stay as it was, refused or not.
          const bool itself = choose.Int(0, 1) == 0;
          const double h = choose.Real(-200.0, 200.0);
          auto other = std::make_unique<TObj>();
          if (!itself) {
            other->SetDim(0);
            other->Lists[0].Append(NewVertex(0));
            if (operation != 12) Extrude(*other, h);
          }
          const TObj& second = itself ? *body : *other;
          const char* names[] = {"product", "join", "free sum"};
          what = std::string(names[operation - 11]) + (itself ? " with itself" : " with a segment or point");
          construction = rebuilds = refusalKeeps = true;
          before = Fingerprint(*body);
          convex = false;
          std::unique_ptr<TObj> result;
          if (operation == 11) result = MakeProduct(*body, second);
          else if (operation == 12) result = MakeJoin(*body, second, TJoinParams{h});
          else result = MakeFreeSum(*body, second);
          if (Fingerprint(*body) != before) throw TOperationFault("'" + what + "' changed the body");
          body = std::move(result);
          break;
        }
        case 14: {
          what = "dual";
          construction = rebuilds = refusalKeeps = true;
          before = Fingerprint(*body);
          convex = false;
          std::unique_ptr<TObj> dual = MakeDual(*body);
          if (Fingerprint(*body) != before) throw TOperationFault("'dual' changed the body");
          body = std::move(dual);
          break;
        }
        default:
          what = "draw";
          Draw(*body);
          break;
      }
    } catch (const TRefusedError& e) {
      note(what + "  refused: " + e.what());
      if (refusalKeeps && Fingerprint(*body) != before)
        throw TOperationFault("the refusal of '" + what + "' changed the body");
      continue;
    } catch (const TEnsureError& e) {
      note(what + "  failed: " + e.what());
      if (consistentBefore && construction)
        throw TOperationFault("'" + what + "' failed on a consistent body: " + e.what());
      continue;
    }
    note(what);
    if (rebuilds && consistentBefore) {
      if (const std::string stray = StrayReference(*body); !stray.empty())
        throw TOperationFault("'" + what + "' left a reference outside the body: " + stray);
    }
    if (construction && consistentBefore && !Consistent(*body)) {
      try {
        body->Check();
      } catch (const TEnsureError& e) {
        throw TOperationFault("'" + what + "' left a consistent body inconsistent: " + e.what());
      }
    }
  }
}
