/*
 * Checks the text conversions: integers and reals parsed from text, the exact message each refusal
 * carries, and reals written back in the default locale's form. Each test sets the process-wide
 * default locale, so the C locale is the baseline the others return to.
 */
#include <QLocale>
#include <QTest>

#include "UiTestMain.h"
#include "model/Errors.h"
#include "text/MessageText.h"
#include "ui/Convert.h"

class ConvertTest : public QObject {
  Q_OBJECT
private slots:
  // Pins the C locale so that '.' is the decimal point whatever the machine's own settings are.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void IntegersAndTheirErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("digit") << "7" << true << 7;
    QTest::newRow("signed") << "-12" << true << -12;
    QTest::newRow("plus") << "+3" << true << 3;
    // Blanks around a number are accepted, but a lone blank is not a number.
    QTest::newRow("blanks") << " 4 " << true << 4;
    QTest::newRow("blank") << " " << false << 0;
    QTest::newRow("letter") << "x" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("real") << "2.5" << false << 0;
  }
  void IntegersAndTheirErrors() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
      QCOMPARE(StrToInt(text), value);
      return;
    }
    try {
      StrToInt(text);
      QFAIL("no error");
    } catch (const TError& e) {
      // The message quotes the text as it was typed, untrimmed: the "blank" row expects "' ' is
      // not a valid integer value".
      QCOMPARE(MessageText(e.Message()), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
  }

  void RealsFollowTheLocale() {
    QCOMPARE(StrToFloat("12.5"), 12.5);
    QCOMPARE(StrToFloat("-1e1"), -10.0);
    // Digit grouping, and values that are no finite number.
    for (const QString text : {"1,000", "inf", "-inf", "nan", "1e400", "-1e400"}) {
      try {
        StrToFloat(text);
        QFAIL(qPrintable(text + " accepted"));
      } catch (const TError& e) {
        QCOMPARE(MessageText(e.Message()), QStringLiteral("'%1' is not a valid floating point value").arg(text));
      }
    }
    // Turkish uses a comma as the decimal separator, so both parsing and writing follow the
    // default locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCOMPARE(StrToFloat("12,5"), 12.5);
    QCOMPARE(FloatToStr(12.5), QStringLiteral("12,5"));
    QLocale::setDefault(QLocale::c());
  }

  void RealsAreWrittenShortest() {
    QCOMPARE(FloatToStr(400), QStringLiteral("400"));
    QCOMPARE(FloatToStr(-0.25), QStringLiteral("-0.25"));
    QCOMPARE(FloatToStr(1234567), QStringLiteral("1234567"));
    // As a double, 0.1 + 0.2 is slightly above 0.3, yet its text is "0.3": the output is rounded
    // rather than carrying every digit.
    QCOMPARE(FloatToStr(0.1 + 0.2), QStringLiteral("0.3"));
    QCOMPARE(StrToFloat(FloatToStr(1.0 / 3.0)), 0.333333333333333);
  }
};

TESSARIM_UI_TEST(ConvertTest)
#include "ConvertTest.moc"
