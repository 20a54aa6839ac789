// The creator's windows: the sum dialog (its fields, Enter and Escape, the buttons),
// the board-code choice, the description of a board being saved, and the check's
// longest texts in their boxes; their looks in every skin.
#include "suma_dialog.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>

#include "aplikacja.h"
#include "kod_dialog.h"
#include "kod_planszy.h"
#include "komunikat.h"
#include "kreator.h"
#include "rysunki.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

// Loads the pictures from the program folder. Every dialog below is built from them together with
// a skin number.
class SumaDialog : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    ASSERT_TRUE(rysunki.Wczytaj(program));
  }
  TFRys rysunki;
};

TEST_F(SumaDialog, EnterAcceptsEscapeCancelsAndTheFieldsStayIn0To45) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    // The dialog opens on across 12 and down 7, and the across field has focus.
    TFSumoraStale d(rysunki, skorka, 12, 7);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.size(), QSize(277, 178));
    EXPECT_EQ(d.warPoziomo()->value(), 12);
    EXPECT_EQ(d.warPionowo()->value(), 7);
    EXPECT_TRUE(d.warPoziomo()->hasFocus());
    if (folder) d.grab().save(QString("%1/sumy_%2.png").arg(folder).arg(skorka));
    // The typed 99 replaces the selected 12. The test only requires that the accepted across value
    // is at most 45 and that down keeps its 7.
    QTest::keyClicks(d.warPoziomo(), "99");  // the whole text was selected
    QTest::keyClick(d.warPoziomo(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_LE(d.Poziom(), 45);
    EXPECT_EQ(d.Pion(), 7);
  }
  // Escape rejects the dialog and hides it.
  TFSumoraStale d(rysunki, 0, 3, 4);
  d.show();
  QTest::keyClick(d.warPionowo(), Qt::Key_Escape);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(d.isVisible());
}

using KodDialog = SumaDialog;

TEST_F(KodDialog, TheChoiceTakesItsButtonsAndKeys) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    TFKodPlanszy d(rysunki, skorka);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    if (folder) d.grab().save(QString("%1/kod_%2.png").arg(folder).arg(skorka));
    // The paste button closes the dialog with choice 2.
    QTest::mouseClick(d.prz_wklej(), Qt::LeftButton);
    EXPECT_EQ(d.Wybor(), 2);
    EXPECT_FALSE(d.isVisible());
  }
  // The keys match the buttons: Ctrl+C gives 1, Ctrl+V gives 2 and Escape gives 0. Each key closes
  // the dialog.
  const struct { Qt::Key klawisz; Qt::KeyboardModifiers mod; int wybor; } klawisze[] = {
      {Qt::Key_C, Qt::ControlModifier, 1}, {Qt::Key_V, Qt::ControlModifier, 2}, {Qt::Key_Escape, {}, 0}};
  for (const auto& k : klawisze) {
    TFKodPlanszy d(rysunki, 1);
    d.show();
    QTest::keyClick(&d, k.klawisz, k.mod);
    EXPECT_EQ(d.Wybor(), k.wybor);
    EXPECT_FALSE(d.isVisible());
  }
}

TEST_F(KodDialog, TheDescriptionTakesAtMost100CharactersAndEnterSaves) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    TFOpisPlanszy d(rysunki, skorka, "Opis planszy (najwyżej 100 znaków):", "Stara", 100);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.pole()->text(), "Stara");
    if (folder) d.grab().save(QString("%1/opis_%2.png").arg(folder).arg(skorka));
    // Of 120 typed characters only the first 100 are kept, which matches the limit passed to the
    // constructor.
    QTest::keyClicks(d.pole(), QString(120, 'x'));  // the old text was selected
    EXPECT_EQ(d.Tekst(), QString(100, 'x'));
    QTest::keyClick(d.pole(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  TFOpisPlanszy d(rysunki, 0, "Opis", "", 100);
  d.show();
  QTest::keyClick(d.pole(), Qt::Key_Escape);
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

// The longest last question of the check and the longest refusal of a pasted code
// fit their boxes in every skin.
TEST_F(KodDialog, TheVerdictAndTheRefusalsFitTheirBoxes) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  // These two verdicts, two solutions and a single one needing trials, give the check's longest
  // final question.
  TWerdykt dwa;
  dwa.rozwiazan = 2;
  TWerdykt proby;
  proby.rozwiazan = 1;
  proby.wymaga_prob = true;
  for (int skorka = 0; skorka < 3; ++skorka)
    for (const TWerdykt& w : {dwa, proby}) {
      const std::string tresc = std::string(PYTANIE_PRZYKLADOWE_ROZWIAZANIE) + "\r\n\r\n" + TekstWerdyktu(w);
      TPytanieTakAnuluj p(rysunki, skorka, tresc);
      p.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
      const QLabel* l = p.lbl1();
      // The wrapped text is measured at the label's width with a height of 10000, so the height is
      // never what cuts it short. That gives the height the label needs.
      const QRect potrzebny =
          l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
      EXPECT_LE(potrzebny.height(), l->height()) << skorka;
      // The label must end above the Yes button, and the button must fit inside the window.
      EXPECT_LE(l->geometry().bottom(), p.prz_tak()->geometry().top());
      EXPECT_LE(p.prz_tak()->geometry().bottom(), p.height());
      if (folder) p.grab().save(QString("%1/werdykt_%2_%3.png").arg(folder).arg(w.rozwiazan).arg(skorka));
    }
  // The longest refusal of a pasted code, with the error sign.
  const std::string wklejanie = "Nie można wkleić planszy.\r\n" + CzytajKod("SUM1-*").blad;
  for (int skorka = 0; skorka < 3; ++skorka) {
    TKomunikat m(rysunki, skorka, wklejanie, znaczek_blad);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QLabel* l = m.lbl1();
    EXPECT_GE(l->y(), 26);
    EXPECT_LE(l->geometry().bottom(), m.prz_ok()->y());
    // The label's height must equal exactly the height of its wrapped text.
    EXPECT_EQ(l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text()).height(),
              l->height());
    if (folder) m.grab().save(QString("%1/wklejanie_%2.png").arg(folder).arg(skorka));
  }
}

}  // namespace
}  // namespace sumora::test
