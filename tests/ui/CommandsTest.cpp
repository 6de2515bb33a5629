#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "construct/Generators.h"
#include "geometry/Matrix.h"
#include "model/OffFile.h"
#include "ui/AxisEdit.h"
#include "ui/BoundMenuItem.h"
#include "ui/RadioGroup.h"
#include "ui/RotPlanesForm.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"

namespace {

// Answers the file dialog that is about to open with a path, under the given
// filter when there is one.
void AnswerFileDialog(const QString& path, const QString& filter = QString()) {
  WhenModal([path, filter](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return false;
    if (!filter.isEmpty()) dialog->selectNameFilter(filter);
    // Typed into the name field, as a person would (selectFile leaves a
    // focused field alone).
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return false;
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    return true;
  });
}

void WriteFile(const QString& path, const std::string& text) {
  std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << text;
}

std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Answers the prompts as TRecordingPrompts does, after running Meanwhile
// (once) while the first of them is open.
class TPromptsWithMeanwhile : public TRecordingPrompts {
public:
  bool InputQuery(QWidget* parent, const QString& caption, const QString& label, QString& value) override {
    if (Meanwhile) std::exchange(Meanwhile, nullptr)();
    return TRecordingPrompts::InputQuery(parent, caption, label, value);
  }
  TSaveAnswer AskSave(QWidget* parent, const QString& text) override {
    if (Meanwhile) std::exchange(Meanwhile, nullptr)();
    return TRecordingPrompts::AskSave(parent, text);
  }
  std::function<void()> Meanwhile;
};

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT
private slots:
  // The prompted commands: their exact prompts, and a bad answer, a Cancel or
  // a refused section leave the body and the windows as they were.
  void PromptsAndTheirFailures() {
    const struct {
      const char* Name;
      const char* Action;
      QStringList Answers;
      QStringList Queries;
      const char* Error;
    } cases[] = {
        {"prism", "MakePrismAct", {"abc"},
         {"Derinleştir|Derinleştirme değerini giriniz:|100"}, "'abc' is not a valid floating point value"},
        {"pyramid", "MakePyramidAct", {"1x"},
         {"Piramitleştir|Yüksekliği giriniz:|100"}, "'1x' is not a valid floating point value"},
        {"scale", "ScaleAct", {""},
         {"Boyutlandır|Boyutlandırma yüzdesini giriniz:|100"}, "'' is not a valid floating point value"},
        {"scale cancelled", "ScaleAct", {}, {"Boyutlandır|Boyutlandırma yüzdesini giriniz:|100"}, ""},
        {"revolve axis", "MakeCylinderAct", {"bx"},
         {"Dönderleştir|Dönderleştirme ekseni:|b0"}, "'x' is not a valid integer value"},
        {"revolve short axis", "MakeCylinderAct", {"b"},
         {"Dönderleştir|Dönderleştirme ekseni:|b0"}, "'' is not a valid integer value"},
        {"revolve cancelled", "MakeCylinderAct", {"b1"},
         {"Dönderleştir|Dönderleştirme ekseni:|b0", "Dönderleştir|Dönderleştirme ayrıntısı:|10"}, ""},
        {"revolve ratio", "MakeCylinderAct", {"b1", "8", "y"},
         {"Dönderleştir|Dönderleştirme ekseni:|b0", "Dönderleştir|Dönderleştirme ayrıntısı:|10",
          "Dönderleştir|Dönderleştirme oranı:|1"},
         "'y' is not a valid floating point value"},
        {"section", "NewIntersectionAct", {"2.5"},
         {"Yeni arakesit...|Boyut sayısı:|2"}, "'2.5' is not a valid integer value"},
        {"section too deep", "NewIntersectionAct", {"3"},
         {"Yeni arakesit...|Boyut sayısı:|2"}, "Arakesitin boyut sayısı 0 ile 2 arasında olmalıdır."},
        {"section negative", "NewIntersectionAct", {"-1"},
         {"Yeni arakesit...|Boyut sayısı:|2"}, "Arakesitin boyut sayısı 0 ile 2 arasında olmalıdır."},
    };
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    const std::string body = Text(window->Body());
    for (const auto& c : cases) {
      f.Prompts.Queries.clear();
      f.Prompts.Errors.clear();
      f.Prompts.Answers = c.Answers;
      f.Trigger(c.Action);
      QVERIFY2(f.Prompts.Queries == c.Queries, c.Name);
      const QStringList errors = *c.Error ? QStringList{QString::fromUtf8(c.Error)} : QStringList{};
      QVERIFY2(f.Prompts.Errors == errors, qPrintable(QString::fromUtf8(c.Name) + ": " + f.Prompts.Errors.join('/')));
      QVERIFY2(Text(window->Body()) == body, c.Name);
      QCOMPARE(f.Form.DocumentCount(), 1);
      QCOMPARE(f.Form.ActiveDocument(), window);
      QVERIFY(window->Document.Sections().empty());
    }
  }

  // Constructions that work reset the axes after a change of dimension;
  // scaling only redraws. A refusal shows the core's message.
  void Constructions() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 2);
    TObj expected;
    window->Body().CopyTo(expected);
    window->Document.Navigation.Horizontal.Axis1 = 0;
    f.Prompts.Answers = {"50"};
    f.Trigger("ScaleAct");
    expected.Scale(0.5);
    QVERIFY(Distance(window->Body(), expected) < 1e-12);
    QCOMPARE(window->Document.Navigation.Horizontal.Axis1, 0);

    f.Prompts.Answers = {"100"};
    f.Trigger("MakePrismAct");
    QCOMPARE(window->Body().GetDim(), 3);
    QCOMPARE(window->Document.Navigation.Horizontal.Axis1, 2);
    QCOMPARE(f.Status(2), QStringLiteral("3 boyutlu."));

    f.Prompts.Answers = {"b0", "4", "1"};
    f.Trigger("MakeCylinderAct");
    QCOMPARE(window->Body().GetDim(), 4);
    QCOMPARE(f.Status(0), QStringLiteral("Yatay: b3 - b0"));
    QVERIFY(f.Prompts.Errors.isEmpty());

    // The position vector: the selector on the last axis; OK copies all ten
    // components back and redraws, Cancel leaves the body.
    window->Body().Position[1] = 3;
    auto* vector = Child<TVectorForm>(&f.Form, "VectorForm");
    int selected = -1;
    for (const bool ok : {false, true}) {
      WhenModalActive([&, ok](QWidget*) {
        selected = vector->Coordinate();
        TPosition position = vector->Position();
        position.X[9] = 12;
        vector->SetPosition(position);
        Child<QPushButton>(vector, ok ? "OkBtn" : "CancelBtn")->click();
      });
      f.Trigger("VectorizeAct");
      QCOMPARE(selected, 3);
      QCOMPARE(window->Body().Position[9], ok ? 12.0 : 0.0);
      QCOMPARE(window->Body().Position[1], 3.0);
    }

    // An empty body of dimension 10 (a window before its body is opened)
    // cannot grow.
    TMDIChild* empty = f.Form.AddDocumentWindow(QStringLiteral("empty"));
    f.Form.UpdateMenus();
    QCOMPARE(f.Status(2), QStringLiteral("10 boyutlu."));
    f.Prompts.Answers = {"100"};
    f.Trigger("MakePyramidAct");
    QCOMPARE(f.Prompts.Errors.size(), 1);
    QCOMPARE(empty->Body().GetDim(), 10);
  }

  // The hull of the active body's vertices opens in a new window; the body
  // it came from stays as it was. A refusal opens nothing and says why.
  void HullOfTheActiveBody() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* sphere = f.NewBody(1, 3, 8);
    const std::string before = Text(sphere->Body());
    f.Trigger("HullAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    QCOMPARE(f.Form.DocumentCount(), 2);
    TMDIChild* hull = f.Form.ActiveDocument();
    QVERIFY(hull != sphere);
    QCOMPARE(hull->Caption(), sphere->Caption() + QStringLiteral("-örtü"));
    const std::vector<std::size_t> counts = {26, 56, 32, 1};
    for (int k = 0; k <= 3; ++k) QCOMPARE(hull->Body().Lists[k].size(), counts[static_cast<std::size_t>(k)]);
    QCOMPARE(f.Status(2), QStringLiteral("3 boyutlu."));
    QVERIFY(hull->NoFile);
    QCOMPARE(Text(sphere->Body()), before);

    // A point spans no dimension; an empty body has no vertices.
    for (const int kind : {5, -1}) {
      TMDIChild* window = kind < 0 ? f.Form.AddDocumentWindow(QStringLiteral("empty")) : f.NewBody(kind, 3);
      f.Form.UpdateMenus();
      const std::string unchanged = Text(window->Body());
      const int open = f.Form.DocumentCount();
      f.Prompts.Errors.clear();
      f.Trigger("HullAct");
      QCOMPARE(f.Prompts.Errors.size(), 1);
      QCOMPARE(f.Form.DocumentCount(), open);
      QCOMPARE(f.Form.ActiveDocument(), window);
      QCOMPARE(Text(window->Body()), unchanged);
    }
    QVERIFY2(f.Prompts.Errors[0].contains(QStringLiteral("nokta yok")), qPrintable(f.Prompts.Errors[0]));
  }

  // The angle reads "." whatever the locale; one that is no number ("abc",
  // a decimal comma, nothing) is refused with the conversion error and turns
  // nothing; axes equal or outside the body turn nothing.
  void RotateByAngle() {
    const struct {
      const char* Axis1;
      const char* Axis2;
      const char* Angle;
      int A, C;
      double Degrees;
    } cases[] = {
        {"b0", "b1", "90.00", 0, 1, 90}, {"b0", "b1", "abc", 0, 0, 0}, {"b0", "b1", "45,5", 0, 0, 0},
        {"b0", "b1", "1e1", 0, 1, 10},   {"b2", "b0", "-30", 2, 0, -30}, {"b1", "b1", "90", 1, 1, 0},
        {"b0", "b5", "90", 0, 0, 0},     {"b0", "b1", "", 0, 0, 0},
    };
    // The angles that are no number, each refused with its text.
    QStringList refused;
    for (const char* angle : {"abc", "45,5", ""})
      refused << QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromLatin1(angle));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    auto* dialog = Child<TRotateForm>(&f.Form, "RotateForm");
    TAxisEdit* r1 = Child<TAxisEdit>(dialog, "R1Edit");
    TAxisEdit* r2 = Child<TAxisEdit>(dialog, "R2Edit");
    for (const auto& c : cases) {
      TObj expected;
      window->Body().CopyTo(expected);
      QString shown;
      WhenModalActive([&](QWidget*) {
        shown = r1->Text() + r2->Text();
        r1->SetText(QString::fromLatin1(c.Axis1));
        r2->SetText(QString::fromLatin1(c.Axis2));
        Child<QComboBox>(dialog, "REdit")->setEditText(QString::fromLatin1(c.Angle));
        Child<QPushButton>(dialog, "OkBtn")->click();
      });
      f.Trigger("RotateAct");
      QCOMPARE(shown, QStringLiteral("b2b0"));
      TMatrix m;
      m.Dim = 3;
      if (c.A == c.C)
        SetIdentity(m);
      else
        SetRotation(m, c.A, c.C, c.Degrees / 180 * std::numbers::pi);
      expected.Transform(m);
      QVERIFY2(Distance(window->Body(), expected) < 1e-9, c.Angle);
    }
    QCOMPARE(dialog->AngleText(), QString());
    QCOMPARE(f.Prompts.Errors, refused);
    f.Prompts.Errors.clear();

    // An axis field without a digit ends the command before any change.
    const std::string before = Text(window->Body());
    WhenModalActive([&](QWidget*) {
      r1->SetText(QStringLiteral("b "));
      Child<QComboBox>(dialog, "REdit")->setEditText(QStringLiteral("10"));
      Child<QPushButton>(dialog, "OkBtn")->click();
    });
    f.Trigger("RotateAct");
    QCOMPARE(f.Prompts.Errors, QStringList({"' ' is not a valid integer value"}));
    QCOMPARE(Text(window->Body()), before);
    QLocale::setDefault(QLocale::c());
  }

  // The planes dialog shows the document's planes and reads all six fields
  // back, keeping a field whose axis is not below the dimension; a bad field
  // stops the reading there.
  void RotationPlanes() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    TNavigation& d = window->Document.Navigation;
    d.Vertical.Mode = TDragMode::Shift;
    auto* dialog = Child<TRotPlanesForm>(&f.Form, "RotPlanesForm");
    TRadioGroup* hGroup = Child<TRadioGroup>(dialog, "HGroup");
    TRadioGroup* vGroup = Child<TRadioGroup>(dialog, "VGroup");
    QStringList shown;
    auto answer = [&](QStringList texts, int hMode) {
      WhenModalActive([&, texts, hMode](QWidget*) {
        shown.clear();
        int i = 0;
        for (const char* name : {"H1Edit", "H2Edit", "H3Edit", "V1Edit", "V2Edit", "V3Edit"}) {
          TAxisEdit* edit = Child<TAxisEdit>(dialog, name);
          shown << edit->Text() + (edit->isEnabled() ? "" : "-");
          edit->SetText(texts[i++]);
        }
        shown << QString::number(hGroup->ItemIndex()) + QString::number(vGroup->ItemIndex());
        hGroup->SetItemIndex(hMode);
        Child<QPushButton>(dialog, "OkBtn")->click();
      });
      f.Trigger("RotatingPlanesAct");
    };
    answer({"b5", "b1", "b1", "b0", "b2", "b2"}, 1);
    QCOMPARE(shown, QStringList({"b2", "b0", "b2-", "b1-", "b2-", "b0", "01"}));
    QCOMPARE(d.Horizontal.Axis1, 2);
    QCOMPARE(d.Horizontal.Axis2, 1);
    QCOMPARE(d.Horizontal.ShiftAxis, 1);
    QCOMPARE(d.Vertical.Axis1, 0);
    QCOMPARE(d.Vertical.Axis2, 2);
    QCOMPARE(d.Vertical.ShiftAxis, 2);
    QVERIFY(d.Horizontal.Mode == TDragMode::Shift);
    QVERIFY(d.Vertical.Mode == TDragMode::Shift);
    // The status bar follows at once.
    QCOMPARE(f.Status(0), QStringLiteral("Yatay: b2 - b1"));
    QCOMPARE(f.Status(1), QStringLiteral("Dikey: b0 - b2"));

    answer({"b0", "b2", "b0", "b ", "b1", "b1"}, 0);
    QCOMPARE(f.Prompts.Errors, QStringList({"' ' is not a valid integer value"}));
    QCOMPARE(d.Horizontal.Axis1, 0);
    QCOMPARE(d.Horizontal.Axis2, 2);
    QCOMPARE(d.Horizontal.ShiftAxis, 0);
    QCOMPARE(d.Vertical.Axis1, 0);
    QCOMPARE(d.Vertical.Axis2, 2);
    QCOMPARE(d.Vertical.ShiftAxis, 2);
    QVERIFY(d.Horizontal.Mode == TDragMode::Shift);
    QCOMPARE(f.Status(0), QStringLiteral("Yatay: b0 - b2"));
  }

  // A construction that stops half-way on an inconsistent body (a face with
  // a dangling reference, as a file may hold) shows its message; the status
  // bar then shows the body as the construction left it.
  void StoppedConstruction() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    Child<QFileDialog>(&f.Form, "OpenDialog")->setOption(QFileDialog::DontUseNativeDialog);
    const QString path = f.Folder.path() + "/dangling.body";
    WriteFile(path, "2\r\n\r\n1\r\n 1 2 7\r\n\r\n3\r\n 1 2\r\n 2 3\r\n 3 1\r\n\r\n3\r\n 0 0\r\n 1 0\r\n 0 1\r\n");
    AnswerFileDialog(path);
    f.Trigger("FileOpen1");
    TMDIChild* window = f.Form.ActiveDocument();
    QVERIFY(window);
    QCOMPARE(f.Status(2), QStringLiteral("2 boyutlu."));
    f.Prompts.Answers = {"10"};
    f.Trigger("MakePrismAct");
    QCOMPARE(f.Prompts.Messages.size(), 1);
    QCOMPARE(f.Status(2), QStringLiteral("%1 boyutlu.").arg(window->Body().GetDim()));
  }

  // A document window that closes (and is freed) while a command's prompt or
  // dialog is open ends the command: nothing is built into the freed body,
  // no window is left, no message shows.
  void WindowClosedWhileAsked() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    Child<QFileDialog>(&f.Form, "SaveDialog")->setOption(QFileDialog::DontUseNativeDialog);
    TPromptsWithMeanwhile prompts;
    auto closeActive = [&f] {
      f.Form.ActiveDocument()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    auto closeAll = [&f] {
      for (QMdiSubWindow* window : Area(f.Form)->subWindowList()) window->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QString saved = f.Folder.path() + "/never.body";

    // Prompts. A section's prompt is asked with the new window active: that
    // one closes, and its source stays.
    const struct {
      const char* Action;
      QStringList Answers;
      int WindowsLeft;
    } prompted[] = {{"ScaleAct", {"50"}, 0},          {"MakePrismAct", {"10"}, 0},
                    {"MakePyramidAct", {"10"}, 0},    {"MakeCylinderAct", {"b0", "8", "1"}, 0},
                    {"NewIntersectionAct", {"1"}, 0}};
    for (const auto& c : prompted) {
      closeAll();
      f.NewBody(0, 2);
      prompts.Meanwhile = closeActive;
      prompts.Answers = c.Answers;
      prompts.Errors.clear();
      f.Trigger(c.Action);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // A section's prompt comes before its window: the source that closed
      // meanwhile is named, and nothing opens.
      const QStringList errors = QByteArray(c.Action) == "NewIntersectionAct"
                                     ? QStringList({QStringLiteral("Arakesitin alınacağı pencere kapandı.")})
                                     : QStringList();
      QVERIFY2(prompts.Errors == errors, c.Action);
      QVERIFY2(f.Form.DocumentCount() == c.WindowsLeft, c.Action);
    }
    prompts.Errors.clear();

    // Dialogs, answered with OK once the window has gone; the new-body
    // dialog is asked with its new window active.
    for (const char* action : {"RotateAct", "RotatingPlanesAct", "VectorizeAct", "FileSaveAs1", "FileNew1"}) {
      closeAll();
      if (QByteArray(action) != "FileNew1") f.NewBody(0, 2);
      WhenModal([&](QWidget* modal) {
        closeActive();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
          files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(saved);
          static_cast<QDialog*>(files)->accept();
        } else {
          Child<QPushButton>(modal, "OkBtn")->click();
        }
        return true;
      });
      f.Trigger(action);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY2(prompts.Errors.isEmpty(), action);
      QVERIFY2(f.Form.DocumentCount() == 0, action);
    }
    QVERIFY(!QFile::exists(saved));

    // The frame closing: while it asks about the first of two modified
    // documents, the second closes (asking too, and discarded).
    closeAll();
    f.NewBody(0, 2);
    f.NewBody(0, 3);
    prompts.Meanwhile = [&f] {
      Area(f.Form)->subWindowList().last()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    f.Trigger("FileExit1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.Form.isVisible());
    QVERIFY(prompts.Errors.isEmpty());
  }

  // A 3-D model of a body of four dimensions is its wireframe: the prompt's
  // radius makes its edges tubes (STL holds them), Cancel writes nothing.
  void ModelOfAWireframeAsksForTubes() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    Child<QFileDialog>(&f.Form, "SaveDialog")->setOption(QFileDialog::DontUseNativeDialog);
    TMDIChild* window = f.NewBody(0, 4);
    const QString model = f.Folder.path() + "/tesseract.stl";
    AnswerFileDialog(model);
    f.Trigger("FileSaveAs1");
    QVERIFY(!QFile::exists(model));
    QCOMPARE(f.Prompts.Queries.size(), 1);
    QVERIFY(f.Prompts.Queries[0].endsWith(QStringLiteral("|1")));

    f.Prompts.Answers = {"2"};
    AnswerFileDialog(model);
    f.Trigger("FileSaveAs1");
    const std::string stl = ReadFile(model);
    // Binary STL: an 80-byte header, the triangle count, 50 bytes a triangle.
    QVERIFY(stl.size() > 84);
    uint32_t triangles = 0;
    std::memcpy(&triangles, stl.data() + 80, 4);
    QVERIFY(triangles > 0);
    QCOMPARE(stl.size(), std::size_t{84} + 50 * std::size_t{triangles});
    // The document keeps its name and stays unsaved.
    QVERIFY(window->Document.Modified());
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  // Save, Save as, Open and Reload with real files.
  void Files() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    Child<QFileDialog>(&f.Form, "OpenDialog")->setOption(QFileDialog::DontUseNativeDialog);
    Child<QFileDialog>(&f.Form, "SaveDialog")->setOption(QFileDialog::DontUseNativeDialog);
    const QString dir = f.Folder.path();
    const QString path = dir + "/a.txt";

    // A new body has no folder: Save asks for a name.
    TMDIChild* window = f.NewBody(0, 3);
    AnswerFileDialog(path);
    f.Trigger("FileSave1");
    QVERIFY(QFile::exists(path));
    QCOMPARE(window->Caption(), QStringLiteral("a.txt"));
    QCOMPARE(window->Folder, dir);
    QVERIFY(window->NoFile);

    // Save writes the folder and caption again; Reload reads them back.
    f.Prompts.Answers = {"50"};
    f.Trigger("ScaleAct");
    const std::string scaled = Text(window->Body());
    f.Trigger("FileSave1");
    TObj saved;
    saved.LoadFromFile(QFile::encodeName(path).toStdString());
    QCOMPARE(Text(saved), scaled);
    window->Body().Position[0] = 7;
    f.Prompts.Answers = {"300"};
    f.Trigger("ScaleAct");
    f.Trigger("Reload");
    QCOMPARE(Text(window->Body()), scaled);
    QCOMPARE(window->Body().Position[0], 7.0);

    // Open: the file's name and folder, reload enabled.
    AnswerFileDialog(path);
    f.Trigger("FileOpen1");
    TMDIChild* opened = f.Form.ActiveDocument();
    QVERIFY(opened != window);
    QCOMPARE(opened->Caption(), QStringLiteral("a.txt"));
    QCOMPARE(opened->Folder, dir);
    QVERIFY(!opened->NoFile);
    QVERIFY(Action(f.Form, "Tekrarykle1")->isEnabled());
    QCOMPARE(Text(opened->Body()), scaled);

    // A reload that fails leaves the body; an open that fails leaves no window.
    WriteFile(path, "not a body\r\n");
    f.Trigger("Reload");
    QCOMPARE(f.Prompts.Errors.size(), 1);
    QCOMPARE(Text(opened->Body()), scaled);
    AnswerFileDialog(path);
    f.Trigger("FileOpen1");
    QCOMPARE(f.Prompts.Errors.size(), 2);
    QCOMPARE(f.Form.DocumentCount(), 2);
    QCOMPARE(f.Form.ActiveDocument(), opened);

    // A name that does not exist starts a new body under that name.
    const QString fresh = dir + "/sub/b.body";
    QDir(dir).mkdir("sub");
    f.AnswerNewBody(0, 2);
    AnswerFileDialog(fresh);
    f.Trigger("FileOpen1");
    QTRY_COMPARE(f.Form.DocumentCount(), 3);
    TMDIChild* named = f.Form.ActiveDocument();
    QCOMPARE(named->Caption(), QStringLiteral("b.body"));
    QCOMPARE(named->Folder, dir + "/sub");
    QVERIFY(named->NoFile);
    f.Trigger("FileSave1");
    QVERIFY(QFile::exists(fresh));
    QCOMPARE(f.Prompts.Errors.size(), 2);
  }

  // OFF files: the dialogs offer each format; open, save, save as and reload
  // follow the extension; what cannot be read or written shows its error and
  // leaves the document and the file as they were.
  void OffFiles() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    // Saving offers the 3-D models too, which cannot be opened.
    for (const char* name : {"OpenDialog", "SaveDialog"}) {
      auto* dialog = Child<QFileDialog>(&f.Form, name);
      dialog->setOption(QFileDialog::DontUseNativeDialog);
      QStringList filters{QStringLiteral("Cisim dosyaları (*.body)"), QStringLiteral("OFF dosyaları (*.off *.OFF)")};
      if (QByteArray(name) == "SaveDialog") filters << QStringLiteral("3-B modeller (*.stl *.obj)");
      filters << QStringLiteral("Tüm dosyalar (*)");
      QCOMPARE(dialog->nameFilters(), filters);
      QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Tüm dosyalar (*)"));
    }
    const QString dir = f.Folder.path();
    const QString path = dir + "/simplex.off";
    TObj simplex;
    CreateSimplex(simplex, 4, 100);
    WriteFile(path, SaveOffToText(simplex));
    auto readOff = [](const QString& file) {
      TObj body;
      LoadOffFile(body, QFile::encodeName(file).toStdString());
      return Text(body);
    };

    // Open reads OFF by the extension.
    AnswerFileDialog(path);
    f.Trigger("FileOpen1");
    TMDIChild* window = f.Form.ActiveDocument();
    QVERIFY(window);
    QCOMPARE(window->Caption(), QStringLiteral("simplex.off"));
    QVERIFY(!window->NoFile);
    QCOMPARE(window->Body().GetDim(), 4);
    for (int k = 0; k <= 4; ++k) QCOMPARE(window->Body().Lists[k].size(), std::size_t{k == 0 || k == 3 ? 5u : k == 4 ? 1u : 10u});
    QCOMPARE(SaveOffToText(window->Body()), SaveOffToText(simplex));
    QVERIFY(f.Prompts.Errors.isEmpty());

    // Save writes OFF again; Reload reads it back.
    f.Prompts.Answers = {"50"};
    f.Trigger("ScaleAct");
    const std::string scaled = Text(window->Body());
    f.Trigger("FileSave1");
    QCOMPARE(ReadFile(path).substr(0, 15), std::string("4OFF\n5 10 10 5\n"));
    QCOMPARE(readOff(path), scaled);
    f.Prompts.Answers = {"300"};
    f.Trigger("ScaleAct");
    f.Trigger("Reload");
    QCOMPARE(Text(window->Body()), scaled);

    // A file that is no longer OFF: Reload keeps the body, Open opens nothing.
    const std::string saved = ReadFile(path);
    WriteFile(path, "4OFF\n5 10 10 5\n0 0 0 0\n");
    f.Trigger("Reload");
    QCOMPARE(f.Prompts.Errors.size(), 1);
    QVERIFY2(f.Prompts.Errors[0].contains(QStringLiteral("simplex.off', satır 2: köşe sayısı 5")), qPrintable(f.Prompts.Errors[0]));
    QCOMPARE(Text(window->Body()), scaled);
    AnswerFileDialog(path);
    f.Trigger("FileOpen1");
    QCOMPARE(f.Prompts.Errors.size(), 2);
    QCOMPARE(f.Form.DocumentCount(), 1);
    WriteFile(path, saved);

    // Save as: the name decides the format; under the OFF filter a name
    // without an extension becomes an OFF file.
    AnswerFileDialog(dir + "/plain", TMainForm::OffFilesFilter());
    f.Trigger("FileSaveAs1");
    QCOMPARE(window->Caption(), QStringLiteral("plain.off"));
    QCOMPARE(readOff(dir + "/plain.off"), scaled);
    AnswerFileDialog(dir + "/again.body");
    f.Trigger("FileSaveAs1");
    QCOMPARE(window->Caption(), QStringLiteral("again.body"));
    TObj asBody;
    asBody.LoadFromFile(QFile::encodeName(dir + "/again.body").toStdString());
    QCOMPARE(Text(asBody), scaled);
    AnswerFileDialog(dir + "/Upper.OFF", TMainForm::AllFilesFilter());
    f.Trigger("FileSaveAs1");
    QCOMPARE(readOff(dir + "/Upper.OFF"), scaled);
    QVERIFY(f.Prompts.Errors.size() == 2);

    // The cone is two solids, which OFF cannot hold: nothing is written, over
    // an old file or where there was none, and the caption stays.
    TMDIChild* cone = f.NewBody(3, 3, 4);
    const QString caption = cone->Caption();
    WriteFile(dir + "/old.off", "old");
    for (const QString& target : {dir + "/cone.off", dir + "/old.off"}) {
      AnswerFileDialog(target);
      f.Trigger("FileSaveAs1");
      QVERIFY2(f.Prompts.Errors.last().contains(QStringLiteral("OFF olarak kaydedilemiyor: 3 boyutlu 2. eleman")), qPrintable(f.Prompts.Errors.last()));
      QCOMPARE(cone->Caption(), caption);
    }
    QCOMPARE(f.Prompts.Errors.size(), 4);
    QVERIFY(!QFile::exists(dir + "/cone.off"));
    QCOMPARE(ReadFile(dir + "/old.off"), std::string("old"));
  }
};

TESSARIM_UI_TEST(CommandsTest)
#include "CommandsTest.moc"
