// Texts planted for scripts/check-texts --self-test: every line marked
// FOUND must be reported, and no other.
void Planted(QWidget* parent, QAction* action, QLabel* label) {
  action->setText(QStringLiteral("Kapat"));  // FOUND
  action->setText(tr("Kapat"));
  label->setToolTip(QString::fromUtf8("Yardım"));  // FOUND
  auto* button = AddButton(parent, QStringLiteral("OkBtn"), QStringLiteral("Tamam"), 1, 2, 3, 4);  // FOUND
  auto* fine = AddButton(parent, QStringLiteral("OkBtn"), tr("&Tamam"), 1, 2, 3, 4);
  ShowError(parent, QStringLiteral("'%1' okunamıyor").arg(name));  // FOUND
  ShowError(parent, QCoreApplication::translate("Prompts", "'%1' okunamıyor").arg(name));
  QMessageBox::warning(parent, QStringLiteral("Tessarim"), QStringLiteral("Cannot save"));  // FOUND
  const QString later = QStringLiteral("Something went wrong, sorry");  // FOUND
  action->setObjectName(QStringLiteral("FileNew1"));
  action->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  const char* marks[] = {QT_TRANSLATE_NOOP("Frame", "Dönen cisim, bir açıyla")};
  /* QStringLiteral("a comment, not a text") */
}
