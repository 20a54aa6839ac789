// The question boxes in every skin: answers by a click on the button under the pointer
// and by keys typed into the widget that has the keyboard, Escape and closing, long
// texts, and the service that opens them.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "aplikacja.h"
#include "dialogi_qt.h"
#include "komunikat.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

using Odp = TUslugiDialogow::TOdpowiedzZastap;

class Pytania : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    ASSERT_TRUE(rysunki.Wczytaj(program));
  }
  // Shows the box and waits until it has the keyboard.
  static void Pokaz(QDialog& d) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  }
  // Press and release of each key, delivered where the keyboard is at that moment.
  static void Stuknij(std::initializer_list<Qt::Key> klawisze) {
    for (Qt::Key k : klawisze) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_NE(w, nullptr) << "nothing has the keyboard before key " << k;
      QTest::keyClick(w, k);
    }
  }
  // A left click at the middle of `miejsce`, on whatever widget lies there.
  static void Kliknij(QDialog& d, const QRect& miejsce) {
    QWidget* w = d.childAt(miejsce.center());
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&d, miejsce.center()));
  }
  // Keys typed into a fresh box of every skin: the keyboard starts on the button `start`
  // gives, and the keys of each case end the box with its answer.
  struct TKlawisze {
    std::initializer_list<Qt::Key> klawisze;
    int wynik;
  };
  template <class TOkno>
  void SprawdzKlawisze(QWidget* (TOkno::*start)() const, std::initializer_list<TKlawisze> przypadki) {
    for (int skorka = 0; skorka < 3; ++skorka)
      for (const TKlawisze& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "skin " << skorka << " case " << &p - przypadki.begin());
        TOkno d(rysunki, skorka, "Czy zastąpić planszę \"Moja pierwsza\"?");
        Pokaz(d);
        EXPECT_EQ(QApplication::focusWidget(), (d.*start)());
        Stuknij(p.klawisze);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.wynik_pytania(), p.wynik);
      }
  }
  TFRys rysunki;
};

TEST_F(Pytania, ReplaceBoxAnswersByClickOnEachButton) {
  for (int skorka = 0; skorka < 3; ++skorka)
    for (int odp : {Odp::zastap_zastap, Odp::zastap_nowa, Odp::zastap_anuluj}) {
      SCOPED_TRACE(testing::Message() << "skin " << skorka << " answer " << odp);
      TPytanieZastapNowaAnuluj d(rysunki, skorka, "Czy zastąpić planszę \"Moja pierwsza\"?");
      Pokaz(d);
      QWidget* b = odp == Odp::zastap_zastap ? d.prz_zastap() : odp == Odp::zastap_nowa ? d.prz_nowa() : d.prz_anuluj();
      // The button lies on top at its place, wearing its picture.
      EXPECT_EQ(d.childAt(b->geometry().center()), b);
      const auto* obraz = qobject_cast<QLabel*>(b);
      ASSERT_NE(obraz, nullptr);
      EXPECT_EQ(obraz->pixmap().size(), QSize(124, 31)) << "picture pyt" << skorka << " missing";
      Kliknij(d, b->geometry());
      EXPECT_EQ(d.wynik_pytania(), odp);
      EXPECT_EQ(d.result(), odp == Odp::zastap_anuluj ? QDialog::Rejected : QDialog::Accepted);
      EXPECT_FALSE(d.isVisible());
    }
}

// The button with the keyboard wears a frame the others do not.
TEST_F(Pytania, TheButtonWithTheKeyboardIsMarked) {
  for (int skorka = 0; skorka < 3; ++skorka) {
    SCOPED_TRACE(skorka);
    TPytanieZastapNowaAnuluj d(rysunki, skorka, "Czy zastąpić planszę?");
    Pokaz(d);
    const QImage z_ramka = d.prz_anuluj()->grab().toImage();
    Stuknij({Qt::Key_Tab});
    ASSERT_EQ(QApplication::focusWidget(), d.prz_zastap());
    const QImage bez_ramki = d.prz_anuluj()->grab().toImage();
    EXPECT_NE(z_ramka, bez_ramki);
    d.close();
  }
}

TEST_F(Pytania, ClosingAnyOtherWayCancels) {
  for (int skorka = 0; skorka < 3; ++skorka) {
    TPytanieZastapNowaAnuluj d(rysunki, skorka, "Czy zastąpić planszę?");
    Pokaz(d);
    Stuknij({Qt::Key_Tab});  // the keyboard on Zastąp
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.wynik_pytania(), Odp::zastap_anuluj) << skorka;
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
}

// The keyboard starts on Anuluj; Tab and the arrows go round the three buttons, Enter
// and Space press the one reached; the letters answer at once from anywhere.
TEST_F(Pytania, ReplaceBoxAnswersByKeys) {
  SprawdzKlawisze<TPytanieZastapNowaAnuluj>(&TPytanieZastapNowaAnuluj::prz_anuluj,
                                           {{{Qt::Key_Return}, Odp::zastap_anuluj},
                                            {{Qt::Key_Enter}, Odp::zastap_anuluj},
                                            {{Qt::Key_Space}, Odp::zastap_anuluj},
                                            {{Qt::Key_Tab, Qt::Key_Return}, Odp::zastap_zastap},
                                            {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, Odp::zastap_nowa},
                                            {{Qt::Key_Backtab, Qt::Key_Return}, Odp::zastap_nowa},
                                            {{Qt::Key_Left, Qt::Key_Return}, Odp::zastap_nowa},
                                            {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Enter}, Odp::zastap_zastap},
                                            {{Qt::Key_Right, Qt::Key_Return}, Odp::zastap_zastap},
                                            {{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, Odp::zastap_nowa},
                                            {{Qt::Key_Up, Qt::Key_Return}, Odp::zastap_nowa},
                                            {{Qt::Key_Z}, Odp::zastap_zastap},
                                            {{Qt::Key_J}, Odp::zastap_nowa},
                                            {{Qt::Key_Tab, Qt::Key_A}, Odp::zastap_anuluj},
                                            {{Qt::Key_Tab, Qt::Key_Escape}, Odp::zastap_anuluj},
                                            {{Qt::Key_Escape}, Odp::zastap_anuluj}});
  // Enter sent to the box itself presses the button with the keyboard.
  TPytanieZastapNowaAnuluj d(rysunki, 0, "Czy zastąpić planszę?");
  Pokaz(d);
  Stuknij({Qt::Key_Tab, Qt::Key_Tab});
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(d.wynik_pytania(), Odp::zastap_nowa);
}

// The yes/cancel box keeps its keys and gains the keyboard on its buttons: it starts on
// Tak, so Enter still says yes.
TEST_F(Pytania, YesCancelBoxKeysAndAnswers) {
  SprawdzKlawisze<TPytanieTakAnuluj>(&TPytanieTakAnuluj::prz_tak, {{{Qt::Key_T}, 1},
                                                                   {{Qt::Key_Return}, 1},
                                                                   {{Qt::Key_Space}, 1},
                                                                   {{Qt::Key_Tab, Qt::Key_Return}, 0},
                                                                   {{Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, 1},
                                                                   {{Qt::Key_Escape}, 0},
                                                                   {{Qt::Key_A}, 0}});
  TPytanieTakAnuluj a(rysunki, 1, "Czy na pewno?");
  Pokaz(a);
  EXPECT_EQ(a.size(), QSize(416, 178));
  Kliknij(a, a.prz_anuluj()->geometry());
  EXPECT_EQ(a.wynik_pytania(), 0);
  EXPECT_EQ(a.result(), QDialog::Rejected);
  TPytanieTakAnuluj t(rysunki, 1, "Czy na pewno?");
  Pokaz(t);
  Kliknij(t, t.prz_tak()->geometry());
  EXPECT_EQ(t.wynik_pytania(), 1);
  TPytanieTakAnuluj z(rysunki, 1, "Czy na pewno?");
  Pokaz(z);
  z.close();  // closed any other way: cancel
  EXPECT_EQ(z.wynik_pytania(), 0);
  EXPECT_EQ(z.lbl1()->palette().color(QPalette::WindowText), QColor(0xF3F4F3));
}

// A long description, in words or as one long word, makes the box taller: the whole
// text stays between the caption bar and the buttons, which keep their row at the bottom.
TEST_F(Pytania, LongDescriptionGrowsTheBoxWithoutCuttingText) {
  const struct {
    const char* nazwa;
    std::string opis;
    bool rosnie;
  } przypadki[] = {
      {"krotki", "Moja pierwsza", false},
      {"dlugi", "Plansza na niedzielę dla całej rodziny, z dużymi sumami w rogach i wąskim przejściem przez środek", true},
      {"slowo", std::string(100, 'W'), true}};
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka)
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << "skin " << skorka << " " << p.nazwa);
      const std::string tresc = "Plansza \"" + p.opis + "\" jest już zapisana.\r\nZastąpić ją czy zapisać jako nową?";
      TPytanieZastapNowaAnuluj d(rysunki, skorka, tresc);
      Pokaz(d);
      const QLabel* l = d.lbl1();
      const QRect potrzebny = l->fontMetrics().boundingRect(l->rect(), Qt::TextWordWrap | Qt::AlignCenter, l->text());
      EXPECT_TRUE(l->rect().contains(potrzebny)) << "text " << potrzebny.width() << "x" << potrzebny.height()
                                                 << " in " << l->width() << "x" << l->height();
      EXPECT_GE(l->y(), 26);
      EXPECT_GE(l->font().pixelSize(), 16);
      // Nothing of the text is lost on the way, only places to break are added.
      EXPECT_EQ(l->text().remove(QChar(0x200B)), TekstOkna(tresc));
      for (QWidget* b : {d.prz_zastap(), d.prz_nowa(), d.prz_anuluj()}) {
        EXPECT_LE(l->geometry().bottom(), b->y());
        EXPECT_EQ(b->geometry().bottom(), d.height() - 19);
        EXPECT_GE(b->x(), 0);
        EXPECT_LE(b->geometry().right(), d.width() - 1);
      }
      if (p.rosnie) EXPECT_GT(d.height(), 178);
      else EXPECT_EQ(d.size(), QSize(416, 178));
      const QImage zrzut = d.grab().toImage();
      EXPECT_EQ(zrzut.size(), d.size());
      if (folder) zrzut.save(QString("%1/zastap_%2_%3.png").arg(folder).arg(skorka).arg(p.nazwa));
      d.close();
    }
}

// The boxes' text stands out from their backgrounds in every skin (the code choice
// writes in the same colour).
TEST_F(Pytania, TextStandsOutFromTheBackgroundInEverySkin) {
  auto szarosc = [](const QImage& o) {
    long suma = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) suma += qGray(o.pixel(x, y));
    return suma / (o.width() * o.height());
  };
  for (int skorka = 0; skorka < 3; ++skorka) {
    SCOPED_TRACE(skorka);
    TPytanieZastapNowaAnuluj pytanie(rysunki, skorka, "Czy zastąpić planszę?");
    TKomunikat komunikat(rysunki, skorka, "Zapisano.", znaczek_brak);
    Pokaz(pytanie);
    Pokaz(komunikat);
    const QColor tekst = pytanie.lbl1()->palette().color(QPalette::WindowText);
    EXPECT_EQ(komunikat.lbl1()->palette().color(QPalette::WindowText), tekst);
    EXPECT_EQ(KolorNapisu(skorka), tekst);
    for (const char* tlo : {"pyt", "kom", "kod"}) {
      const QImage o = rysunki.Obraz(TFRys::Nazwa(tlo, skorka, "1")).toImage();
      ASSERT_FALSE(o.isNull()) << tlo;
      EXPECT_GT(std::abs(qGray(tekst.rgb()) - szarosc(o.copy(30, 40, 361, 73))), 100) << tlo;
    }
  }
}

// The service opens the three-answer box with the player's skin and returns what was
// chosen in it.
TEST_F(Pytania, ServiceReturnsTheAnswerChosenInTheBox) {
  int skorka = 2, przed = 0;
  TDialogiQt uslugi(rysunki, [&] { return skorka; });
  uslugi.przed_oknem = [&] { ++przed; };
  const struct {
    Qt::Key klawisz;
    int wynik;
  } przypadki[] = {{Qt::Key_Z, Odp::zastap_zastap}, {Qt::Key_J, Odp::zastap_nowa}, {Qt::Key_Return, Odp::zastap_anuluj}};
  for (const auto& p : przypadki) {
    QString widziany;
    QTimer::singleShot(0, [&] {
      QWidget* okno = QApplication::activeModalWidget();
      auto* d = dynamic_cast<TPytanieZastapNowaAnuluj*>(okno);
      if (!d) {
        ADD_FAILURE() << "no replace box";
        if (okno) okno->close();
        return;
      }
      ASSERT_TRUE(QTest::qWaitForWindowActive(d));
      widziany = d->lbl1()->text();
      QTest::keyClick(QApplication::focusWidget(), p.klawisz);
    });
    EXPECT_EQ(uslugi.PytanieZastapNowaAnuluj("Czy zastąpić planszę \"Ala\"?"), p.wynik);
    EXPECT_EQ(widziany, QString::fromUtf8("Czy zastąpić planszę \"Ala\"?"));
  }
  EXPECT_EQ(przed, 3);
}

}  // namespace
}  // namespace sumora::test
