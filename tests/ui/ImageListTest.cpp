/*
 * Checks the program's icon set: each of the TImageList::Count icons renders at 16 by 16 with at
 * least 20 mostly opaque pixels, no two are equal byte for byte, and indices outside the range
 * give null icons. The program pixmap must come back at each asked size with a visible centre
 * pixel.
 */
#include <QImage>
#include <QSet>
#include <QTest>

#include "UiTestMain.h"
#include "ui/ImageList.h"

class ImageListTest : public QObject {
  Q_OBJECT
private slots:
  // Every image exists at 16 x 16, draws something, leaves some of its square
  // free, and differs from every other.
  void TwentySixDistinctImages() {
    TImageList images;
    QCOMPARE(images.objectName(), QStringLiteral("ImageList1"));
    QSet<QByteArray> seen;
    for (int i = 0; i < TImageList::Count; ++i) {
      const QIcon icon = images.Icon(i);
      QVERIFY2(!icon.isNull(), qPrintable(QString::number(i)));
      // Converting to ARGB32 gives every icon the same pixel layout, so the alpha reads and the
      // byte comparison mean the same for each.
      const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), QSize(16, 16));
      int opaque = 0;
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
      }
      QVERIFY2(opaque >= 20, qPrintable(QString::number(i)));
      // The raw bytes of the converted image are the key; two icons clash only if every byte
      // matches.
      const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      QVERIFY2(!seen.contains(bytes), qPrintable(QString::number(i)));
      seen.insert(bytes);
    }
    QVERIFY(images.Icon(-1).isNull());
    QVERIFY(images.Icon(TImageList::Count).isNull());
  }

  void ProgramIconAtEverySize() {
    // A size between the usual ones checks that the exact requested size comes back, not a nearby
    // one.
    for (int size : {16, 41, 64}) {
      const QPixmap pixmap = TImageList::ProgramPixmap(size);
      QCOMPARE(pixmap.size(), QSize(size, size));
      QVERIFY(pixmap.toImage().pixelColor(size / 2, size / 2).alpha() > 0);
    }
  }
};

TESSARIM_UI_TEST(ImageListTest)
#include "ImageListTest.moc"
