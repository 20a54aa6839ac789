#pragma once
// The update window: downloads, verifies and installs one update while showing progress.

#include <QDialog>
#include <QTimer>

#include "instalacja.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace sumora {

class TfrmAktualizacja : public QDialog, public TPostepAktualizacji {
  Q_OBJECT

 public:
  TfrmAktualizacja(TKlientHttp& klient, TMiejsceProgramu miejsce, QString klucz_publiczny,
                   QWidget* rodzic = nullptr);

  QString AdresPliku;
  int RozmiarPliku = 0;
  QString WersjaPliku;
  QString PodpisPliku;
  // The game's normal close, asked before the program is replaced.
  std::function<bool()> ZakonczGre;
  // How files go into place and which folders may be written (the system's by default).
  TPrzeniesPlik Przenies;
  TDostepDoZapisu Dostep;

  const TWynikAktualizacji& Wynik() const { return wynik_; }

  QLabel* lblAkcja;
  QProgressBar* prgPostep;
  QPushButton* imgZamknij;
  QTimer tmrPostep;

  void Akcja(const QString& tekst) override;
  void Zakres(int maksimum) override;
  void Pozycja(int wartosc) override;
  bool Anulowano() override { return anulowano_; }
  void MoznaAnulowac(bool mozna) override;

 public slots:
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  void tmrPostepTimer();
  void imgZamknijClick();

  TKlientHttp& klient_;
  TMiejsceProgramu miejsce_;
  QString klucz_publiczny_;
  TWynikAktualizacji wynik_{TWynikAktualizacji::anulowano, {}};
  bool pracuje_ = false;
  bool mozna_anulowac_ = false;
  bool anulowano_ = false;
};

}  // namespace sumora
