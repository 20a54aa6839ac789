/*
 * Provides the shared helpers for the online tests. It keeps one QApplication for the whole
 * process, and it builds uncompressed ZIP archives with libzip and returns their bytes. It reads,
 * writes and lists files, and it holds a test key pair that signs raw data or release statements
 * in the layout the release check expects. It also builds a window whose callbacks record every
 * text shown or asked and replay queued yes/no answers, so a test can follow a dialog without a
 * screen.
 */
#include "pomoc.h"

#include <zip.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace sumora::test {

// The statics create the QApplication once, on the first call, and never destroy it. argc and argv
// stay static because QApplication needs them valid for its whole lifetime.
void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "online_test";
  static char* argv[] = {nazwa, nullptr};
  static QApplication* aplikacja = new QApplication(argc, argv);
  (void)aplikacja;
}

// Writes the archive to a temporary file, reads its bytes back and returns them, and the folder is
// removed on return. A failure at any libzip step aborts the test process.
QByteArray ZrobZip(const QList<TWpisZip>& wpisy) {
  QTemporaryDir folder;
  const QString sciezka = folder.filePath("a.zip");
  int blad = 0;
  zip_t* archiwum = zip_open(sciezka.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
  if (!archiwum) qFatal("cannot create a test archive");
  // A deque keeps the addresses of its earlier elements on push_back, so the pointers handed to
  // libzip stay valid until zip_close.
  std::deque<QByteArray> dane;  // libzip reads the buffers when the archive is closed
  for (const TWpisZip& wpis : wpisy) {
    dane.push_back(wpis.dane);
    // A source is made for every entry, directories included.
    zip_source_t* zrodlo = zip_source_buffer(archiwum, dane.back().constData(), dane.back().size(), 0);
    const zip_int64_t i = wpis.nazwa.endsWith('/')
                              ? zip_dir_add(archiwum, wpis.nazwa.toUtf8().constData(), ZIP_FL_ENC_UTF_8)
                              : zip_file_add(archiwum, wpis.nazwa.toUtf8().constData(), zrodlo,
                                             ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) qFatal("cannot add %s: %s", qPrintable(wpis.nazwa), zip_strerror(archiwum));
    // A directory entry never takes the source, so it is freed here. A file entry passes ownership
    // of the source to the archive once zip_file_add succeeds.
    if (wpis.nazwa.endsWith('/')) zip_source_free(zrodlo);
    zip_set_file_compression(archiwum, i, ZIP_CM_STORE, 0);
    // The Unix mode goes into the high 16 bits of the external attributes; for example, 0755 is
    // stored as 0755 << 16.
    if (wpis.tryb_unix)
      zip_file_set_external_attributes(archiwum, i, 0, ZIP_OPSYS_UNIX, wpis.tryb_unix << 16);
  }
  if (zip_close(archiwum) != 0) qFatal("cannot write a test archive");
  return CzytajPlik(sciezka);
}

// A file that is missing or cannot be opened yields an empty array, the same result as an empty
// file.
QByteArray CzytajPlik(const QString& sciezka) {
  QFile plik(sciezka);
  return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void ZapiszPlik(const QString& sciezka, const QByteArray& dane) {
  // Creates the parent folders first. The process aborts if the open fails or fewer bytes are
  // written than given.
  QDir().mkpath(QFileInfo(sciezka).absolutePath());
  QFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
    qFatal("cannot write %s", qPrintable(sciezka));
}

// Lists paths relative to the folder for every file, hidden and system ones included, in all
// subfolders, sorted; folders themselves are not listed.
QStringList PlikiW(const QString& folder) {
  QStringList pliki;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) pliki << QDir(folder).relativeFilePath(it.next());
  pliki.sort();
  return pliki;
}

// Aborts the test process if no key pair can be made.
TKluczTestowy::TKluczTestowy() {
  auto nowa = NowaParaKluczy();
  if (!nowa) qFatal("cannot make a test key pair");
  para = *nowa;
}

QString TKluczTestowy::Podpis(const QByteArray& dane) const {
  auto podpis = sumora::Podpisz(para.prywatny, reinterpret_cast<const unsigned char*>(dane.constData()),
                                static_cast<std::size_t>(dane.size()));
  return QString::fromStdString(DoBase64(*podpis));
}

// Must match TrescWydania byte for byte; PodpisWydaniaTest compares the two.
QByteArray TrescWydaniaTestowa(const QString& produkt, const QString& wersja, const QByteArray& archiwum) {
  return produkt.toUtf8() + "\n" + wersja.toUtf8() + "\n" +
         QCryptographicHash::hash(archiwum, QCryptographicHash::Sha256).toHex() + "\n";
}

QString TKluczTestowy::PodpisWydania(const QString& wersja, const QByteArray& archiwum,
                                     const QString& produkt) const {
  return Podpis(TrescWydaniaTestowa(produkt, wersja, archiwum));
}

// The callbacks capture this, so this object must outlive the returned window. A question with no
// queued answer gets false. Each close request is counted, runs the optional hook and then returns
// zgoda_na_zamkniecie.
TOknoDlaOnline TOknoSkryptowe::Okno() {
  TOknoDlaOnline okno;
  okno.PokazKomunikat = [this](const QString& t, int) { komunikaty << t; };
  okno.PytanieTakAnuluj = [this](const QString& t) {
    pytania << t;
    if (odpowiedzi.empty()) return false;
    const bool tak = odpowiedzi.front();
    odpowiedzi.pop_front();
    return tak;
  };
  okno.ZakonczGre = [this] {
    ++zamkniecia;
    if (przy_zamknieciu) przy_zamknieciu();
    return zgoda_na_zamkniecie;
  };
  return okno;
}

}  // namespace sumora::test
