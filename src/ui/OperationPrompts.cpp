/*
 * Asks for the numbers of the raise, scale and tube commands through one-line text prompts. Each
 * answer starts as the current value formatted by FloatToStr and is converted back by StrToFloat,
 * or by StrToAxis for the axis. Functions with more than one prompt or a range check work on a
 * local copy and write it back only at the end. Cancelling a later prompt or failing a check
 * therefore leaves the caller's values as they were.
 */
#include "ui/OperationPrompts.h"

#include <QCoreApplication>
#include <QString>

#include "ui/Convert.h"
#include "ui/Prompts.h"

namespace {

// One prompt for a real: false after Cancel.
bool AskReal(QWidget* parent, const QString& caption, const QString& label, double& value) {
  // The current value is the prefill, so OK without editing gives back the value FloatToStr wrote.
  QString answer = FloatToStr(value);
  if (!InputQuery(parent, caption, label, answer)) return false;
  // The value is assigned only after the conversion returns, so a failed conversion leaves it
  // unchanged.
  value = StrToFloat(answer);
  return true;
}

}  // namespace

bool AskPrism(QWidget* parent, TPrismParams& params) {
  return AskReal(parent, QCoreApplication::translate("OperationPrompts", "Derinleştir"),
                 QCoreApplication::translate("OperationPrompts", "Derinleştirme değerini giriniz:"), params.Depth);
}

bool AskPyramid(QWidget* parent, TPyramidParams& params) {
  return AskReal(parent, QCoreApplication::translate("OperationPrompts", "Piramitleştir"),
                 QCoreApplication::translate("OperationPrompts", "Yüksekliği giriniz:"), params.Height);
}

bool AskRevolve(QWidget* parent, TRevolveParams& params) {
  const QString caption = QCoreApplication::translate("OperationPrompts", "Dönderleştir");
  // Working on a copy lets Cancel at the detail or ratio prompt discard an axis already answered,
  // leaving params untouched.
  TRevolveParams answers = params;
  // The axis is shown as "b" followed by its number, for example Axis 2 becomes "b2".
  QString axis = QStringLiteral("b%1").arg(answers.Axis);
  if (!InputQuery(parent, caption, QCoreApplication::translate("OperationPrompts", "Dönderleştirme ekseni:"), axis))
    return false;
  answers.Axis = StrToAxis(axis);
  if (!AskReal(parent, caption, QCoreApplication::translate("OperationPrompts", "Dönderleştirme ayrıntısı:"),
               answers.Detail))
    return false;
  if (!AskReal(parent, caption, QCoreApplication::translate("OperationPrompts", "Dönderleştirme oranı:"),
               answers.Ratio))
    return false;
  params = answers;
  return true;
}

bool AskTubeRadius(QWidget* parent, double& radius) {
  // Working on a copy means a refused negative answer leaves radius as it was.
  double answer = radius;
  if (!AskReal(parent, QCoreApplication::translate("OperationPrompts", "3-B model"),
               QCoreApplication::translate("OperationPrompts",
                                           "Ayrıtlar bu yarıçapta borular olarak yazılır (0: borusuz):"),
               answer))
    return false;
  // Zero passes this check. For example, -0.5 shows the message, returns false and leaves radius
  // unchanged.
  if (answer < 0) {
    ShowError(parent, QCoreApplication::translate("OperationPrompts", "Boru yarıçapı negatif olamaz."));
    return false;
  }
  radius = answer;
  return true;
}

bool AskScale(QWidget* parent, TScaleParams& params) {
  TScaleParams answer = params;
  if (!AskReal(parent, QCoreApplication::translate("OperationPrompts", "Boyutlandır"),
               QCoreApplication::translate("OperationPrompts", "Boyutlandırma yüzdesini giriniz:"), answer.Percent))
    return false;
  // 0 % would collapse the body to a point; a negative scale, a mirror
  // image, is allowed.
  if (answer.Percent == 0) {
    ShowError(parent, QCoreApplication::translate("OperationPrompts",
                                                  "Cisim yüzde 0 ile boyutlandırılamaz: bütün köşeleri tek bir noktaya düşer."));
    return false;
  }
  // Written back only after the zero check has passed.
  params = answer;
  return true;
}
