#include "ui/PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProgressDialog>

#include "document/Document.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"

namespace {

// A surface over the memory of a 24-bit image, in the rasteriser's byte order.
TSurface SurfaceOf(QImage& image) {
  TSurface surface;
  surface.Pixels = image.bits();
  surface.Pitch = static_cast<int32_t>(image.bytesPerLine());
  surface.Width = static_cast<uint32_t>(image.width());
  surface.Height = static_cast<uint32_t>(image.height());
  surface.BitsPerPixel = 24;
  return surface;
}

std::string PngOfImage(const QImage& image) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw TFileError(TMessageId::CliCannotEncodePng);
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

std::string LocalPath(const std::string& utf8) {
  return QFile::encodeName(QString::fromStdString(utf8)).toStdString();
}

}  // namespace

QImage DocumentImage(const TDocument& document, QSize size) {
  CheckPictureSize(static_cast<uint32_t>(std::max(size.width(), 0)), static_cast<uint32_t>(std::max(size.height(), 0)));
  // The byte order of this format, blue, green, red, is the rasteriser's, as
  // in the window's own image.
  QImage image(size, QImage::Format_BGR888);
  if (image.isNull()) throw std::bad_alloc();
  TSurface surface = SurfaceOf(image);
  document.DrawFrame(surface);
  return image;
}

std::string PngOfSurface(const TSurface& surface) {
  // A view of the surface's memory, not a copy.
  const QImage image(surface.Pixels, static_cast<int>(surface.Width), static_cast<int>(surface.Height),
                     surface.Pitch, surface.BitsPerPixel == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
  return PngOfImage(image);
}

TProgress DialogProgress(QProgressDialog& dialog) {
  return [&dialog](double done) {
    // A modal dialog's setValue lets the events through, Cancel included.
    dialog.setValue(static_cast<int>(done * dialog.maximum()));
    return !dialog.wasCanceled();
  };
}

bool SavePicture(QWidget* parent, const TDocument& document, const TPictureParams& params) {
  CheckPictureSize(params.Width, params.Height);
  const TPictureFormat format = PictureFormatOf(params.FileName);
  const std::string path = LocalPath(params.FileName);
  // Refuses a folder that cannot be written before the picture is made.
  TAtomicFile file(path);
  if (format == TPictureFormat::Png) {
    file.Write(PngOfImage(DocumentImage(document, QSize(static_cast<int>(params.Width),
                                                        static_cast<int>(params.Height)))));
    file.Commit();
    return true;
  }
  QProgressDialog dialog(QCoreApplication::translate("TPictureExport", "Resim kaydediliyor..."),
                         QCoreApplication::translate("TPictureExport", "Vazgeç"), 0, 1000, parent);
  dialog.setObjectName(QStringLiteral("PictureProgress"));
  dialog.setWindowModality(Qt::WindowModal);
  // Small bodies are done before the dialog would show.
  dialog.setMinimumDuration(500);
  try {
    file.Write(DocumentSvg(document, {params.Width, params.Height, params.Background}, DialogProgress(dialog)));
  } catch (const TCancelled&) {
    return false;
  }
  file.Commit();
  return true;
}
