// Reads the input as the text of a Coxeter–Dynkin diagram. Every text must
// end in a body or a refusal (TRefusedError), and the forecast must agree:
// a refused text is refused by the generator with the same message. A
// polytope of at most 20,000 elements is built and must have the forecast's
// counts, pass the check, satisfy Euler's relation, have every vertex at the
// size's distance from the origin and every edge of one length.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "construct/Wythoff.h"
#include "model/Body.h"
#include "model/Errors.h"

namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what.c_str(), static_cast<int>(text.size()), text.data());
  std::abort();
}

double Distance(const TElement* a, const TElement* b) {
  double s = 0;
  for (int i = 0; i < a->Coords->Count; ++i) s += (a->Coords->X[i] - b->Coords->X[i]) * (a->Coords->X[i] - b->Coords->X[i]);
  return std::sqrt(s);
}

void CheckBody(const TObj& body, const TCounts& counts, std::string_view text) {
  try {
    body.Check();
  } catch (const TError& e) {
    Fail(std::string("the body fails its check: ") + e.what(), text);
  }
  const int n = body.GetDim();
  if (n != counts.Dim) Fail("the body has the wrong dimension", text);
  long long euler = 0;
  for (int k = 0; k <= n; ++k) {
    if (static_cast<double>(body.Lists[k].size()) != counts.N[k]) Fail("the counts differ from the forecast", text);
    euler += (k % 2 ? -1 : 1) * static_cast<long long>(body.Lists[k].size());
  }
  if (euler != 1) Fail("Euler's relation fails", text);
  for (const TElement* v : body.Lists[0]) {
    double r = 0;
    for (int i = 0; i < n; ++i) r += v->Coords->X[i] * v->Coords->X[i];
    if (std::fabs(std::sqrt(r) - 100) > 1e-9 * 100) Fail("a vertex lies off the sphere", text);
  }
  if (n < 1) return;
  const double edge = Distance(body.Lists[1][0]->Bounds[0], body.Lists[1][0]->Bounds[1]);
  for (const TElement* e : body.Lists[1])
    if (std::fabs(Distance(e->Bounds[0], e->Bounds[1]) - edge) > 1e-9 * edge) Fail("the edges differ in length", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TDiagramForecast forecast = ForecastDiagram(text);
  TObj body;
  if (!forecast.Accepted) {
    try {
      CreateWythoff(body, text, 100);
    } catch (const TRefusedError& e) {
      if (!(e.Message() == forecast.Refusal)) Fail("the generator refuses otherwise than the forecast", text);
      if (!body.Lists[0].empty()) Fail("a refusal changed the body", text);
      return 0;
    }
    Fail("the generator builds what the forecast refuses", text);
  }
  if (forecast.Counts.Total() > 20000) return 0;
  CreateWythoff(body, text, 100);
  CheckBody(body, forecast.Counts, text);
  return 0;
}
