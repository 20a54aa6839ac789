#pragma once
// The players dialog: add, correct, remove and choose the active player.

#include <QDialog>
#include <functional>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

#include "magazyn.h"
#include "rysunki.h"
#include "uslugi_dialogow.h"

namespace sumora {

// The question before a player is removed, naming him and what goes with him.
std::string PytanieUsunGracza(const std::string& nazwa);

class TfrmListaGraczy : public QDialog {
 public:
  TfrmListaGraczy(TMagazyn& magazyn, TStanGry& stan, TUslugiDialogow& dialogi, const TFRys& rysunki,
                  int skorka, QWidget* rodzic = nullptr);
  // Asked once before the active player first changes (chosen, added or removed): false
  // keeps the player and what the dialog was doing is not done.
  std::function<bool()> przed_zmiana_gracza;

  void pnlDodajClick();
  void pnlPoprawClick();
  void pnlUsunClick();
  void pnlWybierzClick();
  void btnWyjdzClick();
  void btnOKClick();
  void btnAnulujClick();

  QListWidget* ListBoxGraczy() const { return lista_; }
  QLineEdit* edNazwa() const { return nazwa_; }
  int Strona() const { return strony_->currentIndex(); }
  bool CzyWidoczny(const char* przycisk) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void reject() override;

 private:
  void OdswiezListeGraczy();
  void ZaznaczGracza(int nr);
  int GraczWiersza() const;
  bool FormCloseQuery();
  // Whether the active player may become `nowy` (0: a new one) or lose `usuwany`.
  bool MoznaZmienicGracza(int nowy, int usuwany = 0);
  bool zmiana_przyjeta_ = false;
  void Strona(int nr);

  TMagazyn& m_;
  TStanGry& s_;
  TUslugiDialogow& dialogi_;
  int FIDGraczaInit = 0;
  bool FPrzyciskWybierz = false;
  bool tryb_dodawania = false;
  bool tryb_poprawiania = false;
  QStackedWidget* strony_;
  QListWidget* lista_;
  QLineEdit* nazwa_;
  QLabel* img_popraw_;
  TPrzyciskObrazkowy *pnlDodaj_, *pnlPopraw_, *pnlUsun_, *pnlWybierz_, *btnOK_;
  QPixmap img_prz_dodaj_, img_prz_popraw_;
};

}  // namespace sumora
