// The help, news and saved-games windows and the message boxes as the running game
// opens them by its keys: dressed in the skin, inside the main window, closed by their
// close mark and by Escape; a long message grows its box and keeps its margins.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "dialogi_qt.h"
#include "komunikat.h"
#include "okno_gry.h"
#include "zapisana_gra.h"
#include "rysunki.h"

namespace sumora::test {
namespace {

// Hands the first modal dialog to show, once, to `co` from the event loop it runs.
class TNaPokazaniu : public QObject {
 public:
  explicit TNaPokazaniu(std::function<void(QDialog*)> co) : co_(std::move(co)) { qApp->installEventFilter(this); }
  ~TNaPokazaniu() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* d = qobject_cast<QDialog*>(o);
    if (e->type() != QEvent::Show || !d || !d->isModal() || !co_) return false;
    QPointer<QDialog> okno = d;
    QTimer::singleShot(0, this, [this, okno, co = std::move(co_)] {
      if (okno) co(okno);
    });
    co_ = nullptr;
    return false;
  }

 private:
  std::function<void(QDialog*)> co_;
};

class UbraneOkna : public TOknoGry {
 protected:
  QWindow* Fokus() {
    QWindow* w = QGuiApplication::focusWindow();
    return w ? w : O().windowHandle();
  }
  void Stuknij(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyPress(Fokus(), k, m);
    QTest::keyRelease(Fokus(), k, m);
  }
  // Runs `co` on the modal window that the key `k` opens, once it shows; true when one
  // came up and what `co` did closed it.
  bool Otworz(Qt::Key k, Qt::KeyboardModifiers m, std::function<void(QDialog*)> co) {
    bool bylo = false, zamkniete = false;
    TNaPokazaniu straz([&](QDialog* okno) {
      bylo = true;
      // A person types once the window has the keyboard.
      (void)QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == okno->windowHandle(); }, 2000);
      co(okno);
      zamkniete = !okno->isVisible();
      if (!zamkniete) okno->reject();
    });
    Stuknij(k, m);
    Klatka();
    Klatka();
    return bylo && zamkniete;
  }
  // The widget of a dressed window that shows the skin's close mark.
  QWidget* ZnakZamkniecia(QDialog* okno, int skorka) {
    const QImage znak = rysunki.Obraz(TFRys::Nazwa("zamknij", skorka, "")).toImage();
    for (QLabel* l : okno->findChildren<QLabel*>())
      if (!l->pixmap().isNull() && l->pixmap().toImage() == znak.convertToFormat(l->pixmap().toImage().format()))
        return l;
    return nullptr;
  }
  void SprawdzWGlownym(QDialog* okno) {
    const QRect glowne = O().geometry();
    EXPECT_TRUE(glowne.contains(okno->geometry())) << "window " << okno->geometry().x() << "," << okno->geometry().y()
                                                   << " " << okno->width() << "x" << okno->height();
    EXPECT_LE((okno->geometry().center() - glowne.center()).manhattanLength(), 2) << "centred over the game";
  }
  TFRys rysunki;
};

// F1 (help), F6 (news) and Ctrl+O (saved games) in each skin: the window sits inside the
// main window, wears the skin's pictures, and its close mark and Escape close it.
TEST_F(UbraneOkna, HelpNewsAndSavedGamesSitInsideTheGameAndClose) {
  ASSERT_TRUE(rysunki.Wczytaj(program));
  Gracze({"Ala"});
  ASSERT_TRUE(Start(nullptr));
  ASSERT_TRUE(ZapiszJednaGre(S()));
  ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
  const struct {
    const char* nazwa;
    Qt::Key klawisz;
    Qt::KeyboardModifiers mod;
    const char *przedrostek, *reszta;  // the skin's picture at the window's top left
    bool znak;          // has a close mark
  } okna[] = {{"help", Qt::Key_F1, {}, "pomoc", "_belka", true},
              {"news", Qt::Key_F6, {}, "wiad", "1", true},
              {"saved games", Qt::Key_O, Qt::ControlModifier, "otr", "1", false}};
  for (int skorka = 0; skorka < 3; ++skorka) {
    S().Gracz().skorka = skorka;
    for (const auto& o : okna) {
      SCOPED_TRACE(std::string(o.nazwa) + ", skin " + std::to_string(skorka));
      // Escape closes it.
      EXPECT_TRUE(Otworz(o.klawisz, o.mod, [&](QDialog* okno) {
        SprawdzWGlownym(okno);
        // The caption bar is the skin's picture.
        const QImage zrzut = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage wzor = rysunki.Obraz(TFRys::Nazwa(o.przedrostek, skorka, o.reszta)).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(wzor.isNull());
        EXPECT_EQ(zrzut.copy(0, 0, 300, 25), wzor.copy(0, 0, 300, 25));
        // A list wears the ground of the players' list in the same skin.
        if (auto* lista = okno->findChild<QListWidget*>()) {
          const QImage l = lista->viewport()->grab().toImage();
          EXPECT_EQ(QColor(l.pixel(l.width() / 2, l.height() - 5)), KoloryListy(skorka).tlo);
        }
        Stuknij(Qt::Key_Escape);
      })) << "Escape";
      if (!o.znak) continue;
      EXPECT_TRUE(Otworz(o.klawisz, o.mod, [&](QDialog* okno) {
        QWidget* x = ZnakZamkniecia(okno, skorka);
        ASSERT_NE(x, nullptr);
        EXPECT_TRUE(okno->rect().contains(QRect(x->mapTo(okno, QPoint()), x->size())));
        EXPECT_LT(x->mapTo(okno, QPoint()).y(), 25) << "on the caption bar";
        QTest::mouseClick(x, Qt::LeftButton);
      })) << "close mark";
    }
  }
}

// A news feed asking for a window larger than the game gets one that fits inside it.
TEST_F(UbraneOkna, NewsWindowNeverOutgrowsTheGame) {
  ASSERT_TRUE(rysunki.Wczytaj(program));
  Gracze({"Ala"});
  ASSERT_TRUE(Start(nullptr));
  TStanKomunikatow duze;
  duze.szer_wiadomosci = 1600;
  duze.wys_wiadomosci = 1200;
  auto& dialogi = dynamic_cast<TDialogiQt&>(S().dialogi);
  dialogi.komunikaty = &duze;
  EXPECT_TRUE(Otworz(Qt::Key_F6, {}, [&](QDialog* okno) {
    SprawdzWGlownym(okno);
    EXPECT_GT(okno->width(), 800) << "as large as the game allows";
    auto* strona = okno->findChild<QTextBrowser*>();
    ASSERT_NE(strona, nullptr);
    EXPECT_TRUE(okno->rect().contains(strona->geometry()));
    Stuknij(Qt::Key_Escape);
  }));
  dialogi.komunikaty = nullptr;
}

// The update check's message without a server, and one far longer, through the game's
// message box in each skin: the box grows taller inside the main window, and the text's
// lines stay 20 px from its sides, under the caption bar and above the OK button.
TEST_F(UbraneOkna, LongMessageGrowsTheBoxAndKeepsItsMargins) {
  ASSERT_TRUE(rysunki.Wczytaj(program));
  Gracze({"Ala"});
  ASSERT_TRUE(Start(nullptr));
  const std::string bez_serwera =
      "Nie ustawiono adresu serwera aktualizacji.\r\n"
      "Adres zapisuje się w pliku settings.ini, w sekcji [Serwery] (klucz Aktualizacje).";
  std::string bardzo_dlugi;
  for (int i = 0; i < 12; ++i) bardzo_dlugi += "Plik /home/gracz/.local/share/Sprytne SUMORA/Gra/gra_tl1.xml nie daje się czytać. ";
  for (int skorka = 0; skorka < 3; ++skorka)
    for (const std::string* tresc : std::initializer_list<const std::string*>{&bez_serwera, &bardzo_dlugi})
      for (const int znaczek : {0, 2}) {
        SCOPED_TRACE("skin " + std::to_string(skorka) + ", sign " + std::to_string(znaczek) + ", " +
                     std::to_string(tresc->size()) + " bytes");
        S().Gracz().skorka = skorka;
        bool bylo = false;
        QTimer::singleShot(0, [&] {
          auto* k = dynamic_cast<TKomunikat*>(QApplication::activeModalWidget());
          if (!k) return;
          bylo = true;
          (void)QTest::qWaitForWindowExposed(k);
          SprawdzWGlownym(k);
          const QLabel* l = k->lbl1();
          const QRect tekst = QFontMetrics(l->font())
                                  .boundingRect(l->rect(), int(l->alignment()) | Qt::TextWordWrap, l->text())
                                  .translated(l->mapTo(k, QPoint()));
          EXPECT_GE(tekst.left(), znaczek ? 97 : 20) << "clear of the left side or the sign";
          EXPECT_LE(tekst.right(), k->width() - 1 - 20) << "20 px from the right side";
          EXPECT_GE(tekst.top(), 25 + 12) << "under the caption bar";
          EXPECT_LE(tekst.bottom() + 10, k->prz_ok()->y()) << "above the button";
          EXPECT_GE(l->height(), tekst.height()) << "the whole text is shown";
          EXPECT_GE(l->font().pixelSize(), 12);
          if (tresc == &bardzo_dlugi) {
            EXPECT_GT(k->height(), 178);
          }
          QTest::keyClick(k, Qt::Key_Return);
        });
        S().dialogi.PokazKomunikat(*tresc, znaczek);
        EXPECT_TRUE(bylo);
      }
}

}  // namespace
}  // namespace sumora::test
