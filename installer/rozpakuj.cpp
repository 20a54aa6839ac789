/*
 * Reads ZIP archives through libzip. Otworz opens an archive read-only, Spis checks every entry's
 * name and size and builds a list of cleaned relative paths, and Rozpakuj writes each entry under
 * the target folder while reporting the percentage of unpacked bytes. The handle is closed by
 * zip_discard through a unique_ptr on every return path. A single unsafe name rejects the whole
 * archive before anything is written.
 */
#include "rozpakuj.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace instalator {

namespace {

struct TZamknijZip {
  // zip_discard closes the archive without writing changes, which is enough for read-only use.
  void operator()(zip_t* z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TZamknijZip>;

TZip Otworz(const QString& plik, QString* blad) {
  int kod = 0;
  zip_t* z = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY, &kod);
  if (!z) {
    zip_error_t e;
    // The numeric error from zip_open is turned into text for the user's message.
    zip_error_init_with_code(&e, kod);
    if (blad) *blad = QStringLiteral("Nie można otworzyć archiwum %1 (%2).").arg(plik, zip_error_strerror(&e));
    zip_error_fini(&e);
  }
  return TZip(z);
}

std::optional<std::vector<TWpisArchiwum>> Spis(zip_t* z, QString* blad) {
  std::vector<TWpisArchiwum> wpisy;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    // An entry whose name or size libzip cannot report counts as damage.
    if (zip_stat_index(z, i, ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE)) {
      if (blad) *blad = QStringLiteral("Archiwum jest uszkodzone (wpis %1).").arg(i);
      return std::nullopt;
    }
    const QString nazwa = QString::fromUtf8(st.name);
    if (!CzyBezpiecznaNazwa(nazwa)) {
      if (blad) *blad = QStringLiteral("Archiwum zawiera niedozwoloną ścieżkę: %1").arg(nazwa);
      return std::nullopt;
    }
    // Backslashes are normalised, and the trailing "/" that marks a folder is checked before
    // cleanPath drops it.
    QString wzgledna = QString(nazwa).replace('\\', '/');
    const bool katalog = wzgledna.endsWith('/');
    wpisy.push_back({QDir::cleanPath(wzgledna), static_cast<qint64>(st.size), katalog});
  }
  return wpisy;
}

}  // namespace

bool CzyBezpiecznaNazwa(const QString& nazwa) {
  const QString n = QString(nazwa).replace('\\', '/');
  if (n.isEmpty() || n.startsWith('/') || n.contains(QChar(0))) return false;
  // Rejects drive-letter names such as "C:foo".
  if (n.size() >= 2 && n[1] == ':' && n[0].isLetter()) return false;
  bool cos = false;
  for (const QString& czesc : n.split('/')) {
    if (czesc == "..") return false;
    // The name needs at least one real component, so "." or "./" alone is rejected while "a/./b"
    // passes.
    if (!czesc.isEmpty() && czesc != ".") cos = true;
  }
  return cos;
}

std::optional<std::vector<TWpisArchiwum>> SpisArchiwum(const QString& plik, QString* blad) {
  TZip z = Otworz(plik, blad);
  if (!z) return std::nullopt;
  return Spis(z.get(), blad);
}

qint64 RozmiarPoRozpakowaniu(const QString& plik) {
  const auto wpisy = SpisArchiwum(plik, nullptr);
  if (!wpisy) return -1;
  qint64 suma = 0;
  for (const TWpisArchiwum& w : *wpisy) suma += w.rozmiar;
  return suma;
}

bool Rozpakuj(const QString& plik, const QString& cel, const std::function<void(int)>& postep,
              QString* blad) {
  TZip z = Otworz(plik, blad);
  if (!z) return false;
  const auto wpisy = Spis(z.get(), blad);
  if (!wpisy) return false;
  qint64 razem = 0, zrobione = 0;
  for (const TWpisArchiwum& w : *wpisy) razem += w.rozmiar;
  int procent = 0;
  if (postep) postep(0);
  const QDir baza(cel);
  std::vector<char> bufor(1 << 16);
  // `i` is also the archive index, because Spis listed every entry in archive order.
  for (std::size_t i = 0; i < wpisy->size(); ++i) {
    const TWpisArchiwum& w = (*wpisy)[i];
    const QString sciezka = baza.filePath(w.nazwa);
    const QString folder = w.katalog ? sciezka : QFileInfo(sciezka).path();
    if (!QDir().mkpath(folder)) {
      if (blad) *blad = QStringLiteral("Nie można utworzyć folderu:\n%1").arg(folder);
      return false;
    }
    if (w.katalog) continue;
    // The entry is closed by zip_fclose when `we` leaves scope, including on the error returns.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> we(zip_fopen_index(z.get(), i, 0), zip_fclose);
    QFile wy(sciezka);
    if (!we || !wy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      if (blad) *blad = QStringLiteral("Nie można rozpakować pliku %1.").arg(w.nazwa);
      return false;
    }
    for (;;) {
      const zip_int64_t ile = zip_fread(we.get(), bufor.data(), bufor.size());
      // A read error or a short write stops extraction and leaves the partly written file in
      // place.
      if (ile < 0 || (ile > 0 && wy.write(bufor.data(), ile) != ile)) {
        if (blad) *blad = QStringLiteral("Archiwum jest uszkodzone (plik %1).").arg(w.nazwa);
        return false;
      }
      if (ile == 0) break;
      zrobione += ile;
      // For example, 65536 of 200000 bytes gives 32 percent; an archive with no bytes reports 100.
      const int teraz = razem > 0 ? static_cast<int>(zrobione * 100 / razem) : 100;
      if (teraz != procent && postep) postep(procent = teraz);
    }
  }
  // Guarantees a final 100, for example for an archive that holds only folders.
  if (postep && procent != 100) postep(100);
  return true;
}

}  // namespace instalator
