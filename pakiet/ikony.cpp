// sumora-ikony: the game's icon at the sizes of the hicolor theme, scaled from its
// painted picture, for the system package.
#include <QDir>
#include <QImage>
#include <cstdio>

namespace {

const int ROZMIARY[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("Usage: sumora-ikony ICON.png NAME DIR\n"
               "Writes DIR/hicolor/NxN/apps/NAME.png for N in 16 22 24 32 48 64 128 256.\n",
               stderr);
    // Exit status 2 is for wrong usage, 1 for a read or write failure.
    return 2;
  }
  const QImage ikona(QString::fromLocal8Bit(argv[1]));
  if (ikona.isNull()) {
    std::fprintf(stderr, "sumora-ikony: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int n : ROZMIARY) {
    // Both %2 are filled with n, giving for example DIR/hicolor/48x48/apps.
    const QString folder = QString("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[3])).arg(n);
    const QString plik = folder + "/" + QString::fromLocal8Bit(argv[2]) + ".png";
    // A picture already n×n is kept as is; any other is scaled to n×n ignoring its proportions, so
    // a non-square source is stretched.
    const QImage obraz = ikona.size() == QSize(n, n)
                             ? ikona
                             : ikona.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The first failure stops the run; sizes already written stay.
    if (!QDir().mkpath(folder) || !obraz.save(plik)) {
      std::fprintf(stderr, "sumora-ikony: cannot write %s\n", qPrintable(plik));
      return 1;
    }
  }
  return 0;
}
