// The print-options dialog: its choice, keys and buttons, and the system print dialog
// it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "drukuj_opcje.h"
#include "plansza_wydruku.h"
#include "tlumaczenia_qt.h"

namespace sumora {
namespace {

// Holds what the drukowanie callback saw on one run: how many times it was called, and whether the
// laid-out page held the digit and the pencil mark.
struct TWydruk {
  // Each callback call adds one, so 1 means the dialog printed exactly once and 0 means it closed
  // without printing.
  int ile = 0;
  bool cyfry = false;    // the digit 8 of cell (3, 4) is on the page
  bool notatki = false;  // the pencil mark 5 of cell (2, 2) is
};

// Builds the dialog of kind rodzaj on the twelve-cell board and swaps real printing for a callback
// that scans the laid-out page. It then shows the dialog, runs akcja, stores the dialog's result
// in wynik when given, and checks that the action closed the dialog.
TWydruk Uruchom(int rodzaj, const std::function<void(TFrmDrukujOpcje&)>& akcja, int* wynik = nullptr) {
  static TFRys rysunki;
  const TPlansza plansza = test::PlanszaDwanascie();
  TFrmDrukujOpcje okno(rysunki, 0, rodzaj, plansza, {1, 0, 1, false});
  TWydruk w;
  okno.drukowanie = [&w](TDrukujPlansze& d) {
    ++w.ile;
    // Only each laid-out object's text, size and boldness are checked. The place it was given is
    // ignored.
    for (const auto& [o, miejsce] : UlozStrone(d.Raport())) {
      w.cyfry |= o->tekst == "8" && o->rozmiar == 28;
      w.notatki |= o->tekst == "5" && !o->pogrubiona;
    }
  };
  okno.show();
  akcja(okno);
  // Read after akcja, so it tells how the action closed the dialog: Accepted after printing,
  // Rejected after a close key or button.
  if (wynik) *wynik = okno.result();
  // Every action passed to Uruchom is expected to close the dialog, whether it printed or not.
  EXPECT_FALSE(okno.isVisible());
  return w;
}

TEST(TFrmDrukujOpcje, StartsWithTheEmptyBoardAt416x178) {
  static TFRys rysunki;
  const TPlansza plansza;
  TFrmDrukujOpcje okno(rysunki, 1, 1, plansza, {});
  // The size and the widget rectangles are exact pixel values, so any change to the dialog's
  // layout fails here.
  EXPECT_EQ(okno.size(), QSize(416, 178));
  EXPECT_TRUE(okno.rbPusta()->isChecked());
  EXPECT_FALSE(okno.rbWypelniona()->isChecked());
  EXPECT_EQ(okno.rbPusta()->geometry(), QRect(111, 43, 194, 23));
  EXPECT_EQ(okno.pnlDrukuj()->geometry(), QRect(21, 130, 177, 31));
  EXPECT_EQ(okno.btnWyjdz()->geometry(), QRect(219, 130, 177, 31));
}

TEST(TFrmDrukujOpcje, PrintsTheChosenKindOnceAndCloses) {
  int wynik = -1;
  // With no choice made the empty board is printed. It is printed once, without the digit, and the
  // dialog is accepted.
  auto w = Uruchom(1, [](TFrmDrukujOpcje& o) { QTest::mouseClick(o.pnlDrukuj(), Qt::LeftButton); }, &wynik);
  EXPECT_EQ(w.ile, 1);
  EXPECT_FALSE(w.cyfry);
  EXPECT_EQ(wynik, QDialog::Accepted);
  w = Uruchom(1, [](TFrmDrukujOpcje& o) {
    o.rbWypelniona()->setChecked(true);
    // Return acts like the print button and prints the filled board chosen just before.
    QTest::keyClick(&o, Qt::Key_Return);
  });
  EXPECT_EQ(w.ile, 1);
  EXPECT_TRUE(w.cyfry);
}

// The pencil marks go with the filled board: the box is ticked from the start, usable
// only while the filled board is chosen, and a click on it leaves the marks out.
TEST(TFrmDrukujOpcje, PencilMarksGoWithTheFilledBoardUnlessUnticked) {
  // Clicks 8 pixels in from the left edge at half height, instead of at QTest's default point, the
  // widget's centre.
  const auto kliknij = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); };
  struct {
    const char* nazwa;
    std::function<void(TFrmDrukujOpcje&)> wybor;
    bool cyfry, notatki;
  } const przypadki[] = {
      {"empty board", [&](TFrmDrukujOpcje& o) { kliknij(o.cbNotatki()); }, false, false},
      {"filled board", [&](TFrmDrukujOpcje& o) { kliknij(o.rbWypelniona()); }, true, true},
      {"filled board, box unticked",
       [&](TFrmDrukujOpcje& o) {
         kliknij(o.rbWypelniona());
         kliknij(o.cbNotatki());
       },
       true, false},
      {"unticked, ticked again",
       [&](TFrmDrukujOpcje& o) {
         kliknij(o.rbWypelniona());
         kliknij(o.cbNotatki());
         kliknij(o.cbNotatki());
       },
       true, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const auto w = Uruchom(1, [&](TFrmDrukujOpcje& o) {
      // Every case starts from the same state: the box is ticked but disabled, because the empty
      // board is chosen first.
      EXPECT_TRUE(o.cbNotatki()->isChecked());
      EXPECT_FALSE(o.cbNotatki()->isEnabled());
      p.wybor(o);
      // After the choice the box is enabled exactly when the filled board is chosen. In the first
      // case, clicking the disabled box leaves the empty board printed without marks.
      EXPECT_EQ(o.cbNotatki()->isEnabled(), o.rbWypelniona()->isChecked());
      QTest::mouseClick(o.pnlDrukuj(), Qt::LeftButton);
    });
    EXPECT_EQ(w.ile, 1);
    EXPECT_EQ(w.cyfry, p.cyfry);
    EXPECT_EQ(w.notatki, p.notatki);
  }
}

// Without Qt's translations folder the copy shipped in Dane/ is loaded; with neither,
// nothing is installed and Qt stays English.
TEST(TFrmDrukujOpcje, QtsPolishComesFromTheShippedCopyWhenQtHasNone) {
  // Needs Qt's own Polish file to copy, so the test is skipped without it.
  const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm";
  if (!QFileInfo::exists(qm)) GTEST_SKIP() << qm.toStdString() << " is missing (package qt6-translations-l10n)";
  QTemporaryDir dane;
  ASSERT_TRUE(QFile::copy(qm, dane.path() + "/qtbase_pl.qm"));
  const QString brak = dane.path() + "/brak";
  // With only a missing folder in the list nothing is found, so the call gives nullptr.
  EXPECT_EQ(ZaladujTlumaczeniaQt(*QCoreApplication::instance(), {brak}), nullptr);
  // The second folder holds the copy, so a translator is installed and Qt's "Cancel" turns into
  // Polish.
  QTranslator* t = ZaladujTlumaczeniaQt(*QCoreApplication::instance(), {brak, dane.path()});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
  // Removed and freed so the tests after this one see Qt in English again.
  QCoreApplication::removeTranslator(t);
  delete t;
}

// Printing opens the system print dialog, which speaks Polish once Qt's translation is
// loaded as the game loads it at start.
TEST(TFrmDrukujOpcje, SystemPrintDialogSpeaksPolish) {
  const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm";
  if (!QFileInfo::exists(qm)) GTEST_SKIP() << qm.toStdString() << " is missing (package qt6-translations-l10n)";
  QTranslator* tlumacz = ZaladujTlumaczeniaQt(*QCoreApplication::instance());
  ASSERT_NE(tlumacz, nullptr);
  static TFRys rysunki;
  const TPlansza plansza = test::PlanszaDwanascie();
  TFrmDrukujOpcje okno(rysunki, 0, 1, plansza, {1, 0, 1, false});
  okno.show();
  QString tytul;
  QStringList napisy;
  int proby = 0;
  // The mouse click below blocks while the modal print dialog runs, so this timer callback does
  // the checking from inside its event loop. Until a modal dialog other than okno is active, it
  // tries again every 10 ms, up to 200 times.
  std::function<void()> zajrzyj = [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == &okno) {
      if (++proby < 200) QTimer::singleShot(10, zajrzyj);
      return;
    }
    tytul = dialog->windowTitle();
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->isVisible()) napisy << b->text().remove('&');
    // Rejecting the system dialog lets the mouse click return.
    dialog->reject();
  };
  QTimer::singleShot(0, zajrzyj);
  QTest::mouseClick(okno.pnlDrukuj(), Qt::LeftButton);
  // Removed as soon as the click returns, before the checks, so later tests run in English.
  QCoreApplication::removeTranslator(tlumacz);
  delete tlumacz;
  EXPECT_EQ(tytul, QString::fromUtf8("Drukowanie planszy"));
  for (const char* polski : {"Wydrukuj", "Anuluj", "Właściwości", "Opcje >>"})
    EXPECT_TRUE(napisy.contains(QString::fromUtf8(polski))) << polski << " not in " << napisy.join('|').toStdString();
  for (const char* angielski : {"Print", "Cancel", "Options >>", "Properties"})
    EXPECT_FALSE(napisy.contains(angielski)) << angielski;
  // Even after the system dialog is cancelled, the options dialog is closed.
  EXPECT_FALSE(okno.isVisible());
}

TEST(TFrmDrukujOpcje, CloseKeysAndButtonPrintNothing) {
  // Escape, the letter a typed in either case, and the exit button each close the dialog as
  // Rejected without printing.
  const std::function<void(TFrmDrukujOpcje&)> akcje[] = {
      [](TFrmDrukujOpcje& o) { QTest::keyClick(&o, Qt::Key_Escape); },
      [](TFrmDrukujOpcje& o) { QTest::keyClick(&o, 'a'); },
      [](TFrmDrukujOpcje& o) { QTest::keyClick(&o, 'A', Qt::ShiftModifier); },
      [](TFrmDrukujOpcje& o) { QTest::mouseClick(o.btnWyjdz(), Qt::LeftButton); }};
  for (const auto& a : akcje) {
    int wynik = -1;
    EXPECT_EQ(Uruchom(1, a, &wynik).ile, 0);
    EXPECT_EQ(wynik, QDialog::Rejected);
  }
}

TEST(TFrmDrukujOpcje, WithoutThePrintButtonEnterDoesNothing) {
  static TFRys rysunki;
  const TPlansza plansza;
  // Kind 0 shows no print button.
  TFrmDrukujOpcje okno(rysunki, 0, 0, plansza, {});
  int ile = 0;
  okno.drukowanie = [&ile](TDrukujPlansze&) { ++ile; };
  okno.show();
  EXPECT_FALSE(okno.pnlDrukuj()->isVisible());
  // Unlike with the print button shown, Return neither prints nor closes the dialog.
  QTest::keyClick(&okno, Qt::Key_Return);
  EXPECT_EQ(ile, 0);
  EXPECT_TRUE(okno.isVisible());
}

}  // namespace
}  // namespace sumora
