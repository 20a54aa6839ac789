#pragma once
// The message box TKomunikat and the question box TPytanieTakAnuluj: 416 x 178,
// borderless, dressed in the active skin's pictures.

#include <QDialog>
#include <QLabel>
#include <string>

#include "rysunki.h"

namespace sumora {

// "\r\n" and "\n\r" of the game's texts as one line break.
QString TekstOkna(const std::string& tresc);

class TKomunikat : public QDialog {
 public:
  TKomunikat(const TFRys& rysunki, int skorka, const std::string& tresc, int znaczek, QWidget* rodzic = nullptr);
  QLabel* lbl1() const { return lbl1_; }
  QLabel* lbl2() const { return lbl2_; }
  QWidget* prz_ok() const { return prz_ok_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QLabel *lbl1_, *lbl2_;
  QWidget* prz_ok_;
};

class TPytanieTakAnuluj : public QDialog {
 public:
  TPytanieTakAnuluj(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic = nullptr);
  // 1 yes, 0 cancel or closed any other way.
  int wynik_pytania() const { return wynik_; }
  QLabel* lbl1() const { return lbl1_; }
  QWidget* prz_tak() const { return prz_tak_; }
  QWidget* prz_anuluj() const { return prz_anuluj_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Odpowiedz(int wynik);
  int wynik_ = 0;
  QLabel *lbl1_, *lbl2_;
  QWidget *prz_tak_, *prz_anuluj_;
};

}  // namespace sumora
