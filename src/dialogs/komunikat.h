#pragma once
// The message box TKomunikat and the question boxes TPytanieTakAnuluj and
// TPytanieZastapNowaAnuluj: 416 x 178, borderless, dressed in the active skin's pictures;
// a long text makes the box taller, as far as the main window has room, and the box
// sits over the main window.

#include <QDialog>
#include <QLabel>
#include <string>
#include <utility>
#include <vector>

#include "rysunki.h"

namespace sumora {

// The text colour of the small boxes in a skin.
QColor KolorNapisu(int skorka);

// "\r\n" and "\n\r" of the game's texts as one line break.
QString TekstOkna(const std::string& tresc);

class TKomunikat : public QDialog {
 public:
  TKomunikat(const TFRys& rysunki, int skorka, const std::string& tresc, int znaczek, QWidget* rodzic = nullptr);
  QLabel* lbl1() const { return lbl1_; }
  QWidget* prz_ok() const { return prz_ok_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* lbl1_;
  QWidget* prz_ok_;
};

// A question box: the text over a row of picture buttons, one per answer, each with
// its letter key. Escape, and closing the box any other way, answer 0. The buttons take
// the keyboard: it starts on the box's default answer, Tab and the arrows move it, Enter
// and Space press the button that has it.
class TPytanie : public QDialog {
 public:
  int wynik_pytania() const { return wynik_; }
  QLabel* lbl1() const { return lbl1_; }

 protected:
  struct TOdpowiedz {
    int wynik;
    const char* obraz;  // picture name after the box's prefix and the skin
    const char* napis;  // shown when the picture is missing
    Qt::Key litera;
    int x, szer;        // place in the button row
  };
  TPytanie(const TFRys& rysunki, int skorka, const std::string& tresc, std::initializer_list<TOdpowiedz> odpowiedzi,
           int domyslna, QWidget* rodzic, const char* przedrostek = "pyt");
  QWidget* Przycisk(int wynik) const;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Odpowiedz(int wynik);
  int wynik_ = 0, domyslna_;
  QLabel* lbl1_;
  std::vector<std::pair<TOdpowiedz, QWidget*>> przyciski_;
};

class TPytanieTakAnuluj : public TPytanie {
 public:
  // 1 yes, 0 cancel or closed any other way; Enter says yes.
  TPytanieTakAnuluj(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic = nullptr);
  QWidget* prz_tak() const { return Przycisk(1); }
  QWidget* prz_anuluj() const { return Przycisk(0); }
};

// Saving a board being edited: the answers of TUslugiDialogow::TOdpowiedzZastap; Enter
// cancels.
class TPytanieZastapNowaAnuluj : public TPytanie {
 public:
  TPytanieZastapNowaAnuluj(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic = nullptr);
  QWidget* prz_zastap() const;
  QWidget* prz_nowa() const;
  QWidget* prz_anuluj() const;
};

// A board solved: the result over Następna plansza / Lista / Zamknij (the answers of
// TUslugiDialogow::TOdpowiedzBrawo); Enter and Escape stay on the solved board.
class TPytanieBrawo : public TPytanie {
 public:
  TPytanieBrawo(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic = nullptr);
  QWidget* prz_nastepna() const;
  QWidget* prz_lista() const;
  QWidget* prz_zamknij() const;
};

}  // namespace sumora
