/*
 * Routes every message box and one-line prompt through one replaceable provider. Each free
 * function calls Provider(), which uses the provider set by SetPromptProvider or, while none is
 * set, a static default. The default's methods build and run modal QMessageBox and QInputDialog
 * windows. The global pointer is the only shared state, and InputBox is built on InputQuery.
 */
#include "ui/Prompts.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString BoxCaption = QStringLiteral("Tessarim");

// A function-local static: built on first use and kept until the program ends.
TPromptProvider& DefaultProvider() {
  static TPromptProvider provider;
  return provider;
}

// Not owned here; nullptr means the default provider answers.
TPromptProvider* CurrentProvider = nullptr;

TPromptProvider& Provider() {
  return CurrentProvider ? *CurrentProvider : DefaultProvider();
}

void ShowBox(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title = BoxCaption) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  // The OK caption comes from the "Prompts" translation context instead of the style's standard
  // label.
  box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Prompts", "Tamam"));
  box.exec();
}

}  // namespace

void TPromptProvider::ShowMessage(QWidget* parent, const QString& text) {
  ShowBox(parent, text, QMessageBox::NoIcon);
}

void TPromptProvider::ShowError(QWidget* parent, const QString& text) {
  ShowBox(parent, text, QMessageBox::Critical);
}

void TPromptProvider::ShowTitledMessage(QWidget* parent, const QString& title, const QString& text) {
  ShowBox(parent, text, QMessageBox::Information, title);
}

TSaveAnswer TPromptProvider::AskSave(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, BoxCaption, text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  // exec returns the standard button chosen; any result other than Save or Discard counts as
  // Cancel.
  switch (box.exec()) {
    case QMessageBox::Save:
      return TSaveAnswer::Save;
    case QMessageBox::Discard:
      return TSaveAnswer::Discard;
    default:
      return TSaveAnswer::Cancel;
  }
}

bool TPromptProvider::InputQuery(QWidget* parent, const QString& caption, const QString& label,
                                 QString& value) {
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(label);
  dialog.setTextValue(value);
  dialog.setOkButtonText(QCoreApplication::translate("Prompts", "Tamam"));
  dialog.setCancelButtonText(QCoreApplication::translate("Prompts", "İptal"));
  // After Cancel value is not touched, which InputBox relies on to return the prefilled text.
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.textValue();
  return true;
}

void SetPromptProvider(TPromptProvider* provider) {
  CurrentProvider = provider;
}

void ShowMessage(QWidget* parent, const QString& text) {
  Provider().ShowMessage(parent, text);
}

void ShowError(QWidget* parent, const QString& text) {
  Provider().ShowError(parent, text);
}

bool InputQuery(QWidget* parent, const QString& caption, const QString& label, QString& value) {
  return Provider().InputQuery(parent, caption, label, value);
}

QString InputBox(QWidget* parent, const QString& caption, const QString& label,
                 const QString& prefilled) {
  QString value = prefilled;
  // A caller cannot tell Cancel apart from OK with the text unchanged: both give the prefilled
  // text.
  if (!InputQuery(parent, caption, label, value)) return prefilled;
  return value;
}

void ShowTitledMessage(QWidget* parent, const QString& title, const QString& text) {
  Provider().ShowTitledMessage(parent, title, text);
}

TSaveAnswer AskSave(QWidget* parent, const QString& text) {
  return Provider().AskSave(parent, text);
}
