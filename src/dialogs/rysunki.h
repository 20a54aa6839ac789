#pragma once
// The dialog picture store: the named pictures of Dane/rysunki.dxg, and the small
// widgets the dialogs build from them.

#include <QLabel>
#include <QPixmap>
#include <filesystem>
#include <functional>

#include "kolekcja_obrazow.h"

class QWidget;

namespace sumora {

class TFRys {
 public:
  // False when the file is missing or unreadable; the dialogs then draw plain.
  bool Wczytaj(const std::filesystem::path& folder_programu);
  // The picture of that name, or a null picture.
  QPixmap Obraz(const QString& nazwa) const;
  // prefix + skin + rest: Nazwa("kom", 1, "4") is "kom14".
  static QString Nazwa(const char* przedrostek, int skorka, const QString& reszta);

 private:
  TKolekcjaObrazow kolekcja_;
};

// A picture that acts as a button: lighter under the pointer, hand pointer, a click
// on release inside.
class TPrzyciskObrazkowy : public QLabel {
 public:
  TPrzyciskObrazkowy(QWidget* rodzic, const QRect& miejsce, std::function<void()> akcja);
  void UstawObraz(const QPixmap& obraz, const QString& zapasowy_napis);
  // Lets the button take the keyboard (Tab, a click): it then wears a dotted frame, in
  // the colour of its label in the normal and the pointer-over look, and Space or Enter
  // presses it.
  void PrzyjmujKlawiature(const QColor& ramka, const QColor& ramka_jasna);
  void Nacisnij();

 protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Pokaz();
  std::function<void()> akcja_;
  QPixmap zwykly_, jasny_;
  QColor ramka_, ramka_jasna_;
  bool nad_ = false;
};

// A picture in a label, or a plain fill when the picture is missing.
QLabel* Obrazek(QWidget* rodzic, const QRect& miejsce, const QPixmap& obraz, const QColor& zapas);

// Top-left corner of a window of this size: centred on the screen, on the left
// half of a desktop of two screens side by side.
QPoint PolozenieOkna(const QSize& ekran, const QSize& okno);
// Centres a dialog on the main window it belongs to; without one, as PolozenieOkna.
void WysrodkujNaGlownym(QWidget& okno);

// A window's picture cut down to `rozmiar`: its top-left part with its right and bottom
// edges (`brzeg` pixels) moved in, so the frame stays whole.
QPixmap Przytnij(const QPixmap& obraz, const QSize& rozmiar, int brzeg);

// The lists of the windows (players, saved games) in a skin: ground, text, selected row.
struct TKoloryListy {
  QColor tlo, tekst, wybrany;
};
TKoloryListy KoloryListy(int skorka);

// Near-white or near-black, whichever reads better on `tlo`.
QColor NapisNa(const QColor& tlo);

// The colours of a page of text (help, news) in a skin: the skin's cell paper and ink.
struct TKoloryStrony {
  QColor tlo, tekst, naglowek, odnosnik, ramka;
};
TKoloryStrony KoloryStrony(int skorka);
// CSS that writes a page in those colours.
QString StylStrony(int skorka);

// The largest size up to `rozmiar` that leaves `margines` pixels of the main window on
// every side, or `rozmiar` without a main window.
QSize WMiescieGlownego(const QWidget& okno, QSize rozmiar, int margines);

// Moves its window while the left button drags it.
class TPasekPrzeciagania : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QPoint chwyt_;
};

}  // namespace sumora
