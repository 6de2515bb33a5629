/*
 * Handles --diagram for the verbs that generate bodies. Declaring the option records its text and
 * notes that it was given. ApplyDiagramOption, called once params.Kind is set, checks the option
 * against the kind and takes the dimensions from the diagram's nodes.
 */
#include "cli/DiagramOption.h"

#include "cli/Verb.h"
#include "construct/CoxeterDiagram.h"

namespace Msg {

// --dim asked for `given` dimensions of a diagram of `nodes`.
TMessage CliDiagramDimensions(const std::string& diagram, int nodes, int given) {
  return {TMessageId::CliDiagramDimensions, {diagram, static_cast<int64_t>(nodes), static_cast<int64_t>(given)}};
}

}  // namespace Msg

void DeclareDiagramOption(CLI::App& verb, TDiagramOption& option) {
  verb.add_option_function<std::string>(
      "--diagram",
      [&option](const std::string& text) {
        option.Text = text;
        // Given tells an option typed with empty text apart from one that was never typed.
        option.Given = true;
      },
      "Coxeter-Dynkin diagram of the kind wythoff, such as x4o3o3o or \"x3o3o *b3o\"");
}

void ApplyDiagramOption(const TDiagramOption& option, bool dimensionsGiven, TBodyParams& params) {
  if (params.Kind != TBodyKind::Wythoff) {
    if (option.Given) throw TUsageError(TMessageId::CliDiagramOnlyForWythoff);
    return;
  }
  if (!option.Given) throw TUsageError(TMessageId::CliWythoffNeedsDiagram);
  const TCoxeterDiagram diagram = ParseDiagram(option.Text);
  // If --dim is absent, or equals the diagram's node count, Dimensions becomes that count, so the
  // default dimension is overwritten without any check.
  if (dimensionsGiven && params.Dimensions != diagram.Nodes)
    throw TUsageError(Msg::CliDiagramDimensions(diagram.Text, diagram.Nodes, params.Dimensions));
  params.Dimensions = diagram.Nodes;
  params.Diagram = option.Text;
}
