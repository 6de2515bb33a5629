#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "construct/BodyParams.h"

// The --diagram option of the verbs that generate a body: the
// Coxeter–Dynkin diagram of the kind wythoff (construct/Wythoff.h).
struct TDiagramOption {
  std::string Text;
  bool Given = false;
};

// Declares --diagram on the verb.
void DeclareDiagramOption(CLI::App& verb, TDiagramOption& option);

// Puts the diagram into params, whose Kind is set. The kind wythoff needs a
// diagram (CliWythoffNeedsDiagram) and takes its dimensions from the
// diagram's nodes; when dimensionsGiven, params.Dimensions must be their
// number (CliDiagramDimensions). Other kinds take none
// (CliDiagramOnlyForWythoff). Throws TUsageError, or TRefusedError for a text
// that is no diagram (construct/CoxeterDiagram.h).
void ApplyDiagramOption(const TDiagramOption& option, bool dimensionsGiven, TBodyParams& params);
