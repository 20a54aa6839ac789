#pragma once
// The creator's two small windows: the board-code choice (copy or paste) and the
// description of a board being saved.

#include <QDialog>

class QLineEdit;

namespace sumora {

class TFRys;

class TFKodPlanszy : public QDialog {
 public:
  TFKodPlanszy(const TFRys& rysunki, int skorka, QWidget* rodzic = nullptr);
  // 1 copy, 2 paste, 0 cancelled.
  int Wybor() const { return wybor_; }
  QWidget* prz_kopiuj() const { return kopiuj_; }
  QWidget* prz_wklej() const { return wklej_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Wybierz(int w);
  int wybor_ = 0;
  QWidget *kopiuj_, *wklej_;
};

class TFOpisPlanszy : public QDialog {
 public:
  TFOpisPlanszy(const TFRys& rysunki, int skorka, const QString& pytanie, const QString& tekst, int maks,
                QWidget* rodzic = nullptr);
  QString Tekst() const;
  QLineEdit* pole() const { return pole_; }
  QWidget* prz_zapisz() const { return zapisz_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit* pole_;
  QWidget* zapisz_;
};

}  // namespace sumora
