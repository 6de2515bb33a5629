#include "render/FaceClasses.h"

#include <algorithm>
#include <array>
#include <map>

#include "model/Body.h"
#include "model/FlatBody.h"

namespace {

// Colours that stay apart from one another, from white (the background),
// from the greys of the depth cue and from the red of the sections, and
// that keep their hue when shaded darker.
constexpr std::array<std::array<uint8_t, 3>, FacePaletteSize> Palette{{
    {70, 130, 220},   // blue
    {240, 170, 40},   // amber
    {60, 170, 90},    // green
    {150, 90, 200},   // violet
    {40, 180, 190},   // teal
    {230, 120, 170},  // pink
    {170, 160, 50},   // olive
    {200, 110, 50},   // rust
    {110, 200, 150},  // mint
    {120, 150, 255},  // light blue
    {190, 140, 100},  // tan
    {100, 100, 160},  // slate
}};

// Counts faces by key. Keys below Direct (every orbit, the usual numbers of
// edges) are counted in an array; the others in a map.
class TCounter {
public:
  void Add(uint32_t key, std::size_t edges) {
    if (key < Direct) {
      if (Counts[key]++ == 0) Edges[key] = edges;
      return;
    }
    auto [slot, fresh] = Others.try_emplace(key, std::pair<std::size_t, std::size_t>{0, edges});
    ++slot->second.first;
  }

  TFaceClasses Classes(bool byOrbit) const {
    TFaceClasses classes;
    classes.ByOrbit = byOrbit;
    for (uint32_t key = 0; key < Direct; ++key)
      if (Counts[key] > 0) classes.List.push_back(Make(key, Counts[key], Edges[key]));
    for (const auto& [key, entry] : Others) classes.List.push_back(Make(key, entry.first, entry.second));
    for (std::size_t i = 0; i < classes.List.size(); ++i) {
      TFaceClass& c = classes.List[i];
      FaceClassColour(i, c.Red, c.Green, c.Blue);
      // Orbits with faces of as many edges are told apart by a number.
      int same = 0, before = 0;
      for (std::size_t j = 0; j < classes.List.size(); ++j)
        if (classes.List[j].Edges == c.Edges) {
          ++same;
          if (j < i) ++before;
        }
      c.Ordinal = same > 1 ? before + 1 : 0;
    }
    return classes;
  }

private:
  static constexpr uint32_t Direct = 256;

  static TFaceClass Make(uint32_t key, std::size_t count, std::size_t edges) {
    TFaceClass c;
    c.Key = key;
    c.Count = count;
    c.Edges = edges;
    return c;
  }

  std::array<std::size_t, Direct> Counts{};
  std::array<std::size_t, Direct> Edges{};
  std::map<uint32_t, std::pair<std::size_t, std::size_t>> Others;  // Key -> count, edges.
};

}  // namespace

int TFaceClasses::IndexOf(uint32_t key) const {
  const auto at = std::lower_bound(List.begin(), List.end(), key,
                                   [](const TFaceClass& c, uint32_t k) { return c.Key < k; });
  return at != List.end() && at->Key == key ? static_cast<int>(at - List.begin()) : -1;
}

std::size_t TFaceClasses::FaceCount() const {
  std::size_t count = 0;
  for (const TFaceClass& c : List) count += c.Count;
  return count;
}

void FaceClassColour(std::size_t place, uint8_t& red, uint8_t& green, uint8_t& blue) {
  const std::array<uint8_t, 3>& colour = Palette[place % FacePaletteSize];
  red = colour[0];
  green = colour[1];
  blue = colour[2];
}

TFaceClasses FaceClassesOf(const TObj& body) {
  if (body.GetDim() < 2) return {};
  const TElementList& faces = body.Lists[2];
  bool byOrbit = !faces.empty();
  for (const TElement* face : faces) byOrbit = byOrbit && face && face->Orbit != 0;
  TCounter counter;
  for (const TElement* face : faces)
    if (face) counter.Add(FaceKey(*face, byOrbit), face->HasBounds ? face->Bounds.size() : 0);
  return counter.Classes(byOrbit);
}

TFaceClasses FaceClassesOf(const TFlatBody& body) {
  if (body.Dim < 2) return {};
  TCounter counter;
  const std::vector<uint32_t>& offsets = body.Incidence.Offsets[2];
  for (std::size_t f = 0; f < body.Incidence.Count(2); ++f) {
    const std::size_t edges = offsets[f + 1] - offsets[f];
    counter.Add(static_cast<uint32_t>(edges), edges);
  }
  return counter.Classes(false);
}
