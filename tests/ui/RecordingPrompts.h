#pragma once

#include <QString>
#include <QStringList>

#include "ui/Prompts.h"

// Answers the program's message boxes and prompts without a person, and keeps
// what they showed. Installs itself for its lifetime.
class TRecordingPrompts : public TPromptProvider {
public:
  TRecordingPrompts() { SetPromptProvider(this); }
  ~TRecordingPrompts() override { SetPromptProvider(nullptr); }

  void ShowMessage(QWidget*, const QString& text) override { Messages << text; }
  void ShowError(QWidget*, const QString& text) override { Errors << text; }
  // Kept among the messages as "title|text".
  void ShowTitledMessage(QWidget*, const QString& title, const QString& text) override {
    Messages << title + QLatin1Char('|') + text;
  }
  bool InputQuery(QWidget*, const QString& caption, const QString& label, QString& value) override {
    Queries << caption + QLatin1Char('|') + label + QLatin1Char('|') + value;
    if (Answers.isEmpty()) return false;
    value = Answers.takeFirst();
    return true;
  }

  TSaveAnswer AskSave(QWidget*, const QString& text) override {
    SaveQuestions << text;
    return SaveAnswers.isEmpty() ? TSaveAnswer::Discard : SaveAnswers.takeFirst();
  }

  QStringList Messages;
  // Each question whether to save, and the answers in turn (none left means
  // discard, so that closing never waits for a person).
  QStringList SaveQuestions;
  QList<TSaveAnswer> SaveAnswers;
  QStringList Errors;
  // Each prompt shown, as "caption|label|prefilled text".
  QStringList Queries;
  // Answers of the prompts in turn; none left means Cancel.
  QStringList Answers;
};
