#pragma once

#include <QString>

class QWidget;

// The answers to the question whether to save a modified document.
enum class TSaveAnswer { Save, Discard, Cancel };

// The message boxes and one-line prompts of the program. Each goes through a
// provider so that tests can answer without a person; the default provider
// shows QMessageBox and QInputDialog windows captioned or titled as given.
class TPromptProvider {
public:
  virtual ~TPromptProvider() = default;

  // A plain message box captioned "Tessarim" with one OK button.
  virtual void ShowMessage(QWidget* parent, const QString& text);
  // The error box: the same, with the error icon.
  virtual void ShowError(QWidget* parent, const QString& text);
  // A plain message box with a title of its own (a result) and one OK button.
  virtual void ShowTitledMessage(QWidget* parent, const QString& title, const QString& text);
  // A one-line prompt with OK and Cancel. Returns true after OK, with the
  // edited text in value; after Cancel value is left as it was.
  virtual bool InputQuery(QWidget* parent, const QString& caption, const QString& label,
                          QString& value);
  // The question before a modified document is closed or reloaded: the text
  // names the document; the buttons save, discard and cancel.
  virtual TSaveAnswer AskSave(QWidget* parent, const QString& text);
};

// Replaces the provider (nullptr restores the default one). The caller keeps
// ownership and must restore the default before the provider dies.
void SetPromptProvider(TPromptProvider* provider);

void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
void ShowTitledMessage(QWidget* parent, const QString& title, const QString& text);
TSaveAnswer AskSave(QWidget* parent, const QString& text);

// The query form of the prompt: true after OK with the edited text in value.
bool InputQuery(QWidget* parent, const QString& caption, const QString& label, QString& value);

// The box form of the prompt: the edited text after OK, the prefilled text
// after Cancel.
QString InputBox(QWidget* parent, const QString& caption, const QString& label,
                 const QString& prefilled);
