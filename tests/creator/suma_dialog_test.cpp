// The sum dialog: its fields, Enter and Escape, the buttons, and its looks.
#include "suma_dialog.h"

#include <QSpinBox>
#include <QTest>
#include <cstdlib>

#include "aplikacja.h"
#include "rysunki.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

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
    TFSumoraStale d(rysunki, skorka, 12, 7);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.size(), QSize(277, 178));
    EXPECT_EQ(d.warPoziomo()->value(), 12);
    EXPECT_EQ(d.warPionowo()->value(), 7);
    EXPECT_TRUE(d.warPoziomo()->hasFocus());
    if (folder) d.grab().save(QString("%1/sumy_%2.png").arg(folder).arg(skorka));
    QTest::keyClicks(d.warPoziomo(), "99");  // the whole text was selected
    QTest::keyClick(d.warPoziomo(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_LE(d.Poziom(), 45);
    EXPECT_EQ(d.Pion(), 7);
  }
  TFSumoraStale d(rysunki, 0, 3, 4);
  d.show();
  QTest::keyClick(d.warPionowo(), Qt::Key_Escape);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace sumora::test
