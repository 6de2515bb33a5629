// How a body enters a document, and the measuring run's tick.
#include <utility>

#include "construct/Generators.h"
#include "document/Document.h"

void TDocument::Open(TBodyOrigin origin) {
  // The history first: the redraw then shows the body unturned (the axes
  // overlay reads the start pose).
  BodyOpened(origin == TBodyOrigin::File);
  BodyChanged(TChange::Dimension);
}

void TDocument::Open(std::unique_ptr<TObj> body, TBodyOrigin origin) {
  BodySlot() = std::move(body);
  Open(origin);
}

void TDocument::OpenGenerated(const TBodyParams& params) {
  GenerateBody(Body(), params);
  Open(TBodyOrigin::Made);
}

void TDocument::OpenFile(const std::string& path, TFileFormat format) {
  LoadBody(Body(), path, format);
  Open(TBodyOrigin::File);
}

void TDocument::MeasureTick() {
  BeginStep();
  ApplyDrag(0.0, MeasuringRunTurn);
}
