#pragma once
// The saved-games dialog: the player's saves of every family on one tab, the own
// boards on the other, the counters of the selected row, and opening it.

#include <QDialog>

#include "sesja.h"

class QLabel;
class QListWidget;

namespace sumora {

class TFRys;
class TPrzyciskObrazkowy;

class TfrmListaZapisow : public QDialog {
 public:
  TfrmListaZapisow(TSesja& s, const TFRys& rysunki, QWidget* rodzic = nullptr);

  void producenta_aClick();
  void wlasne_aClick();
  void pnlWybierzClick();
  // Maker's tab: a new game on the selected board. Usuń (and Delete) removes the
  // player's saved game of the row on the maker's tab, the board the players made on
  // the own tab, each after a question; Edytuj opens an own board in the creator.
  void pnlNowaClick();
  void pnlUsunClick();
  void pnlEdytujClick();
  QWidget* pnlNowa() const;
  QWidget* pnlUsun() const;
  QWidget* pnlEdytuj() const;
  void PodczytajSzczegoly();

  bool Wlasne() const { return wlasne_; }
  QListWidget* ListBoxZapisow() const { return lista_; }
  QWidget* pnlWybierz() const;
  QWidget* Zakladka(bool wlasne) const;
  // The texts of the detail labels: author, tries, successes, surrenders, time, hints.
  QStringList Szczegoly() const;
  const QLabel* Autor() const { return etykiety_[0]; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void WypelnijListeZapisow();
  void Zakladki();

  TSesja& s_;
  int FIloscZapisow = 0;
  bool wlasne_ = false;
  QListWidget* lista_;
  QLabel* producenta_b_;
  QLabel* wlasne_b_;
  QWidget* producenta_a_;
  QWidget* wlasne_a_;
  TPrzyciskObrazkowy* pnl_wybierz_;
  TPrzyciskObrazkowy* pnl_nowa_;
  TPrzyciskObrazkowy* pnl_edytuj_;
  TPrzyciskObrazkowy* pnl_usun_;
  std::array<QLabel*, 6> etykiety_{};
};

}  // namespace sumora
