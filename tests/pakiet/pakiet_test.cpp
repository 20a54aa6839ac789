// The Debian package unpacked into a temporary root as dpkg would lay it out: its files,
// its control fields, its desktop files checked by the desktop's own validators, and the
// game started from there to its board choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>

#include "../installer/pomoc.h"
#include "pomoc.h"
#include "serwer_http.h"
#include "ustawienia.h"

namespace sumora::test {
namespace {

// The id names the desktop entry, the icons and the metainfo. DANE is the data folder's path
// inside the unpacked root.
const QString ID = "pl.mentora.SprytneSumora";
const QString DANE = "usr/share/sprytne-sumora";

struct TWynik {
  int kod = -1;
  QString wyjscie;  // standard output and error together
};

// Output and errors come back together. A program that runs past 60 s, or that crashes, gives code
// -1.
TWynik Uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, argumenty);
  if (!p.waitForFinished(60000)) return {-1, "did not finish: " + program};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Words of a text, in order; the lone "." and "-" of a copyright file's layout left out.
QStringList Slowa(const QString& tekst) {
  // E.g. "a .\n - b" gives {"a", "b"}.
  QStringList slowa = tekst.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  slowa.removeAll(".");
  slowa.removeAll("-");
  return slowa;
}

// A gzip file as "gzip -9n" writes it: no name, no time, the best compression.
void SprawdzGzip9n(const QString& plik) {
  // Per the gzip header layout: bytes 0–1 are the magic, bit 0x08 of the flag byte 3 marks a
  // stored file name, bytes 4–7 hold the time, and an XFL byte 8 of 2 means the best compression.
  const QByteArray b = CzytajPlik(plik);
  ASSERT_GE(b.size(), 10) << plik.toStdString();
  EXPECT_EQ(b.left(2), QByteArray("\x1f\x8b")) << plik.toStdString();
  EXPECT_EQ(b[3] & 0x08, 0) << "a file name kept in " << plik.toStdString();
  EXPECT_EQ(b.mid(4, 4), QByteArray(4, '\0')) << "a time kept in " << plik.toStdString();
  EXPECT_EQ(b[8], 2) << "not the best compression: " << plik.toStdString();
}

// The mean of the pixels, premultiplied.
QColor Srednia(const QImage& obraz) {
  // Premultiplied, so a transparent pixel adds no colour. Each channel's sum is divided by the
  // pixel count and truncated.
  const QImage o = obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  qint64 suma[4] = {};
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) {
      const QRgb p = o.pixel(x, y);
      suma[0] += qRed(p), suma[1] += qGreen(p), suma[2] += qBlue(p), suma[3] += qAlpha(p);
    }
  const qint64 n = qint64(o.width()) * o.height();
  return QColor(int(suma[0] / n), int(suma[1] / n), int(suma[2] / n), int(suma[3] / n));
}

class Pakiet : public ::testing::Test, protected TZAplikacja {
 protected:
  // The package of this version, unpacked once for all the cases.
  static void SetUpTestSuite() {
    // Exactly one package of this version must be present; otherwise deb_ stays null and SetUp
    // fails every test with the reason.
    const QStringList debs = QDir(SUMORA_PAKIETY).entryList({"sprytne-sumora_" SUMORA_VERSION "_*.deb"}, QDir::Files);
    if (debs.size() != 1) return;
    deb_ = new QString(QDir(SUMORA_PAKIETY).filePath(debs[0]));
    korzen_ = new QTemporaryDir;
    // Unpacked once into one temporary root shared by every test of the suite.
    rozpakowany_ = Uruchom("dpkg-deb", {"-x", *deb_, korzen_->path()}).kod == 0;
  }
  // Deleting the QTemporaryDir removes the unpacked tree.
  static void TearDownTestSuite() {
    delete korzen_;
    delete deb_;
    korzen_ = nullptr;
    deb_ = nullptr;
  }
  // Checked per test, so a missing or failed unpacking fails each test with its message rather
  // than using a null deb_.
  void SetUp() override {
    ASSERT_TRUE(deb_) << "no single sprytne-sumora_" SUMORA_VERSION "_*.deb in " SUMORA_PAKIETY;
    ASSERT_TRUE(rozpakowany_) << "dpkg-deb -x failed on " << deb_->toStdString();
  }
  static QString W(const QString& sciezka) { return korzen_->filePath(sciezka); }
  static QString Pole(const QString& nazwa) {
    // dpkg-deb -f prints the value of one control field of the package.
    return Uruchom("dpkg-deb", {"-f", *deb_, nazwa}).wyjscie.trimmed();
  }

  // Raw pointers owned by the suite, made in SetUpTestSuite and deleted in TearDownTestSuite.
  static inline QString* deb_ = nullptr;
  static inline QTemporaryDir* korzen_ = nullptr;
  static inline bool rozpakowany_ = false;
};

TEST_F(Pakiet, TheGameAndItsStagedDataLieUnderUsr) {
  // The root holds only usr, and usr/games only the program.
  EXPECT_EQ(QDir(W(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"usr"});
  EXPECT_EQ(QDir(W("usr/games")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"sprytne-sumora"});
  EXPECT_TRUE(QFileInfo(W("usr/games/sprytne-sumora")).isExecutable());
  // Every staged data file, byte for byte; nothing beside Dane/, Plansza/ and Pomoc/.
  int pliki = 0;
  // Each staged file must be there byte for byte. Where a stage folder exists, the packaged folder
  // must hold exactly its files.
  for (const QString folder : {"Dane", "Plansza", "Pomoc"}) {
    const QString stage = QString(SUMORA_STAGE) + "/" + folder;
    for (const QString& plik : PlikiW(stage)) {
      ++pliki;
      EXPECT_EQ(CzytajPlik(W(DANE + "/" + folder + "/" + plik)), CzytajPlik(stage + "/" + plik))
          << (folder + "/" + plik).toStdString();
    }
    if (QFileInfo::exists(stage)) {
      EXPECT_EQ(PlikiW(W(DANE + "/" + folder)), PlikiW(stage)) << folder.toStdString();
    }
  }
  // At least 31 files must have been compared, so an empty stage cannot pass.
  EXPECT_GT(pliki, 30);
  // Board files plansza1.xml to plansza11.xml.
  for (int rodzina = 1; rodzina <= 11; ++rodzina)
    EXPECT_TRUE(QFileInfo::exists(W(DANE + QString("/Plansza/plansza%1.xml").arg(rodzina)))) << rodzina;
  EXPECT_TRUE(QFileInfo::exists(W(DANE + "/Dane/rysunki.dxg")));
  // Beside an optional Pomoc, the data folder holds exactly Dane and Plansza.
  QStringList obok = QDir(W(DANE)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  obok.removeAll("Pomoc");
  EXPECT_EQ(obok, (QStringList{"Dane", "Plansza"}));
}

TEST_F(Pakiet, TheMenuFindsTheEntryTheIconAtEverySizeAndTheMetainfo) {
  // A "\n" on each side requires the whole line, not a prefix of a longer one.
  const QString wpis = QString::fromUtf8(CzytajPlik(W("usr/share/applications/" + ID + ".desktop")));
  EXPECT_TRUE(wpis.contains("\nExec=/usr/games/sprytne-sumora\n")) << wpis.toStdString();
  EXPECT_TRUE(wpis.contains("\nIcon=" + ID + "\n")) << wpis.toStdString();
  EXPECT_TRUE(wpis.contains("\nCategories=Game;LogicGame;\n")) << wpis.toStdString();
  // The class of the game's windows, so that a running game stays under its entry.
  EXPECT_TRUE(wpis.contains("\nStartupWMClass=" SUMORA_KLASA_OKNA "\n")) << wpis.toStdString();

  const QImage malowana(QString(SUMORA_STAGE) + "/Dane/sumora.png");
  ASSERT_EQ(malowana.size(), QSize(256, 256));
  for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString plik = W(QString("usr/share/icons/hicolor/%1x%1/apps/").arg(n) + ID + ".png");
    const QImage ikona(plik);
    ASSERT_EQ(ikona.size(), QSize(n, n)) << plik.toStdString();
    EXPECT_TRUE(ikona.hasAlphaChannel()) << n;
    // The painted icon scaled down: a transparent corner, the same colours on average.
    EXPECT_LT(qAlpha(ikona.pixel(0, 0)), 16) << n;
    const QColor srednia = Srednia(ikona), wzor = Srednia(malowana);
    // Each channel's mean must lie within 6 of the painted icon's mean, out of 255.
    for (const auto& [a, b] : {std::pair{srednia.red(), wzor.red()}, {srednia.green(), wzor.green()},
                               {srednia.blue(), wzor.blue()}, {srednia.alpha(), wzor.alpha()}})
      EXPECT_NEAR(a, b, 6) << n;
  }
  // At 256×256 the installed icon is the painted one, pixel for pixel.
  EXPECT_EQ(QImage(W("usr/share/icons/hicolor/256x256/apps/" + ID + ".png")).convertToFormat(QImage::Format_ARGB32),
            malowana.convertToFormat(QImage::Format_ARGB32));

  const QString meta = QString::fromUtf8(CzytajPlik(W("usr/share/metainfo/" + ID + ".metainfo.xml")));
  EXPECT_TRUE(meta.contains("<id>" + ID + "</id>"));
  EXPECT_TRUE(meta.contains("<launchable type=\"desktop-id\">" + ID + ".desktop</launchable>"));
  EXPECT_TRUE(meta.contains("<release version=\"" SUMORA_VERSION "\""));
  EXPECT_TRUE(meta.contains("<summary xml:lang=\"pl\">"));
  EXPECT_TRUE(meta.contains("<p xml:lang=\"pl\">"));
  EXPECT_TRUE(meta.contains(QRegularExpression("<developer id=\"[a-z.]+\">\\s*<name>Mentora</name>\\s*</developer>")));
  EXPECT_TRUE(meta.contains(QRegularExpression("<release version=\"" SUMORA_VERSION "\"[^>]*>\\s*<description>\\s*<p>")));
}

// /usr/share/doc: the game's licence in a DEP-5 copyright file, the change list gzipped.
TEST_F(Pakiet, TheDocumentationHoldsTheLicenceAndTheChangeList) {
  const QString meta = QString::fromUtf8(CzytajPlik(W("usr/share/metainfo/" + ID + ".metainfo.xml")));
  const QString licencja = QRegularExpression("<project_license>([^<]+)</project_license>").match(meta).captured(1);
  ASSERT_FALSE(licencja.isEmpty());

  const QString prawa = QString::fromUtf8(CzytajPlik(W("usr/share/doc/sprytne-sumora/copyright")));
  ASSERT_FALSE(prawa.isEmpty());
  EXPECT_TRUE(prawa.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  EXPECT_TRUE(prawa.contains("\nFiles: *\nCopyright: ")) << prawa.toStdString();
  EXPECT_EQ(prawa.count("\nLicense: " + licencja + "\n"), 2) << prawa.toStdString();
  for (const QString& wiersz : prawa.split('\n')) EXPECT_LT(wiersz.size(), 80) << wiersz.toStdString();
  // The licence's own paragraph: the installer's page word for word, as plain text.
  const qsizetype poczatek = prawa.lastIndexOf("\nLicense: " + licencja + "\n");
  const QStringList tekst = prawa.mid(poczatek).section('\n', 2).split('\n');
  for (const QString& wiersz : tekst) {
    if (!wiersz.isEmpty()) {
      // Non-empty body lines must start with a space, as continuation lines of the field.
      EXPECT_TRUE(wiersz.startsWith(' ')) << "not a continuation line: " << wiersz.toStdString();
    }
  }
  QTextDocument strona;
  strona.setHtml(QString::fromUtf8(CzytajPlik(SUMORA_LICENCJA)));
  // The body is compared word for word with the licence page as plain text, so line wrapping and
  // the lone "." of empty lines do not count.
  EXPECT_EQ(Slowa(tekst.join('\n')), Slowa(strona.toPlainText()));

  const QString zmiany = W("usr/share/doc/sprytne-sumora/changelog.gz");
  SprawdzGzip9n(zmiany);
  QTemporaryDir tmp;
  // The two paths come in as $0 and $1, so spaces in them survive the shell.
  const TWynik rozpakowany = Uruchom("sh", {"-c", "gzip -dc \"$0\" > \"$1\"", zmiany, tmp.filePath("changelog")});
  ASSERT_EQ(rozpakowany.kod, 0) << rozpakowany.wyjscie.toStdString();
  // dpkg-parsechangelog -S Version gives the version of the top entry, which must be this build's.
  const TWynik wersja = Uruchom("dpkg-parsechangelog", {"-l", tmp.filePath("changelog"), "-S", "Version"});
  EXPECT_EQ(wersja.kod, 0) << wersja.wyjscie.toStdString();
  EXPECT_EQ(wersja.wyjscie.trimmed(), SUMORA_VERSION);
}

// The manual page in section 6 (games), gzipped, with the options the game answers.
TEST_F(Pakiet, TheManualPageDescribesTheGameAndItsOptions) {
  const QString strona = W("usr/share/man/man6/sprytne-sumora.6.gz");
  SprawdzGzip9n(strona);
  const TWynik tekst = Uruchom("gzip", {"-dc", strona});
  ASSERT_EQ(tekst.kod, 0) << tekst.wyjscie.toStdString();
  EXPECT_TRUE(tekst.wyjscie.startsWith(".TH SPRYTNE-SUMORA 6 ")) << tekst.wyjscie.toStdString();
  EXPECT_TRUE(tekst.wyjscie.contains("\"Sprytne SUMORA " SUMORA_VERSION "\""));
  EXPECT_TRUE(tekst.wyjscie.contains("\n.SH NAME\nsprytne-sumora \\- "));
  // Each option must exit with 0 and appear in the page as ".B \-\-help", with every hyphen
  // escaped for roff.
  for (const char* opcja : {"--help", "--version"}) {
    const TWynik odpowiedz = Uruchom(W("usr/games/sprytne-sumora"), {opcja});
    EXPECT_EQ(odpowiedz.kod, 0) << opcja << ": " << odpowiedz.wyjscie.toStdString();
    EXPECT_TRUE(tekst.wyjscie.contains(".B " + QString(opcja).replace("-", "\\-"))) << opcja;
  }
}

// Stripped as Debian strips programs: no symbols, no debug information, no compiler notes.
TEST_F(Pakiet, TheProgramIsStrippedAsDebianStripsIt) {
  const TWynik sekcje = Uruchom("readelf", {"-S", "-W", W("usr/games/sprytne-sumora")});
  ASSERT_EQ(sekcje.kod, 0) << sekcje.wyjscie.toStdString();
  // Requiring .text shows the listing really is the program's sections.
  ASSERT_TRUE(sekcje.wyjscie.contains(" .text ")) << sekcje.wyjscie.toStdString();
  // The spaces around " .note " match only a section named exactly .note, not .note.gnu.build-id
  // or the like.
  for (const char* sekcja : {" .symtab ", " .debug_", " .comment ", " .note "})
    EXPECT_FALSE(sekcje.wyjscie.contains(sekcja)) << sekcja;
}

// The packaged program is built with Debian's hardening: position independent, full
// RELRO with immediate binding, stack protector and fortified calls.
TEST_F(Pakiet, TheProgramIsHardened) {
  if (!SUMORA_UTWARDZONY) GTEST_SKIP() << "built without SUMORA_UTWARDZANIE";
  const QString program = W("usr/games/sprytne-sumora");
  const TWynik naglowek = Uruchom("readelf", {"-h", "-l", "-d", "-W", program});
  ASSERT_EQ(naglowek.kod, 0) << naglowek.wyjscie.toStdString();
  // An executable of ELF type DYN is position independent.
  EXPECT_TRUE(naglowek.wyjscie.contains(QRegularExpression("Type:\\s+DYN"))) << "not position independent";
  EXPECT_TRUE(naglowek.wyjscie.contains("GNU_RELRO"));
  // Immediate binding can show as NOW in FLAGS or as BIND_NOW in FLAGS_1.
  EXPECT_TRUE(naglowek.wyjscie.contains(QRegularExpression("\\(FLAGS(_1)?\\)\\s+Flags:.*\\b(BIND_)?NOW\\b")))
      << naglowek.wyjscie.toStdString();
  const TWynik symbole = Uruchom("readelf", {"--dyn-syms", "-W", program});
  EXPECT_TRUE(symbole.wyjscie.contains("__stack_chk_fail"));
  // __stack_chk_fail itself does not match, since "_fail" follows its "_chk"; a fortified call
  // such as __memcpy_chk must be there.
  EXPECT_TRUE(symbole.wyjscie.contains(QRegularExpression("__\\w+_chk\\b"))) << "no fortified call";
}

// The desktop's own validators accept the installed files without a warning.
TEST_F(Pakiet, TheDesktopEntryAndTheMetainfoValidate) {
  // Skipped, not failed, where either validator is missing.
  for (const char* narzedzie : {"desktop-file-validate", "appstreamcli"})
    if (QStandardPaths::findExecutable(narzedzie).isEmpty())
      GTEST_SKIP() << narzedzie << " is not installed (packages desktop-file-utils, appstream)";
  const TWynik wpis = Uruchom("desktop-file-validate", {W("usr/share/applications/" + ID + ".desktop")});
  EXPECT_EQ(wpis.kod, 0) << wpis.wyjscie.toStdString();
  // desktop-file-validate prints nothing for a file without warnings.
  EXPECT_TRUE(wpis.wyjscie.trimmed().isEmpty()) << wpis.wyjscie.toStdString();
  const TWynik meta =
      Uruchom("appstreamcli", {"validate", "--no-net", "--pedantic", "--no-color", W("usr/share/metainfo/" + ID + ".metainfo.xml")});
  EXPECT_EQ(meta.kod, 0) << meta.wyjscie.toStdString();
  // Any line starting with "E:" or "W:" is an error or a warning of the validator.
  EXPECT_FALSE(meta.wyjscie.contains(QRegularExpression("^[EW]:", QRegularExpression::MultilineOption)))
      << meta.wyjscie.toStdString();
}

TEST_F(Pakiet, TheControlFieldsNameAGameAndItsRuntimePackages) {
  EXPECT_EQ(Pole("Package"), "sprytne-sumora");
  EXPECT_EQ(Pole("Version"), SUMORA_VERSION);
  EXPECT_EQ(Pole("Section"), "games");
  // The package must be built for the architecture dpkg reports on this machine.
  EXPECT_EQ(Pole("Architecture"), Uruchom("dpkg", {"--print-architecture"}).wyjscie.trimmed());
  EXPECT_EQ(Pole("Maintainer"), SUMORA_OPIEKUN);
  // The summary and at least two lines of long description, each under 80 characters.
  const QStringList opis = Pole("Description").split('\n');
  EXPECT_GT(opis.size(), 2);
  for (const QString& wiersz : opis) EXPECT_LT(wiersz.size(), 80) << wiersz.toStdString();
  const QString zaleznosci = Pole("Depends");
  // Substring checks, so the alternative "fonts-liberation2 | fonts-dejavu-core" must appear
  // written exactly so.
  for (const char* pakiet : {"libqt6widgets6", "libqt6network6", "libqt6printsupport6", "libqt6gui6", "libpugixml1",
                             "libzip4", "libssl3", "qt6-qpa-plugins", "fonts-liberation2 | fonts-dejavu-core",
                             "qt6-translations-l10n"})
    EXPECT_TRUE(zaleznosci.contains(pakiet)) << pakiet << " missing in: " << zaleznosci.toStdString();
}

// Unpacked anywhere, the game finds its data beside games/ and reaches the board choice;
// it reads the messages feed and never asks for a newer version.
TEST_F(Pakiet, TheUnpackedGameReachesTheBoardChoiceAndAsksForNoUpdate) {
  QTemporaryDir dom;
  const QString uzytkownik = dom.filePath("share/Sprytne SUMORA");
  // A player is saved beforehand under XDG_DATA_HOME, where the game looks for its user data given
  // the environment set below.
  ZapiszPlik(uzytkownik + "/Dane/dane.xml", instalator::test::GRACZ_ALA);
  TSerwerHttp serwer;
  TUstawienia ustawienia(uzytkownik + "/settings.ini");
  ASSERT_TRUE(ustawienia.ZapiszAdres(TSerwer::komunikaty, serwer.Adres()));
  // Both feeds point at a server with no routes, so every request gets a 404 and is recorded.
  ASSERT_TRUE(ustawienia.ZapiszAdres(TSerwer::aktualizacje, serwer.Adres()));

  QProcess gra;
  QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
  // The offscreen platform needs no display.
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  srodowisko.insert("HOME", dom.path());
  srodowisko.insert("XDG_DATA_HOME", dom.filePath("share"));
  gra.setProcessEnvironment(srodowisko);
  // The game must find its data from its own path, not from the current folder.
  gra.setWorkingDirectory(dom.path());  // not the program's folder
  gra.start(W("usr/games/sprytne-sumora"), {});
  ASSERT_TRUE(gra.waitForStarted(5000));
  // The board choice derives the family's games file from the packaged board library.
  const QStringList gry = instalator::test::CzekajNaWyborPlanszy(gra, uzytkownik);
  EXPECT_FALSE(gry.isEmpty()) << gra.readAllStandardError().toStdString();
  // Still running one second later means it stays on its first screen rather than exiting.
  EXPECT_FALSE(gra.waitForFinished(1000)) << "the game keeps running on its first screen";
  gra.kill();
  gra.waitForFinished(5000);
  const QStringList zadania = serwer.Zadania();
  // Exactly one request to the messages feed under /mt1/, and none with mt-online, the update
  // check.
  EXPECT_EQ(zadania.filter("/mt1/").size(), 1) << zadania.join(' ').toStdString();
  EXPECT_TRUE(zadania.filter("mt-online").isEmpty()) << zadania.join(' ').toStdString();
}

}  // namespace
}  // namespace sumora::test
