#pragma once
// The creator's sum dialog: the across and down sums of one clue cell.

#include <QDialog>

class QSpinBox;

namespace sumora {

class TFRys;

class TFSumoraStale : public QDialog {
 public:
  // Pictures of the skin (0..2) from the dialog picture store; the sums to show.
  TFSumoraStale(const TFRys& rysunki, int skorka, int poziom, int pion, QWidget* rodzic = nullptr);

  int Poziom() const;
  int Pion() const;
  QSpinBox* warPoziomo() const { return war_poziomo_; }
  QSpinBox* warPionowo() const { return war_pionowo_; }

  void prz_okClick();
  void prz_anulujClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QSpinBox* war_poziomo_;
  QSpinBox* war_pionowo_;
};

}  // namespace sumora
