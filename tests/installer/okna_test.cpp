// The installer's message box, the folder dialog, the page pictures and the single-instance guard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "glowna.h"
#include "jedna_instancja.h"
#include "jezyk.h"
#include "komunikat.h"
#include "pomoc.h"
#include "skrypt.h"
#include "wybor_katalogu.h"
#include "wyglad.h"

namespace instalator {
namespace {

// Runs `krok` on the modal window once it is open.
void GdyOtwarte(std::function<void(QWidget*)> krok) {
  // Queued before the modal call, the timer runs once the modal window's own event loop starts,
  // when that window is the active modal widget. The ASSERT only leaves the lambda.
  QTimer::singleShot(0, [krok] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(okno, nullptr);
    krok(okno);
  });
}

// A distribution folder with the real texts and pictures, for the wizard's looks.
QString ZrodloInstalatora(const test::TDomTestowy& dom) {
  // Also copies `instalator.ini`, the settings the advertisement test reads. The copies are not
  // checked.
  const QString zrodlo = dom.Sciezka("dist");
  QDir().mkpath(zrodlo + "/Resource");
  for (const char* plik : {"lang_su.ini", "index_lic.html", "instalator.ini"})
    QFile::copy(QString(SUMORA_DANE_INSTALATORA) + "/" + plik, zrodlo + "/" + plik);
  for (const QString& obraz : QDir(SUMORA_RESOURCE).entryList(QDir::Files))
    QFile::copy(QString(SUMORA_RESOURCE) + "/" + obraz, zrodlo + "/Resource/" + obraz);
  return zrodlo;
}

TEST(Komunikat, WynikToNumerPrzyciskuAlboAnulowania) {
  // PytanieDwaPrzyciski returns true only for the first button. The second button and Escape both
  // give false.
  struct {
    const char* opis;
    std::function<void(QWidget*)> krok;
    bool oczekiwany;
  } przypadki[] = {
      {"first", [](QWidget* o) { QTest::mouseClick(o->findChild<QPushButton*>("btn1"), Qt::LeftButton); }, true},
      {"second", [](QWidget* o) { QTest::mouseClick(o->findChild<QPushButton*>("btn2"), Qt::LeftButton); }, false},
      {"escape", [](QWidget* o) { QTest::keyClick(o, Qt::Key_Escape); }, false},
  };
  for (auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    GdyOtwarte(p.krok);
    EXPECT_EQ(PytanieDwaPrzyciski(nullptr, "Czy na pewno?", "Nie, instaluj dalej", "Tak, przerwij"), p.oczekiwany);
  }
  // A one-button OK box: it must carry the title, sit within 4 px (Manhattan distance) of the
  // screen's centre, and hide the second button.
  GdyOtwarte([](QWidget* o) {
    EXPECT_EQ(o->windowTitle(), "Instalator");
    EXPECT_LE((o->geometry().center() - o->screen()->availableGeometry().center()).manhattanLength(), 4)
        << "centred on the screen";
    EXPECT_FALSE(o->findChild<QPushButton*>("btn2")->isVisibleTo(o));
    QTest::keyClick(o, Qt::Key_Escape);
  });
  KomunikatOK(nullptr, "Gotowe.");
  // Closing the box without a press returns the cancel number passed in, here 3 of the four
  // buttons.
  GdyOtwarte([](QWidget* o) { o->close(); });
  EXPECT_EQ(PokazKomunikatNew(nullptr, 2, "Instalator", "x", KOLOR_BELKI_KOMUNIKATOW, KOLOR_TLA_KOMUNIKATOW, 3,
                              {"a", "b", "c", "d"}),
            3)
      << "without a button press the box answers its cancel button";
}

TEST(Komunikat, PrzyciskiWysrodkowaneTekstCalyWidoczny) {
  // Three cases: long text that must wrap, a single button, and buttons wider than their text.
  const QString dlugi = QString("Wybrany folder gry nie jest pusty. ").repeated(6);
  struct {
    QString tekst;
    std::array<QString, 4> przyciski;
  } przypadki[] = {{"OK?", {"OK"}},
                   {dlugi, {"Wybierz inny folder", "Instaluj w tym folderze"}},
                   {"Krótko.", {"Bardzo długi napis pierwszego przycisku", "Drugi równie długi napis przycisku", "Trzeci"}}};
  for (auto& p : przypadki) {
    SCOPED_TRACE(p.tekst.toStdString());
    TfrmKomunikat okno(nullptr, 2, "Instalator", p.tekst, KOLOR_BELKI_KOMUNIKATOW, KOLOR_TLA_KOMUNIKATOW, 2, p.przyciski);
    okno.show();
    const QRect klient = okno.rect();
    const QLabel* l = okno.Label1();
    // Asks for the wrapped text's height at the label's width. The 10000 px tall rectangle keeps
    // that height from being clipped.
    const QRect potrzebny = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
    EXPECT_LE(potrzebny.height(), l->height());
    EXPECT_TRUE(klient.contains(l->geometry()));
    // The outermost button edges start at opposite extremes. -1 marks that no button has been seen
    // yet.
    int lewy = klient.width(), prawy = 0, poprzedni_prawy = -1;
    for (int nr = 1; nr <= 4; ++nr) {
      QPushButton* b = okno.Przycisk(nr);
      if (!b->isVisible()) continue;
      EXPECT_TRUE(klient.contains(b->geometry())) << nr;
      EXPECT_GT(b->geometry().top(), l->geometry().bottom()) << "buttons sit below the text";
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 12) << nr;
      // The first button passes trivially, since x − (−1) = x + 1. Later buttons must start 5 past
      // the previous right(), which is inclusive. For example, right 99 and next x 104 leave
      // pixels 100–103 empty.
      EXPECT_EQ(b->x() - poprzedni_prawy, poprzedni_prawy < 0 ? b->x() + 1 : 5) << "4 px apart";
      poprzedni_prawy = b->geometry().right();
      lewy = std::min(lewy, b->x());
      prawy = std::max(prawy, b->geometry().right());
    }
    // The left margin and the right margin (width − 1 − right edge) may differ by at most 1 px.
    EXPECT_LE(std::abs(lewy - (klient.width() - 1 - prawy)), 1) << "centred as a group";
  }
}

TEST(Komunikat, IkonyMieszaneZTlem) {
  EXPECT_EQ(MieszajKolory(Qt::white, Qt::black, 0.0), QColor(Qt::black));
  EXPECT_EQ(MieszajKolory(Qt::white, Qt::black, 1.0), QColor(Qt::white));
  // The weight goes to the first colour: 0.25·200 + 0.75·0 = 50 for red, 100 for green, and 0.25·0
  // + 0.75·200 = 150 for blue.
  EXPECT_EQ(MieszajKolory(QColor(200, 100, 0), QColor(0, 100, 200), 0.25), QColor(50, 100, 150));
  // Each icon must be opaque, have the background colour in its corner, and differ from it 8 px
  // below its centre.
  for (int typ = 0; typ < LICZBA_IKON; ++typ) {
    const QImage ik = IkonaKomunikatu(typ, KOLOR_TLA_IKON);
    EXPECT_FALSE(ik.hasAlphaChannel());
    EXPECT_EQ(ik.pixelColor(0, 0), KOLOR_TLA_IKON) << typ;
    EXPECT_NE(ik.pixelColor(ik.width() / 2, ik.height() / 2 + 8), KOLOR_TLA_IKON) << typ;
  }
}

TEST(WyborKatalogu, NieistniejacaSciezkaOtwieraNajblizszyIstniejacyFolder) {
  test::TDomTestowy dom;
  QDir().mkpath(dom.Sciezka("Gry"));
  // Takes the parent by dropping the last part, and stops at the root.
  EXPECT_EQ(KatalogNadrzedny("/a/b/c"), "/a/b");
  EXPECT_EQ(KatalogNadrzedny("/a"), "/");
  EXPECT_EQ(KatalogNadrzedny("/"), "/");
  // Each start path, and the nearest existing folder the dialog opens. Until a choice is made,
  // Wynik returns the start path unchanged.
  const std::pair<QString, QString> przypadki[] = {
      {dom.Sciezka("nie/ma/takiej/Mentora"), dom.Sciezka()},
      {"/nie_ma_takiego_dysku/Gry/Mentora", "/"},
      {dom.Sciezka("Gry"), dom.Sciezka("Gry")},
  };
  for (const auto& [sciezka, folder] : przypadki) {
    TfrmWyborKatalogu okno(nullptr, sciezka, "Wybierz folder docelowy", "Mentora");
    EXPECT_EQ(okno.WybranyFolder(), folder);
    EXPECT_EQ(okno.Wynik(), sciezka);
  }
  TfrmWyborKatalogu okno(nullptr, "/nie_ma_takiego_dysku/Gry", "Wybierz folder docelowy", "Mentora");
  // Choosing a folder appends the given name to it.
  okno.Wybierz(dom.Sciezka("Gry"));
  EXPECT_EQ(okno.Wynik(), dom.Sciezka("Gry/Mentora"));
  okno.Wybierz("/");
  EXPECT_EQ(okno.Wynik(), "/Mentora") << "no doubled separator";

  GdyOtwarte([&](QWidget* o) {
    auto* w = static_cast<TfrmWyborKatalogu*>(o);
    EXPECT_EQ(o->windowTitle(), "Wybierz folder docelowy");
    w->Wybierz(dom.Sciezka("Gry"));
    QTest::mouseClick(o->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  });
  // The start path does not exist. OK returns the chosen folder plus the name, and Cancel returns
  // nullopt.
  EXPECT_EQ(WybierzKatalog(nullptr, dom.Sciezka("x/y"), "Wybierz folder docelowy", "Mentora"),
            std::optional<QString>(dom.Sciezka("Gry/Mentora")));
  GdyOtwarte([](QWidget* o) { QTest::mouseClick(o->findChild<QPushButton*>("btnAnuluj"), Qt::LeftButton); });
  EXPECT_EQ(WybierzKatalog(nullptr, dom.Sciezka("x/y"), "Wybierz folder docelowy", "Mentora"), std::nullopt);
}

// Every text of the visible page fits its component; the grabs go to SUMORA_ZRZUTY when set.
TEST(Strony, TekstyMieszczaSieNaKazdejStronie) {
  test::TDomTestowy dom;
  const QString zrodlo = ZrodloInstalatora(dom);
  // 3 MB of program and a 5 MB entry, so the space label must read 8 MB.
  test::Zapisz(zrodlo + "/control.mt_", QByteArray(3 * 1048576, 'p'));
  test::ZapiszZip(zrodlo + "/su.cab", {{"Dane/a.dxg", QByteArray(5 * 1048576, 'a')}});
  test::TDialogiSkrypt dialogi;
  TFolderySystemowe foldery = TFolderySystemowe::Xdg(false);
  foldery.programy_docelowe = dom.Sciezka(".local/opt");
  TfrmInstalator okno(zrodlo, dialogi, foldery);
  okno.show();
  const QString zrzuty = qEnvironmentVariable("SUMORA_ZRZUTY");

  // For each label that shows text: the wrapped height, or one line's height, must fit. An
  // unwrapped label's width must fit too. Its rectangle, mapped into panel coordinates, must lie
  // inside the panel. Each visible button must be at least as wide as its size hint.
  const auto sprawdz = [&](int strona) {
    SCOPED_TRACE(strona);
    ASSERT_EQ(okno.KtoryEkran, strona);
    QWidget* panel = okno.findChild<QWidget*>(QString("pnlKrok%1").arg(strona));
    ASSERT_TRUE(panel->isVisible());
    for (QLabel* l : panel->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(&okno) || l->text().isEmpty()) continue;
      const QFontMetrics fm(l->font());
      const int wys = l->wordWrap() ? fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text()).height()
                                    : fm.height();
      EXPECT_LE(wys, l->height()) << l->objectName().toStdString();
      if (!l->wordWrap()) {
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
      }
      EXPECT_TRUE(panel->rect().contains(l->geometry().translated(l->parentWidget()->mapTo(panel, QPoint())))) <<
          l->objectName().toStdString();
    }
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
      if (b->isVisibleTo(&okno)) {
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
      }
    }
    const QImage obraz = okno.grab().toImage();
    // A pixel just inside the panel's bottom-left corner must be #f7f7f7, the panel colour.
    EXPECT_EQ(obraz.pixelColor(panel->geometry().bottomLeft() + QPoint(2, -2)).name(), "#f7f7f7")
        << "the page panel is painted";
    if (!zrzuty.isEmpty()) obraz.save(QString("%1/strona%2.png").arg(zrzuty).arg(strona));
  };
  sprawdz(1);
  EXPECT_TRUE(okno.findChild<QLabel*>("lblEkran3_1")->text().endsWith(":  8 MB")) << "3 MB program + 5 MB unpacked";
  QTest::mouseClick(okno.findChild<QAbstractButton*>("btnNastepny"), Qt::LeftButton);
  sprawdz(2);
  QTest::mouseClick(okno.findChild<QAbstractButton*>("cbEkran2_Lic"), Qt::LeftButton);
  QTest::mouseClick(okno.findChild<QAbstractButton*>("btnNastepny"), Qt::LeftButton);
  sprawdz(3);
  QTest::mouseClick(okno.findChild<QAbstractButton*>("btnNastepny"), Qt::LeftButton);
  sprawdz(5);
  // Page 6 exists only while this click runs the steps, so it is checked from a zero-delay timer.
  QTimer::singleShot(0, &okno, [&] { sprawdz(6); });
  QTest::mouseClick(okno.findChild<QAbstractButton*>("btnNastepny"), Qt::LeftButton);
  sprawdz(7);
  // The dialogs below are opened only to save their pictures.
  if (zrzuty.isEmpty()) return;
  GdyOtwarte([&](QWidget* o) {
    o->grab().save(zrzuty + "/komunikat.png");
    o->close();
  });
  PytanieDwaPrzyciski(&okno, "Wybrany folder gry nie jest pusty. Pliki, które już w nim są, zostaną zastąpione "
                             "nowymi.\nCzy chcesz wybrać inny folder?",
                      "Wybierz inny folder", "Instaluj w tym folderze");
  GdyOtwarte([&](QWidget* o) {
    o->grab().save(zrzuty + "/wybor_katalogu.png");
    o->close();
  });
  WybierzKatalog(&okno, dom.Sciezka("Gry/Mentora"), "Wybierz folder docelowy", "Mentora");
}

// The series panels show their texts under the pointer; they and the vendor's button open a
// page only when its address is set, and touch nothing of the installation.
TEST(Reklamy, PanelePokazujaTekstyIOtwierajaTylkoUstawioneAdresy) {
  test::TDomTestowy dom;
  const QString zrodlo = ZrodloInstalatora(dom);
  test::Zapisz(zrodlo + "/control.mt_", "#!/bin/sh\n");
  test::ZapiszZip(zrodlo + "/su.cab", {{"Dane/a.dxg", "a"}});
  TPlikJezyka jezyk;
  ASSERT_TRUE(jezyk.Wczytaj(zrodlo + "/lang_su.ini"));
  const QByteArray wzor = test::Czytaj(zrodlo + "/instalator.ini");
  // Each case: the settings file content, or none at all, and the expected address for each series
  // and for the vendor. An empty address opens nothing.
  struct {
    const char* opis;
    std::optional<QByteArray> ini;
    std::array<QString, 5> adresy;  // the four series, then the vendor
  } przypadki[] = {
      {"no settings file", std::nullopt, {}},
      {"shipped settings", wzor, {}},
      {"some addresses set",
       "[Adresy]\nProducent=https://example.org/\nReklamaSudoku=https://example.org/sudoku\n"
       "ReklamaLogika =  https://example.org/logika  \n[Inne]\nReklamaJezyki=https://zla.example/\n",
       {"https://example.org/sudoku", "", "https://example.org/logika", "", "https://example.org/"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Removed every round, so the first case runs with no settings file at all.
    QFile::remove(zrodlo + "/instalator.ini");
    if (p.ini) test::Zapisz(zrodlo + "/instalator.ini", *p.ini);
    test::TDialogiSkrypt dialogi;
    TFolderySystemowe foldery = TFolderySystemowe::Xdg(false);
    foldery.programy_docelowe = dom.Sciezka(".local/opt");
    TfrmInstalator okno(zrodlo, dialogi, foldery);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QLabel* tekst = okno.findChild<QLabel*>("lblReklama");
    ASSERT_NE(tekst, nullptr);
    EXPECT_FALSE(tekst->isVisible());
    QStringList oczekiwane;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(KLUCZE_REKLAM[i]);
      auto* panel = okno.findChild<TPrzyciskObrazkowy*>(QString("pnlReklama%1").arg(i + 1));
      ASSERT_NE(panel, nullptr);
      // Hovering swaps in the panel's second picture and shows the series text beside the panel,
      // whole and not covering it.
      QTest::mouseMove(panel, panel->rect().center());
      EXPECT_TRUE(panel->PokazujeObrazekB());
      ASSERT_TRUE(tekst->isVisible());
      EXPECT_EQ(tekst->text(), jezyk.Surowy(KLUCZE_REKLAM[i])) << "the snippet as written, HTML and all";
      EXPECT_TRUE(tekst->text().startsWith("<p><b>Sprytn"));
      EXPECT_LE(tekst->heightForWidth(tekst->width()), tekst->height()) << "the whole text shows";
      EXPECT_FALSE(tekst->geometry().intersects(panel->geometry()));
      // The pointing hand shows only when the series has an address.
      EXPECT_EQ(panel->cursor().shape(), p.adresy[i].isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
      QTest::mouseClick(panel, Qt::LeftButton);
      // Clicks open only set addresses, so the expected list grows only for those.
      if (!p.adresy[i].isEmpty()) oczekiwane << p.adresy[i];
      EXPECT_EQ(dialogi.adresy, oczekiwane);
    }
    // Moving the pointer onto the page panel hides the text.
    QTest::mouseMove(&okno, okno.findChild<QWidget*>("pnlKrok1")->geometry().center());
    EXPECT_FALSE(tekst->isVisible()) << "the pointer left the panels";
    QTest::mouseClick(okno.findChild<QAbstractButton*>("btnReklama"), Qt::LeftButton);
    if (!p.adresy[4].isEmpty()) oczekiwane << p.adresy[4];
    EXPECT_EQ(dialogi.adresy, oczekiwane);
    // The panels and the vendor button change no page and ask nothing. They create no install
    // folder.
    EXPECT_EQ(okno.KtoryEkran, 1);
    EXPECT_TRUE(dialogi.komunikaty.isEmpty() && dialogi.pytania.isEmpty() && dialogi.otwarte.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(okno.FolderInstalacji()));
  }
}

TEST(JednaInstancja, DrugiInstalatorZTegoSamegoFolderuKonczySieCicho) {
  test::TDomTestowy dom;
  const QString kopia = dom.Sciezka("kopia");
  QDir().mkpath(kopia);
  ASSERT_TRUE(QFile::copy(SUMORA_SETUP, kopia + "/sumora_setup"));
  // Same permissions as the original, so the copy can be executed.
  QFile::setPermissions(kopia + "/sumora_setup", QFile::permissions(SUMORA_SETUP));
  // Starts an installer with the test's environment and waits up to 5 s for it to start.
  const auto uruchom = [](QProcess& p, const QString& program) {
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p.start(program, {});
    return p.waitForStarted(5000);
  };
  QProcess pierwszy, drugi, trzeci;
  ASSERT_TRUE(uruchom(pierwszy, SUMORA_SETUP));
  // The first one holds its lock once its window is up.
  QLockFile proba(NazwaBlokady(QFileInfo(SUMORA_SETUP).path()));
  for (int i = 0; i < 100 && proba.tryLock(0); ++i) {
    proba.unlock();
    QTest::qWait(50);
  }
  EXPECT_FALSE(proba.tryLock(0)) << "the running installer holds the lock";
  ASSERT_TRUE(uruchom(drugi, SUMORA_SETUP));
  // A second installer from the same folder exits normally with code 0 and prints nothing.
  EXPECT_TRUE(drugi.waitForFinished(5000));
  EXPECT_EQ(drugi.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(drugi.exitCode(), 0);
  EXPECT_EQ(drugi.readAllStandardOutput(), "");
  ASSERT_TRUE(uruchom(trzeci, kopia + "/sumora_setup"));
  // A copy in another folder has its own lock, so it is still running after 1 s.
  EXPECT_FALSE(trzeci.waitForFinished(1000)) << "an installer from another folder runs";
  EXPECT_EQ(pierwszy.state(), QProcess::Running);
  for (QProcess* p : {&pierwszy, &trzeci}) {
    p->kill();
    p->waitForFinished(5000);
  }
}

}  // namespace
}  // namespace instalator
