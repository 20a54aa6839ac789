// The help window: which page a command-line name opens, the menu, the credits entry,
// and the links between the shipped pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <vector>

#include "pomoc.h"

namespace fs = std::filesystem;

namespace sumora {
namespace {

// Creates any missing parent folders first, so nested pages such as obrazki/opis.html can be
// written; the temporary stream is closed at the end of the statement, so the file is complete
// before the next call.
void Zapisz(const fs::path& plik, const std::string& tresc) {
  fs::create_directories(plik.parent_path());
  std::ofstream(plik) << tresc;
}

// Builds a help folder Pomoc inside a temporary root with three real pages and a page outside it,
// plus three links: a file link leading out, a file link staying inside, and a folder link back to
// the root.
class StronaPomocyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // canonical resolves any symlinks in the temporary path, so every expected path built from
    // korzen_ and pomoc_ is already in resolved form.
    korzen_ = fs::canonical(tmp_.path().toStdString());
    pomoc_ = korzen_ / "Pomoc";
    Zapisz(pomoc_ / "wstep.html", "start");
    Zapisz(pomoc_ / "historia.html", "h");
    Zapisz(pomoc_ / "obrazki" / "opis.html", "o");
    Zapisz(korzen_ / "tajne.html", "secret");
    // Points outside the help folder although the link itself sits inside it.
    fs::create_symlink(korzen_ / "tajne.html", pomoc_ / "na_zewnatrz.html");
    // Stays inside, so opening it should give the resolved target historia.html.
    fs::create_symlink(pomoc_ / "historia.html", pomoc_ / "skrot.html");
    // Makes Pomoc/korzen/tajne.html reach the outside page through a folder link.
    fs::create_directory_symlink(korzen_, pomoc_ / "korzen");
  }
  // Turns a filesystem path into the QString form StronaPomocy returns.
  QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }
  QTemporaryDir tmp_;
  fs::path korzen_, pomoc_;
};

// Each name maps to the page expected. Anything that leaves the folder, is absolute, is missing or
// names a folder falls back to wstep.html. obrazki/../historia.html is also expected to fall back,
// although it would end inside.
TEST_F(StronaPomocyTest, OpensOnlyFilesInsideTheHelpFolder) {
  const struct {
    QString nazwa;
    fs::path strona;
  } przypadki[] = {
      {"", "wstep.html"},
      {"historia.html", "historia.html"},
      {"obrazki/opis.html", "obrazki/opis.html"},
      {"skrot.html", "historia.html"},            // a link that stays inside
      {"../tajne.html", "wstep.html"},
      {"obrazki/../historia.html", "wstep.html"},
      {"na_zewnatrz.html", "wstep.html"},         // a link that leads out
      {"korzen/tajne.html", "wstep.html"},        // a folder link that leads out
      {Q(pomoc_ / "historia.html"), "wstep.html"},  // absolute, even inside
      {Q(korzen_ / "tajne.html"), "wstep.html"},
      {"nie_ma.html", "wstep.html"},
      {"obrazki", "wstep.html"},                  // a folder, not a page
      {"/opt/Sprytne SUMORA/", "wstep.html"},     // what the installer passes
      {"C:\\Gry\\Sprytne SUMORA\\", "wstep.html"},
  };
  // The streamed name tells which case failed.
  for (const auto& p : przypadki)
    EXPECT_EQ(StronaPomocy(pomoc_, p.nazwa), Q(pomoc_ / p.strona)) << p.nazwa.toStdString();
}

// With the start page gone, every fallback case yields an empty string, while a valid page still
// opens; a missing help folder yields empty even for a real page name.
TEST_F(StronaPomocyTest, NothingWhenTheStartPageOrFolderIsMissing) {
  fs::remove(pomoc_ / "wstep.html");
  EXPECT_EQ(StronaPomocy(pomoc_, ""), "");
  EXPECT_EQ(StronaPomocy(pomoc_, "../tajne.html"), "");
  EXPECT_EQ(StronaPomocy(pomoc_, "historia.html"), Q(pomoc_ / "historia.html"));
  EXPECT_EQ(StronaPomocy(korzen_ / "brak", "historia.html"), "");
}

// A program folder whose Pomoc/ is the shipped help.
class TFPomocTest : public ::testing::Test {
 protected:
  // The program folder gets a Pomoc link to the shipped help at SUMORA_POMOC, so the window reads
  // the real pages.
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    program_ = fs::path(tmp_.path().toStdString());
    fs::create_directory_symlink(SUMORA_POMOC, program_ / "Pomoc");
  }
  // Only the file name of the browser's current source is compared, not the full path.
  QString Plik(const TFPomoc& okno) { return okno.wbHelp()->source().fileName(); }
  QTemporaryDir tmp_;
  fs::path program_;
  TFRys rysunki_;
};

// wpis is the index of the menu entry expected to be marked for that first page.
// ../Pomoc/kreator.html falls back even though it would land in the same folder.
TEST_F(TFPomocTest, FirstPageFollowsTheParameter) {
  const struct {
    const char *parametr, *strona;
    int wpis;  // the menu entry framed
  } przypadki[] = {{"", "wstep.html", 0},
                   {"klawiszologia.html", "klawiszologia.html", 8},
                   {"./gracze.html", "gracze.html", 6},
                   {"../Pomoc/kreator.html", "wstep.html", 0},
                   {"/etc/passwd", "wstep.html", 0}};
  for (const auto& p : przypadki) {
    TFPomoc okno(rysunki_, 0, program_, p.parametr);
    EXPECT_EQ(Plik(okno), p.strona) << p.parametr;
    EXPECT_EQ(okno.BiezacyWpis(), p.wpis) << p.parametr;
    // Checks that the page content actually loaded, not just that a source was set.
    EXPECT_FALSE(okno.wbHelp()->toPlainText().isEmpty());
  }
}

TEST_F(TFPomocTest, WindowIs800x600WithTheMenuAtItsPlaces) {
  TFPomoc okno(rysunki_, 0, program_, "");
  EXPECT_EQ(okno.size(), QSize(800, 600));
  EXPECT_EQ(okno.windowTitle(), "Sprytne SUMORA - Pomoc");
  EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(okno.Zamknij()->geometry(), QRect(779, 2, 18, 21));
  // The nine menu entries share x, width and height and differ only in y.
  const int y[] = {146, 175, 207, 235, 267, 295, 327, 355, 386};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(okno.Wpis(i)->geometry(), QRect(2, y[i], 145, 22));
  EXPECT_EQ(okno.Autorzy()->geometry(), QRect(3, 495, 145, 65));
}

// Clicks each of the nine entries and expects its page, its marked index and a title in the
// shipped pages' form.
TEST_F(TFPomocTest, EveryMenuEntryOpensItsPage) {
  TFPomoc okno(rysunki_, 0, program_, "");
  okno.show();
  const auto& wpisy = WpisyPomocy();
  ASSERT_EQ(wpisy.size(), 9u);
  // In reverse, so that no entry can pass by showing the page already open.
  for (int i = 8; i >= 0; --i) {
    QTest::mouseClick(okno.Wpis(i), Qt::LeftButton);
    EXPECT_EQ(Plik(okno), wpisy[i].strona);
    EXPECT_EQ(okno.BiezacyWpis(), i);
    // The title prefix uses an en dash, matching the title pattern checked in
    // EveryLinkAndStylesheetResolves.
    EXPECT_TRUE(okno.wbHelp()->documentTitle().startsWith(QString::fromUtf8("Sprytne SUMORA – ")))
        << wpisy[i].strona;
  }
}

// The credits entry calls pokaz_autorow exactly once and hides the help window; the close mark
// hides it without that call.
TEST_F(TFPomocTest, CloseMarkAndCreditsEntryCloseHelp) {
  {
    // Built in an inner block, so this window is destroyed before the second one is created.
    TFPomoc okno(rysunki_, 0, program_, "");
    int autorzy = 0;
    okno.pokaz_autorow = [&autorzy] { ++autorzy; };
    okno.show();
    QTest::mouseClick(okno.Autorzy(), Qt::LeftButton);
    EXPECT_EQ(autorzy, 1);
    EXPECT_FALSE(okno.isVisible());
  }
  TFPomoc okno(rysunki_, 0, program_, "");
  okno.show();
  QTest::mouseClick(okno.Zamknij(), Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
}

// PokazAutorow adds a label covering the whole parent; a click on it should remove it.
TEST(PokazAutorow, CoversTheWindowUntilClicked) {
  TFRys rysunki;
  QWidget okno;
  okno.resize(1024, 768);
  okno.show();
  PokazAutorow(rysunki, &okno);
  auto* autorzy = okno.findChild<QLabel*>();
  ASSERT_NE(autorzy, nullptr);
  EXPECT_EQ(autorzy->geometry(), okno.rect());
  EXPECT_TRUE(autorzy->isVisible());
  QTest::mouseClick(autorzy, Qt::LeftButton);
  // Deferred deletions are delivered before the final check, since the label is expected to be
  // gone only after them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(okno.findChild<QLabel*>(), nullptr);
}

// All nine pages are there, each menu entry names one of them, and every href or src in them
// points to an existing local file.
TEST(StronyPomocy, EveryLinkAndStylesheetResolves) {
  const QDir folder(SUMORA_POMOC);
  const QStringList strony = folder.entryList({"*.html"}, QDir::Files);
  EXPECT_EQ(strony.size(), 9);
  for (const auto& w : WpisyPomocy()) EXPECT_TRUE(strony.contains(w.strona)) << w.strona;
  // Captures a link target up to a quote or '#', so a fragment is dropped; href="#part" gives an
  // empty capture.
  static const QRegularExpression odnosnik(R"re((?:href|src)="([^"#]*)(#[^"]*)?")re");
  for (const QString& s : strony) {
    QFile f(folder.filePath(s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(tresc.contains("<meta charset=\"utf-8\">")) << s.toStdString();
    EXPECT_TRUE(tresc.contains(QRegularExpression("<title>Sprytne SUMORA – [^<]+</title>"))) << s.toStdString();
    int linki = 0;
    for (auto m = odnosnik.globalMatch(tresc); m.hasNext();) {
      const QString cel = m.next().captured(1);
      // An empty capture is a link within the same page and is not counted.
      if (cel.isEmpty()) continue;
      ++linki;
      EXPECT_FALSE(cel.contains("://")) << s.toStdString() << " links out to " << cel.toStdString();
      // The target is checked relative to the help folder.
      EXPECT_TRUE(folder.exists(cel)) << s.toStdString() << " -> " << cel.toStdString();
    }
    EXPECT_GE(linki, 2) << s.toStdString();  // the stylesheet and at least one other page
  }
}

// The pages describe the game as it is: what its dialogs ask, which buttons they have,
// what each key does and what the panels count, and nothing the game does not have.
TEST(StronyPomocy, DescribeTheGameItself) {
  const QDir folder(SUMORA_POMOC);
  auto tekst = [&](const char* strona) {
    QFile f(folder.filePath(strona));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << strona;
    QString t = QString::fromUtf8(f.readAll());
    // Strips tags and collapses whitespace, so a phrase matches even when markup or line breaks
    // split it in the file.
    t.remove(QRegularExpression("<[^>]*>"));
    return t.simplified();
  };
  const struct {
    const char* strona;
    std::vector<const char*> jest, nie_ma;
  } przypadki[] = {
      {"ustawienia.html", {"Czy zapisać zmiany?", "settings.ini"}, {"pełny ekran", "bez zmian"}},
      {"przebieg_gry.html",
       {"Zacznij od nowa (N) – ta sama plansza od początku; gdy masz niezapisane ruchy, gra najpierw zapyta",
        "Najlepszy czas", "Podpowiedzi"},
       {"bez pytania"}},
      {"klawiszologia.html", {"przy niezapisanych ruchach gra najpierw zapyta", "listę zapisanych gier"}, {}},
      {"wybor_gry.html", {"najlepszy czas", "liczbę podpowiedzi"}, {}},
      {"gracze.html", {"Wyjdź (albo Escape)", "dane.xml.damaged"}, {"Zamknij (albo Escape)"}},
      {"kreator.html", {"„SUMORA WŁASNA”, a w polach poziom i nr planszy"}, {}},
  };
  // Each page must contain every phrase in jest and none of those in nie_ma.
  for (const auto& p : przypadki) {
    const QString t = tekst(p.strona);
    for (const char* z : p.jest) EXPECT_TRUE(t.contains(QString::fromUtf8(z))) << p.strona << ": " << z;
    for (const char* z : p.nie_ma) EXPECT_FALSE(t.contains(QString::fromUtf8(z))) << p.strona << ": " << z;
  }
}

}  // namespace
}  // namespace sumora
