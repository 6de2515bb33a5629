#pragma once

#include <span>

#include <QString>

// The named uniform polytopes that the diagram dialog lists: the regular
// polytopes of every dimension, truncations of the four-dimensional ones,
// prisms and duoprisms, demicubes and the polytopes of E6, E7 and E8.
struct TDiagramExample {
  const char* Name;     // Turkish, translated in the context "TDiagramForm"; %1 is Dimensions.
  const char* Diagram;
  int Dimensions = 0;   // For the names of a family of every dimension; 0 otherwise.
};

// Every example, in the order of the list.
std::span<const TDiagramExample> DiagramExamples();

// The example's name in the language installed.
QString ExampleName(const TDiagramExample& example);
