// Not a test: opens a large body in a document window of the frame and closes
// it again, a number of times, and prints the process's resident memory
// (from /proc/self/statm) before the first open and after every open and
// close. Closing a document must give its memory back: after the last close
// the figure should be near the first one.
//   build/tests/ui/ui_memory_cycle [--file FILE] [--cycles N] [--beside] [KIND DIM DETAIL]
// With a file, each open reads it (as the open command does); without, each
// open generates the body (as the new-body dialog does), by default the
// 6-sphere of detail 16. With --beside a small body (a cube) stays open in
// another window all the time, so that the memory in use never drops to
// nothing. Runs on the offscreen platform unless told otherwise.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QStringList>

#include "construct/Generators.h"
#include "geometry/Pool.h"
#include "model/FileFormats.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

int Usage() {
  std::fprintf(stderr, "usage: ui_memory_cycle [--file FILE] [--cycles N] [--beside] [KIND DIM DETAIL]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments().mid(1);
  QString file;
  int cycles = 10;
  bool beside = false;
  TBodyParams params{TBodyKind::Sphere, 6, 100, 16};
  while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
    const QString option = args.takeFirst();
    if (option == QLatin1String("--beside")) {
      beside = true;
      continue;
    }
    if (args.isEmpty()) return Usage();
    if (option == QLatin1String("--file")) {
      file = args.takeFirst();
    } else if (option == QLatin1String("--cycles")) {
      cycles = args.takeFirst().toInt();
    } else {
      return Usage();
    }
  }
  if (args.size() == 3) {
    for (const TBodyKindInfo& info : BodyKinds()) {
      if (args[0] == QLatin1String(info.Name)) params.Kind = info.Kind;
    }
    params.Dimensions = args[1].toInt();
    params.Detail = args[2].toInt();
  } else if (!args.isEmpty() || cycles < 1) {
    return Usage();
  }
  if (!file.isEmpty() && !QFileInfo(file).isFile()) {
    std::fprintf(stderr, "no file %s\n", qPrintable(file));
    return 2;
  }

  TMainForm form;
  form.show();
  form.CreateDialogs();
  if (beside) {
    TMDIChild* cube = form.AddDocumentWindow(QStringLiteral("Küp"));
    cube->Document.OpenGenerated({TBodyKind::Cube, 3, 100, 16});
  }
  Settle();
  const double start = ResidentMegabytes();
  std::printf("before the first open: %.1f MB\n", start);
  double last = start;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    TMDIChild* window = nullptr;
    if (!file.isEmpty()) {
      window = form.OpenDocument(file, nullptr);
    } else {
      window = form.AddDocumentWindow(QStringLiteral("Adsız"));
      window->Document.OpenGenerated(params);
    }
    Settle();
    const double open = ResidentMegabytes();
    std::size_t elements = 0;
    for (const TElementList& list : window->Body().Lists) elements += list.size();
    QElapsedTimer clock;
    clock.start();
    window->close();
    Settle();
    const qint64 closing = clock.elapsed();
    last = ResidentMegabytes();
    std::printf("cycle %2d: %zu elements; open %.1f MB, closed %.1f MB in %lld ms (pool: %.1f MB in use, %.1f MB held)\n",
                cycle, elements, open, last, closing, static_cast<double>(PoolBytesInUse()) / (1024 * 1024),
                static_cast<double>(PoolBytesReserved()) / (1024 * 1024));
    std::fflush(stdout);
  }
  std::printf("after the last close: %.1f MB, %+.1f%% of the start\n", last, (last / start - 1) * 100);
  return 0;
}
