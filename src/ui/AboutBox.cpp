/*
 * Builds a fixed-layout about dialog: a sunken panel with the program icon, the name in bold, the
 * description, the licence and the version, and below it a hint on the other language and an OK
 * button. Every text except the name and version goes through tr(), so it follows the language
 * installed before the box is made. On each show the program itself asks for, the box is centred
 * on its screen and OK takes the focus.
 */
#include "ui/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "ui/DialogSupport.h"
#include "ui/ImageList.h"

#ifndef TESSARIM_VERSION
// Without a version from the build, the label reads "v0".
#define TESSARIM_VERSION "0"
#endif

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, QStringLiteral("AboutBox"), tr("Hakkında"), 298, 125, -1, -1);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 281, 73);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 41, 41);
  ProgramIcon->setPixmap(TImageList::ProgramPixmap(41));

  ProductName = AddLabel(Panel1, QStringLiteral("ProductName"), QStringLiteral("Tessarim"), 88, 8);
  QFont bold = ProductName->font();
  bold.setBold(true);
  ProductName->setFont(bold);
  // Resizes the label to fit the wider bold text.
  ProductName->adjustSize();
  Description = AddLabel(Panel1, QStringLiteral("Description"), tr("On boyuta kadar politoplar"), 88, 32);
  Licence = AddLabel(Panel1, QStringLiteral("Licence"), tr("Lisans: MIT"), 88, 48);
  // The version joins "v" as a string literal, so TESSARIM_VERSION must expand to one; it is not
  // translated.
  Version = new QLabel(QStringLiteral("v" TESSARIM_VERSION), Panel1);
  Version->setObjectName(QStringLiteral("Version"));
  Version->setGeometry(8, 52, 49, 19);
  Version->setWordWrap(true);

  // How to start the program in the other language, said in that language:
  // the Turkish box tells an English reader, the English box a Turkish one.
  Language = new QLabel(tr("English: LANGUAGE=en"), this);
  Language->setObjectName(QStringLiteral("Language"));
  Language->setGeometry(8, 86, 108, 36);
  Language->setWordWrap(true);

  OKButton = AddButton(this, QStringLiteral("OKButton"), tr("Tamam"), 120, 90, 65, 31, TButtonKind::Default);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window; skipping
  // them keeps a box the user moved where it is.
  if (event->spontaneous()) return;
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  OKButton->setFocus();
}
