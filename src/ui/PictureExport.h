#pragma once

#include <string>

#include <QImage>
#include <QSize>

#include "document/Picture.h"
#include "render/Progress.h"
#include "render/Surface.h"

class QProgressDialog;
class QWidget;
class TDocument;

// Pictures of a document in the desktop program: the frame that its window
// shows (TDocument::DrawFrame), drawn again at any size.

// The document's frame at this size (1 .. MaxPictureSide a side), 24 bits on
// white. Throws TRefusedError for another size.
QImage DocumentImage(const TDocument& document, QSize size);

// The bytes of a PNG picture of a surface (for the frames of a recording).
// Throws TFileError.
std::string PngOfSurface(const TSurface& surface);

// A progress function that moves the dialog's bar (0 .. its maximum) and asks
// the job to stop once Cancel has been pressed.
TProgress DialogProgress(QProgressDialog& dialog);

// Saves the document's picture into params.FileName, PNG or SVG by the name
// (PictureFormatOf), replacing the file only once the whole picture is
// written. An SVG of a large body shows a progress dialog whose Cancel stops
// it, leaving no file: the function then returns false. Throws TRefusedError
// for a bad size and TFileError for a bad name or a failed write, before
// anything is written.
bool SavePicture(QWidget* parent, const TDocument& document, const TPictureParams& params);
