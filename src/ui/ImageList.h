#pragma once

#include <QIcon>
#include <QObject>
#include <QVector>

// The program's own images: 26 pictures of 16 x 16 pixels, painted at start-up
// (and at twice the size for high-density screens). The action table refers
// to them by index; an action without an image gets no icon.
//
//  0 new section          9 save as             18 prism
//  1 measuring run       10 reload              19 revolution (cylinder)
//  2 about               11 exit                20 pyramid
//  3 close window        12 update sections     21 rotate by an angle
//  4 minimise all        13 check               22 rotation and shift planes
//  5 arrange icons       14 simplify            23 scale
//  6 new body            15 tile in rows        24 centre
//  7 open                16 tile in columns     25 position vector
//  8 save                17 cascade
class TImageList : public QObject {
  Q_OBJECT
public:
  static constexpr int Count = 26;
  static constexpr int Size = 16;

  explicit TImageList(QObject* parent = nullptr);

  // The image at index (0 .. Count-1); an empty icon for any other index.
  QIcon Icon(int index) const;

  // The program's icon (a four-dimensional cube), at any size.
  static QIcon ProgramIcon();
  static QPixmap ProgramPixmap(int size);

private:
  QVector<QIcon> Icons;
};
