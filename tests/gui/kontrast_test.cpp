// Every text of every window of the game is readable in every skin: each one opened
// through the running program's own dialogs, each text measured against the window
// grabbed with that text blanked, over the rectangle its letters cover.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <cstdlib>
#include <functional>

#include "kontrast.h"
#include "okno_gry.h"
#include "zapisana_gra.h"

namespace sumora::test {
namespace {

// One text of a window: where it lies in the window, and how to blank it and bring it back.
struct TTekst {
  QString opis;
  QRect miejsce;
  std::function<void()> ukryj, przywroc;
  const void* grupa = nullptr;  // texts blanked together (a page's), or none
};

QRect W(QWidget* okno, QWidget* w, const QRect& r) { return QRect(w->mapTo(okno, r.topLeft()), r.size()); }

// The rectangle a single-line or wrapped text takes inside `r`.
QRect Prostokat(const QFont& f, const QRect& r, int flagi, const QString& tekst) {
  return QFontMetrics(f).boundingRect(r, flagi, tekst) & r;
}

void Etykiety(QWidget* okno, std::vector<TTekst>& t) {
  for (QLabel* l : okno->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(okno) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    const int flagi = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QString tekst = l->text();
    QPointer<QLabel> p = l;
    t.push_back({tekst, W(okno, l, Prostokat(l->font(), l->contentsRect(), flagi, tekst)),
                 [p] { p->setText({}); }, [p, tekst] { p->setText(tekst); }});
  }
  for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(okno) || b->text().isEmpty()) continue;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    const QString tekst = b->text();
    QPointer<QAbstractButton> p = b;
    t.push_back({tekst, W(okno, b, Prostokat(b->font(), r, Qt::AlignLeft | Qt::AlignVCenter, tekst)),
                 [p] { p->setText({}); }, [p, tekst] { p->setText(tekst); }});
  }
  for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
    if (!e->isVisibleTo(okno) || e->text().isEmpty()) continue;
    // The text alone: no selection, no blinking cursor.
    e->deselect();
    e->clearFocus();
    const QString tekst = e->text();
    const int flagi = int(e->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    QPointer<QLineEdit> p = e;
    t.push_back({tekst, W(okno, e, Prostokat(e->font(), e->rect().adjusted(3, 2, -3, -2), flagi, tekst)),
                 [p] { p->setText({}); }, [p, tekst] { p->setText(tekst); }});
  }
}

void Listy(QWidget* okno, std::vector<TTekst>& t) {
  for (QListWidget* l : okno->findChildren<QListWidget*>()) {
    if (!l->isVisibleTo(okno)) continue;
    for (int i = 0; i < l->count(); ++i) {
      QListWidgetItem* it = l->item(i);
      const QRect wiersz = l->visualItemRect(it) & l->viewport()->rect();
      if (wiersz.isEmpty() || it->text().isEmpty()) continue;
      const QString tekst = it->text();
      const int szer = QFontMetrics(l->font()).horizontalAdvance(tekst) + 8;
      QRect r = wiersz;
      r.setWidth(std::min(szer, wiersz.width()));
      t.push_back({tekst + (it->isSelected() ? " (wybrany)" : ""), W(okno, l->viewport(), r),
                   [it] { it->setText({}); }, [it, tekst] { it->setText(tekst); }});
    }
  }
}

// Each run of one format in each line of a page, where the page shows it.
void Strony(QWidget* okno, std::vector<TTekst>& t) {
  for (QTextBrowser* b : okno->findChildren<QTextBrowser*>()) {
    if (!b->isVisibleTo(okno)) continue;
    QTextDocument* d = b->document();
    const QPoint przesun(b->horizontalScrollBar()->value(), b->verticalScrollBar()->value());
    const QRect widok = b->viewport()->rect();
    // The page with every letter written in no colour, the same page otherwise; undone
    // after.
    auto ukryj = [d] {
      d->setUndoRedoEnabled(true);
      QTextCursor c(d);
      c.select(QTextCursor::Document);
      QTextCharFormat f;
      f.setForeground(Qt::transparent);
      c.mergeCharFormat(f);
    };
    auto przywroc = [d] {
      d->undo();
      d->setUndoRedoEnabled(false);
    };
    for (QTextBlock blok = d->begin(); blok.isValid(); blok = blok.next()) {
      const QTextLayout* uklad = blok.layout();
      if (!blok.isVisible() || !uklad) continue;
      const QPointF poczatek = d->documentLayout()->blockBoundingRect(blok).topLeft();
      for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        const int od = fr.position() - blok.position(), do_ = od + fr.length();
        for (int n = 0; n < uklad->lineCount(); ++n) {
          const QTextLine linia = uklad->lineAt(n);
          const int a = std::max(od, linia.textStart()), z = std::min(do_, linia.textStart() + linia.textLength());
          // A line's share of the run, when it holds two letters or more: a lone mark
          // is too small to place to the pixel (its neighbours' edges reach into it).
          if (a >= z || fr.text().mid(a - od, z - a).simplified().remove(' ').size() < 2) continue;
          const qreal x1 = linia.cursorToX(a), x2 = linia.cursorToX(z);
          const QRectF r(poczatek.x() + std::min(x1, x2), poczatek.y() + linia.y(), std::abs(x2 - x1), linia.height());
          const QRect na_widoku = r.toAlignedRect().translated(-przesun) & widok;
          if (na_widoku.height() < linia.height() - 1 || na_widoku.width() < 4) continue;
          t.push_back({fr.text().mid(a - od, z - a).left(40), W(okno, b->viewport(), na_widoku), ukryj, przywroc, d});
        }
      }
    }
  }
}

std::vector<TTekst> Teksty(QWidget* okno) {
  std::vector<TTekst> t;
  Etykiety(okno, t);
  Listy(okno, t);
  Strony(okno, t);
  return t;
}

struct TPomiar {
  QString tekst;
  double udzial;
  QRgb kolor;
};

// Each text of the window as it is now: its colour read off the window, the share of the
// pixels under it it can be read against.
std::vector<TPomiar> Zmierz(QWidget* okno) {
  std::vector<TPomiar> wynik;
  const std::vector<TTekst> teksty = Teksty(okno);
  const QImage z = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const void* grupa = nullptr;
  QImage bez;
  for (const TTekst& t : teksty) {
    if (!t.grupa || t.grupa != grupa) {
      t.ukryj();
      bez = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
      t.przywroc();
      grupa = t.grupa;
    }
    const QRect tusz = Tusz(z, bez, t.miejsce);
    QRgb kolor = 0;
    if (tusz.isEmpty() || !KolorTekstu(z, bez, tusz, kolor)) {
      ADD_FAILURE() << "\"" << t.opis.toStdString() << "\" is not drawn where it lies";
      continue;
    }
    wynik.push_back({t.opis, UdzialCzytelnych(bez, tusz, kolor), kolor});
  }
  return wynik;
}

// A window of the game, opened through the program's dialogs; `zmierz` runs while it
// is up and closes it. `najmniej`: the texts it has at least.
struct TOkno {
  const char* nazwa;
  int najmniej;
  std::function<void(TSesja&, std::function<void(QWidget*)>)> otworz;
};

class Kontrast : public TOknoGry {
 protected:
  // Runs `co` on the next modal window to show, then closes it.
  void NaOknie(std::function<void(QWidget*)> co) {
    QTimer::singleShot(0, [this, co] {
      QWidget* okno = QApplication::activeModalWidget();
      if (!okno) {
        ADD_FAILURE() << "no window came up";
        return;
      }
      (void)QTest::qWaitForWindowExposed(okno);
      co(okno);
      if (QApplication::activeModalWidget() == okno) okno->close();
    });
  }
};

// Writes the grabs where SUMORA_ZRZUTY points, to be looked at.
void Zrzut(QWidget* okno, const QString& nazwa) {
  if (const char* folder = std::getenv("SUMORA_ZRZUTY")) okno->grab().save(QString("%1/%2.png").arg(folder, nazwa));
}

TEST_F(Kontrast, EveryTextOfEveryWindowReadsInEverySkin) {
  Gracze({"Bolesław Prus-Wokulski"});
  fs::create_directory_symlink(SUMORA_POMOC, program / "Pomoc");
  ASSERT_TRUE(Start(nullptr));
  // A saved game gives the saved-games list a row and its details.
  ASSERT_TRUE(ZapiszJednaGre(S()));
  const std::string dlugi =
      "Nie ustawiono adresu serwera aktualizacji.\r\n"
      "Adres zapisuje się w pliku settings.ini, w sekcji [Serwery] (klucz Aktualizacje).";
  const std::vector<TOkno> okna = {
      {"komunikat", 1, [](TSesja& s, auto) { s.dialogi.PokazKomunikat("Ta plansza sumora jest do rozwiązania.", 0); }},
      {"komunikat_dlugi", 1, [&](TSesja& s, auto) { s.dialogi.PokazKomunikat(dlugi, znaczek_blad); }},
      {"komunikat_ok", 1, [](TSesja& s, auto) { s.dialogi.PokazKomunikat("Zapisano planszę.", znaczek_ok); }},
      {"pytanie", 1, [](TSesja& s, auto) { s.dialogi.PytanieTakAnuluj("Czy na pewno chcesz usunąć\r\ntego gracza?"); }},
      {"pytanie_zastap", 1, [](TSesja& s, auto) { s.dialogi.PytanieZastapNowaAnuluj("Czy zastąpić planszę „Ala”?"); }},
      {"brawo", 1, [](TSesja& s, auto) { s.dialogi.PytanieBrawo("BRAWO!\r\nPlanszę rozwiązano w czasie 2:59."); }},
      // Its words are painted into its pictures; the picture tests read them.
      {"opcje", 0, [](TSesja& s, auto) { s.dialogi.OknoOpcji(); }},
      {"gracze", 2, [](TSesja& s, auto) { s.dialogi.OknoGraczy(s.magazyn, s.stan); }},
      {"zapisane_gry", 5, [](TSesja& s, auto) { s.dialogi.OknoZapisow(); }},
      {"pomoc", 20, [](TSesja& s, auto) { s.dialogi.OknoPomocy(); }},
      {"wiadomosci", 1, [](TSesja& s, auto) { s.dialogi.OknoWiadomosci(); }},
      {"drukowanie", 2, [](TSesja& s, auto) { s.dialogi.OknoDrukowania(1); }},
      {"sumy_kreatora", 2, [](TSesja& s, auto) {
         int poziom = 12, pion = 7;
         s.dialogi.OknoSumKreatora(poziom, pion);
       }},
      {"kod_planszy", 1, [](TSesja& s, auto) { s.dialogi.OknoKoduPlanszy(); }},
      {"opis_planszy", 2, [](TSesja& s, auto) {
         std::string t = "Moja plansza";
         s.dialogi.PodajTekst("Opis planszy (najwyżej 40 znaków):", t, 40);
       }},
  };
  for (int skorka = 0; skorka < 3; ++skorka) {
    S().Gracz().skorka = skorka;
    for (const TOkno& o : okna) {
      SCOPED_TRACE(std::string(o.nazwa) + ", skin " + std::to_string(skorka));
      int teksty = 0;
      double najmniejszy = 1;
      auto zmierz = [&](QWidget* okno) {
        for (const TPomiar& p : Zmierz(okno)) {
          ++teksty;
          najmniejszy = std::min(najmniejszy, p.udzial);
          EXPECT_GE(p.udzial, UDZIAL_CZYTELNYCH)
              << "\"" << p.tekst.toStdString() << "\" in " << QColor(p.kolor).name().toStdString();
        }
      };
      NaOknie([&](QWidget* okno) {
        Zrzut(okno, QString("%1_%2").arg(o.nazwa).arg(skorka));
        zmierz(okno);
        // The players dialog's second page: a name being typed.
        if (std::string(o.nazwa) == "gracze") {
          QTest::keyClick(okno->focusWidget(), Qt::Key_Insert);
          QTest::keyClicks(okno->focusWidget(), "Ala");
          zmierz(okno);
          QTest::keyClick(okno->focusWidget(), Qt::Key_Escape);
        }
        // Every help page, screen by screen.
        if (auto* strona = okno->findChild<QTextBrowser*>(); strona && std::string(o.nazwa) == "pomoc") {
          const QDir folder(SUMORA_POMOC);
          for (const QString& s : folder.entryList({"*.html"})) {
            strona->setSource(QUrl::fromLocalFile(folder.filePath(s)));
            QScrollBar* pasek = strona->verticalScrollBar();
            for (int y = 0;; y += strona->viewport()->height()) {
              pasek->setValue(y);
              zmierz(okno);
              if (y >= pasek->maximum()) break;
            }
          }
        }
      });
      o.otworz(S(), {});
      EXPECT_GE(teksty, o.najmniej);
      std::printf("%-16s skin %d: %3d texts, least readable %5.1f %%\n", o.nazwa, skorka, teksty,
                  100 * najmniejszy);
    }
  }
}

}  // namespace
}  // namespace sumora::test
