#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "support/GifReader.h"
#include "document/Recording.h"
#include "render/Overlay.h"
#include "ui/PictureExport.h"

namespace {

// Whether a picture or a recording fits the body to its size: as the dialog
// offers it (on while the size differs from the window's), or set.
enum class TFit { Offered, Off, On };

// The fit check box that the dialog showed last, before it was set.
bool FitOffered = false;

void SetFit(QWidget* modal, TFit fit) {
  auto* check = Child<QCheckBox>(modal, "FitCheck");
  FitOffered = check->isChecked();
  if (fit != TFit::Offered) check->setChecked(fit == TFit::On);
}

// The picture dialog, answered when it shows: the name, a typed size when
// given, a transparent background when asked.
void AnswerPictureForm(const QString& name, QSize typed = {}, bool transparent = false, TFit fit = TFit::Off) {
  WhenModal([=](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("PictureForm")) return false;
    Child<QLineEdit>(modal, "FileNameEdit")->setText(name);
    if (typed.isValid()) {
      Child<QRadioButton>(modal, "TypedSizeRadio")->setChecked(true);
      Child<QSpinBox>(modal, "WidthEdit")->setValue(typed.width());
      Child<QSpinBox>(modal, "HeightEdit")->setValue(typed.height());
    } else {
      Child<QRadioButton>(modal, "WindowSizeRadio")->setChecked(true);
    }
    Child<QCheckBox>(modal, "TransparentCheck")->setChecked(transparent);
    SetFit(modal, fit);
    Child<QPushButton>(modal, "OkBtn")->click();
    return true;
  });
}

// The recording dialog, answered when it shows.
void AnswerRecordForm(const char* motion, const QString& target, QSize size, int frames = 36,
                      TFit fit = TFit::Off) {
  WhenModal([=](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("RecordForm")) return false;
    Child<QRadioButton>(modal, motion)->setChecked(true);
    Child<QLineEdit>(modal, "TargetEdit")->setText(target);
    Child<QSpinBox>(modal, "WidthEdit")->setValue(size.width());
    Child<QSpinBox>(modal, "HeightEdit")->setValue(size.height());
    Child<QSpinBox>(modal, "FramesEdit")->setValue(frames);
    SetFit(modal, fit);
    Child<QPushButton>(modal, "OkBtn")->click();
    return true;
  });
}

// The same pixels, whatever the two images' formats.
bool SamePixels(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB888) == b.convertToFormat(QImage::Format_RGB888);
}

int RedPixels(const QImage& image) {
  int red = 0;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) red += (rgb.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  return red;
}

QImage GifFrame(const TGifFrames& gif, std::size_t k) {
  QImage image(gif.Width, gif.Height, QImage::Format_RGB32);
  for (int y = 0; y < gif.Height; ++y)
    for (int x = 0; x < gif.Width; ++x)
      image.setPixel(x, y, 0xFF000000u | gif.Frames[k][static_cast<std::size_t>(y) * gif.Width + x]);
  return image;
}

int FileCount(const QString& folder) {
  return static_cast<int>(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}

// A 4-sphere with a live 3-dimensional section, turned a little, the source
// window active.
struct TSectionedFrame : TFrameFixture {
  TSectionedFrame() {
    Source = NewBody(1, 4);
    NewSection(QStringLiteral("3"));
    Activate(Source);
    Source->Document.ApplyDrag(0.3, 0.2);
  }
  QImage OnScreen() const { return DrawArea(Source)->BackImage(); }
  QString Path(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

  TMDIChild* Source = nullptr;
};

}  // namespace

class PictureCommandsTest : public QObject {
  Q_OBJECT
private slots:
  // The commands sit in the body menu, with hints, enabled only with an
  // active document; stop only while drags are recorded.
  void EnabledWithADocument() {
    TFrameFixture f;
    const QStringList names{"SavePictureAct", "CopyPictureAct", "RecordAct", "StopRecordAct"};
    auto* menu = Child<QMenu>(&f.Form, "Cisim1");
    for (const QString& name : names) {
      QAction* action = Action(f.Form, name.toLatin1().constData());
      QVERIFY(menu->actions().contains(action));
      QVERIFY(!action->statusTip().isEmpty());
      QVERIFY(!action->isEnabled());
    }
    f.NewBody(0, 3);
    QVERIFY(Action(f.Form, "SavePictureAct")->isEnabled());
    QVERIFY(Action(f.Form, "CopyPictureAct")->isEnabled());
    QVERIFY(Action(f.Form, "RecordAct")->isEnabled());
    QVERIFY(!Action(f.Form, "StopRecordAct")->isEnabled());
    f.Trigger("FileClose1");
    QTRY_VERIFY(!Action(f.Form, "SavePictureAct")->isEnabled());
  }

  // A PNG at the window's size is the frame on screen pixel for pixel, red
  // section included; the clipboard gets the same picture; a typed size is
  // drawn around the new centre.
  void PngAndClipboardAreTheFrameOnScreen() {
    TSectionedFrame f;
    QVERIFY(RedPixels(f.OnScreen()) > 0);
    AnswerPictureForm(f.Path("view.png"));
    f.Trigger("SavePictureAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    QVERIFY(SamePixels(QImage(f.Path("view.png")), f.OnScreen()));

    f.Trigger("CopyPictureAct");
    QVERIFY(SamePixels(QApplication::clipboard()->image(), f.OnScreen()));

    AnswerPictureForm(f.Path("big.PNG"), QSize(321, 123));
    f.Trigger("SavePictureAct");
    const QImage big(f.Path("big.PNG"));
    QCOMPARE(big.size(), QSize(321, 123));
    QVERIFY(SamePixels(big, DocumentImage(f.Source->Document, QSize(321, 123))));
    QVERIFY(FitOffered);
  }

  // At a size other than the window's the dialogs offer to fit the body to
  // the picture, as `tessarim-cli render --fit` does; the window keeps its
  // own zoom.
  void FitsTheBodyToAnotherSize() {
    TSectionedFrame f;
    TDocument& document = f.Source->Document;
    const double zoom = document.Zoom();
    const QSize size(321, 123);
    document.SetZoom(FitZoom(std::as_const(document).Body(), size.width(), size.height()));
    const QImage fitted = DocumentImage(document, size);
    document.SetZoom(zoom);

    AnswerPictureForm(f.Path("fit.png"), size, false, TFit::Offered);
    f.Trigger("SavePictureAct");
    QVERIFY(FitOffered);
    QVERIFY(SamePixels(QImage(f.Path("fit.png")), fitted));
    QCOMPARE(document.Zoom(), zoom);

    AnswerPictureForm(f.Path("window.png"), {}, false, TFit::Offered);
    f.Trigger("SavePictureAct");
    QVERIFY(!FitOffered);

    AnswerRecordForm("TurnRadio", f.Path("turn.gif"), size, 2, TFit::Offered);
    f.Trigger("RecordAct");
    QVERIFY(FitOffered);
    const TGifFrames gif(f.Path("turn.gif").toStdString());
    QVERIFY(SamePixels(GifFrame(gif, 0), fitted));
    QCOMPARE(document.Zoom(), zoom);
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  // The SVG is well-formed XML with the frame as its viewBox, the body thin
  // black and the section bold red, no background when transparent, and a
  // renderer draws it.
  void SvgReadsBackAndRenders() {
    TSectionedFrame f;
    AnswerPictureForm(f.Path("view.svg"), {}, true);
    f.Trigger("SavePictureAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    QFile file(f.Path("view.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();

    QXmlStreamReader xml(svg);
    QStringList strokes;
    int rects = 0;
    QString viewBox;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QStringLiteral("svg")) viewBox = a.value("viewBox").toString();
      if (xml.name() == QStringLiteral("rect")) ++rects;
      if (xml.name() == QStringLiteral("path"))
        strokes << a.value("stroke").toString() + QLatin1Char('/') + a.value("stroke-width").toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const QImage screen = f.OnScreen();
    QCOMPARE(viewBox, QStringLiteral("0 0 %1 %2").arg(screen.width()).arg(screen.height()));
    QCOMPARE(rects, 0);
    QCOMPARE(strokes, QStringList({"#000000/1", "#ff0000/2"}));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), screen.size());
    QImage drawn(screen.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    QVERIFY(RedPixels(drawn) > 0);
  }

  // A bad name or a folder that does not exist: one message, nothing written.
  void BadNamesWriteNothing() {
    TSectionedFrame f;
    const int before = FileCount(f.Folder.path());
    for (const char* name : {"view.jpg", "view", "missing/view.png", "missing/view.svg"}) {
      f.Prompts.Errors.clear();
      AnswerPictureForm(f.Path(name));
      f.Trigger("SavePictureAct");
      QCOMPARE(f.Prompts.Errors.size(), 1);
      QVERIFY2(f.Prompts.Errors[0].contains(f.Path(name)), qPrintable(f.Prompts.Errors[0]));
    }
    QCOMPARE(FileCount(f.Folder.path()), before);
  }

  // The measuring run recorded as a GIF: a frame after each of its ticks,
  // the last what the document shows at the end.
  void RecordsTheMeasuringRun() {
    TSectionedFrame f;
    AnswerRecordForm("MeasuringRunRadio", f.Path("run.gif"), QSize(48, 36));
    f.Trigger("RecordAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    const TGifFrames gif(f.Path("run.gif").toStdString());
    QCOMPARE(gif.Frames.size(), std::size_t{MeasuringRunTicks});
    QCOMPARE(gif.Width, 48);
    QVERIFY(SamePixels(GifFrame(gif, MeasuringRunTicks - 1), DocumentImage(f.Source->Document, QSize(48, 36))));
  }

  // Drags are recorded frame by frame, as the window shows them, until
  // stopped; the folder appears only then.
  void RecordsDragsUntilStopped() {
    TSectionedFrame f;
    const QString folder = f.Path("drags");
    const QSize size = f.OnScreen().size();
    AnswerRecordForm("DragRadio", folder, size);
    f.Trigger("RecordAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    QVERIFY(Action(f.Form, "StopRecordAct")->isEnabled());
    QVERIFY(!Action(f.Form, "RecordAct")->isEnabled());
    TDrawArea* area = DrawArea(f.Source);
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(40, 40));
    for (int step = 1; step <= 3; ++step) QTest::mouseMove(area, QPoint(40 + 5 * step, 40));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(55, 40));
    QVERIFY(!QFileInfo::exists(folder));
    f.Trigger("StopRecordAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    QCOMPARE(FileCount(folder), 4);
    QVERIFY(SamePixels(QImage(folder + "/frame-00003.png"), f.OnScreen()));
    QVERIFY(!SamePixels(QImage(folder + "/frame-00000.png"), f.OnScreen()));
    QVERIFY(!Action(f.Form, "StopRecordAct")->isEnabled());
  }

  // A recording with a bad target or into a full folder refuses at once.
  void BadTargetsRecordNothing() {
    TSectionedFrame f;
    QDir(f.Folder.path()).mkdir(QStringLiteral("full"));
    QFile(f.Path("full/old.png")).open(QIODevice::WriteOnly);
    const int before = FileCount(f.Folder.path());
    for (const char* target : {"turn.mp4", "full", "missing/turn.gif"}) {
      f.Prompts.Errors.clear();
      AnswerRecordForm("SweepRadio", f.Path(target), QSize(40, 30), 3);
      f.Trigger("RecordAct");
      QCOMPARE(f.Prompts.Errors.size(), 1);
    }
    QCOMPARE(FileCount(f.Folder.path()), before);
    QCOMPARE(FileCount(f.Path("full")), 1);
  }
};

TESSARIM_UI_TEST(PictureCommandsTest)
#include "PictureCommandsTest.moc"
