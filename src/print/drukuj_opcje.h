#pragma once
// The print-options dialog TFrmDrukujOpcje: 416 x 178, borderless, the choice between
// the empty and the filled board (with or without the pencil marks), print and close.

#include <QDialog>
#include <functional>
#include <memory>

#include "drukuj_plansze.h"
#include "rysunki.h"

class QCheckBox;
class QRadioButton;

namespace sumora {

class TFrmDrukujOpcje : public QDialog {
 public:
  // rodzaj 1 shows the print button.
  TFrmDrukujOpcje(const TFRys& rysunki, int skorka, int rodzaj, const TPlansza& plansza,
                  TNaglowekWydruku naglowek, QWidget* rodzic = nullptr);
  ~TFrmDrukujOpcje() override;

  // Sends the prepared page out; the system print dialog unless replaced.
  std::function<void(TDrukujPlansze&)> drukowanie;

  QRadioButton* rbPusta() const { return rb_pusta_; }
  QRadioButton* rbWypelniona() const { return rb_wypelniona_; }
  // Pencil marks on the filled board; checked at start, usable with the filled board only.
  QCheckBox* cbNotatki() const { return cb_notatki_; }
  QWidget* pnlDrukuj() const { return pnl_drukuj_; }
  QWidget* btnWyjdz() const { return btn_wyjdz_; }

  void pnlDrukujClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  const TPlansza& plansza_;
  TNaglowekWydruku naglowek_;
  std::unique_ptr<TDrukujPlansze> FDrukujPlansze;
  QRadioButton *rb_pusta_, *rb_wypelniona_;
  QCheckBox* cb_notatki_;
  QWidget *pnl_drukuj_, *btn_wyjdz_;
};

}  // namespace sumora
