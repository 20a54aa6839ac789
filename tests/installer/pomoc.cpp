/*
 * Support code for the installer tests. ZapiszZip and CzytajZip build and read ZIP archives
 * through libzip, and Czytaj and Zapisz do the same for plain files. CzekajNaWyborPlanszy polls a
 * running game until its games file appears. TDomTestowy points HOME and the XDG variables into a
 * fresh temporary folder, so each test works in its own home.
 */
#include "pomoc.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace instalator::test {

// Active and last player are both number 1, the single GRACZ entry.
const QByteArray GRACZ_ALA =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY><NR_GRACZ_OSTATNI>1</NR_GRACZ_OSTATNI></DANE>"
    "<GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ala</NAZWA><OST_RODZ_SUD>1</OST_RODZ_SUD><SKORKA>0</SKORKA></GRACZ></ROOT>\n";

QStringList CzekajNaWyborPlanszy(QProcess& gra, const QString& uzytkownik) {
  QStringList gry;
  // At most 400 polls of 50 ms (20 s). The loop also stops once a file appears or the process
  // stops running.
  for (int i = 0; i < 400 && gry.isEmpty() && gra.state() == QProcess::Running; ++i) {
    QTest::qWait(50);
    gry = QDir(uzytkownik + "/Gra").entryList({"gra*.xml"}, QDir::Files);
  }
  return gry;
}

void ZapiszZip(const QString& plik, const TWpisy& wpisy, bool bez_kompresji) {
  int kod = 0;
  zip_t* z = zip_open(QFile::encodeName(plik).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
  // A failed ASSERT leaves this void function at once; kod carries libzip's error code.
  ASSERT_NE(z, nullptr) << kod;
  for (const auto& [nazwa, tresc] : wpisy) {
    const QByteArray n = nazwa.toUtf8();
    if (nazwa.endsWith('/')) {
      ASSERT_GE(zip_dir_add(z, n.constData(), ZIP_FL_ENC_UTF_8), 0) << zip_strerror(z);
      continue;
    }
    // At least one byte is allocated, so empty content still gets a buffer; the final 1 passed to
    // zip_source_buffer hands it to libzip to free.
    void* kopia = malloc(std::max<qsizetype>(1, tresc.size()));
    memcpy(kopia, tresc.constData(), tresc.size());
    zip_source_t* zr = zip_source_buffer(z, kopia, tresc.size(), 1);
    // With ZIP_FL_OVERWRITE, a repeated name replaces the earlier entry instead of failing.
    const zip_int64_t i = zip_file_add(z, n.constData(), zr, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    ASSERT_GE(i, 0) << zip_strerror(z);
    // Compression is set per entry, through the index returned by zip_file_add.
    if (bez_kompresji) zip_set_file_compression(z, i, ZIP_CM_STORE, 0);
  }
  // Nothing reaches the disk until zip_close writes the archive.
  ASSERT_EQ(zip_close(z), 0);
}

TWpisy CzytajZip(const QString& plik) {
  TWpisy wpisy;
  int kod = 0;
  zip_t* z = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY, &kod);
  EXPECT_NE(z, nullptr) << plik.toStdString();
  if (!z) return wpisy;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, i, 0, &st);
    const QString nazwa = QString::fromUtf8(st.name);
    if (nazwa.endsWith('/')) continue;
    // The buffer is sized from the entry's uncompressed size in the stat.
    QByteArray tresc(static_cast<qsizetype>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, i, 0);
    EXPECT_EQ(zip_fread(f, tresc.data(), st.size), static_cast<zip_int64_t>(st.size)) << nazwa.toStdString();
    zip_fclose(f);
    wpisy.emplace_back(nazwa, tresc);
  }
  // The archive was opened read-only, so it is discarded rather than closed.
  zip_discard(z);
  return wpisy;
}

QByteArray Czytaj(const QString& plik) {
  QFile f(plik);
  // A missing file yields placeholder text, so a comparison fails visibly instead of matching
  // empty content.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

void Zapisz(const QString& plik, const QByteArray& tresc) {
  // Parent folders are created first, so nested paths can be written.
  QDir().mkpath(QFileInfo(plik).path());
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << plik.toStdString();
  f.write(tresc);
}

TDomTestowy::TDomTestowy() {
  EXPECT_TRUE(dom_.isValid());
  const QString d = dom_.path();
  qputenv("HOME", QFile::encodeName(d));
  qputenv("XDG_DATA_HOME", QFile::encodeName(d + "/.local/share"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(d + "/.config"));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(d + "/.cache"));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(d + "/run"));
  QDir().mkpath(d + "/run");
  // The runtime folder is made owner-only (0700), the mode XDG requires.
  QFile::setPermissions(d + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The desktop is named by the user-dirs file, as on a Polish desktop.
  Zapisz(d + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n");
}

QString TDomTestowy::Sciezka(const QString& wzgledna) const {
  // An empty relative path gives the home folder itself.
  return wzgledna.isEmpty() ? dom_.path() : dom_.path() + "/" + wzgledna;
}

}  // namespace instalator::test
