#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/HeadlessView.h"

// A body in a document without a window, with one live section document per
// listed dimension, drawn once: what `render` and `record` draw, by the very
// code of a document window.
class TPictureDocument {
public:
  // Takes the body (its position already set). Throws TUsageError (about
  // --section) for a section dimension outside 0 .. the body's dimension - 1
  // or more sections than a document holds.
  TPictureDocument(std::unique_ptr<TObj> body, const std::vector<int>& sections);

  TDocument& Document() { return Source; }

private:
  // The views only make the documents project and cut: the pictures are drawn
  // at their own size from the document's frame.
  THeadlessView SourceView{1, 1};
  TDocument Source;
  std::vector<std::unique_ptr<THeadlessView>> SectionViews;
  std::vector<std::unique_ptr<TDocument>> Sections;
};
