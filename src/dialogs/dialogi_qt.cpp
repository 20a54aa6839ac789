/*
 * Implements the dialog service with the game's own Qt windows. Each method builds its window on
 * the stack from the picture store, the skin that skorka_ returns at that moment and the parent
 * set by UstawRodzica, runs it modally and passes back its answer. Help, secrets and news need the
 * game set by UstawGre, and printing also needs its board and store; options and saved games need
 * the session from UstawSesje. When these are missing, the method returns at once and nothing
 * opens.
 */
#include "dialogi_qt.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>

#include "drukuj_opcje.h"
#include "kod_dialog.h"
#include "klient_http.h"
#include "komunikat.h"
#include "lista_graczy.h"
#include "lista_zapisow.h"
#include "opcje.h"
#include "suma_dialog.h"
#include "pomoc.h"
#include "ustawienia.h"
#include "wiadomosci.h"

namespace sumora {

TDialogiQt::TDialogiQt(const TFRys& rysunki, std::function<int()> skorka)
    : strona_pomocy(QCoreApplication::arguments().value(1)), rysunki_(rysunki), skorka_(std::move(skorka)) {}

void TDialogiQt::UstawGre(const TStanGry& stan, const TPlansza& plansza, const TMagazyn& magazyn) {
  // Only pointers are kept, so the state, board and store must outlive every later window call.
  stan_ = &stan;
  plansza_ = &plansza;
  magazyn_ = &magazyn;
}

void TDialogiQt::PokazKomunikat(const std::string& tresc, int znaczek) {
  if (przed_oknem) przed_oknem();
  // The skin is read again for each window, so a change of player shows at once.
  TKomunikat k(rysunki_, skorka_(), tresc, znaczek, rodzic_);
  k.exec();
}

template <class TOkno>
int TDialogiQt::Zapytaj(const std::string& tresc) {
  if (przed_oknem) przed_oknem();
  TOkno p(rysunki_, skorka_(), tresc, rodzic_);
  p.exec();
  return p.wynik_pytania();
}

int TDialogiQt::PytanieTakAnuluj(const std::string& tresc) { return Zapytaj<TPytanieTakAnuluj>(tresc); }

int TDialogiQt::PytanieZastapNowaAnuluj(const std::string& tresc) {
  return Zapytaj<TPytanieZastapNowaAnuluj>(tresc);
}

int TDialogiQt::PytanieBrawo(const std::string& tresc) { return Zapytaj<TPytanieBrawo>(tresc); }

void TDialogiQt::OknoGraczy(TMagazyn& magazyn, TStanGry& stan) {
  if (przed_oknem) przed_oknem();
  TfrmListaGraczy d(magazyn, stan, *this, rysunki_, skorka_(), rodzic_);
  // The players dialog gets the service's callback as it stands now; a later change of it does not
  // reach this dialog.
  d.przed_zmiana_gracza = przed_zmiana_gracza;
  d.exec();
}

void TDialogiQt::OknoPomocy() {
  if (!stan_) return;
  TFPomoc pomoc(rysunki_, skorka_(), stan_->folder_programu, strona_pomocy, rodzic_);
  QWidget* okno = rodzic_;
  // The parent is captured when help opens; without one the authors' window is not shown.
  pomoc.pokaz_autorow = [this, okno] {
    if (okno) PokazAutorow(rysunki_, okno);
  };
  pomoc.exec();
}

void TDialogiQt::OknoTajemnic() {
  if (!stan_) return;
  // The settings file in the user's folder is read afresh on each opening.
  const TUstawienia ustawienia(QString::fromStdString((stan_->folder_uzytkownika / "settings.ini").string()));
  okienko_tajemnice(ustawienia, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void TDialogiQt::OknoWiadomosci() {
  if (!stan_) return;
  TUstawienia ustawienia(QString::fromStdString((stan_->folder_uzytkownika / "settings.ini").string()));
  // The HTTP client is made on first use and kept for later openings unless one was set
  // beforehand.
  if (!klient_http) klient_http = std::make_shared<TKlientQt>();
  pokazOstatniKomunikat(*klient_http, ustawienia, komunikaty ? *komunikaty : komunikaty_bez_serwera_, rodzic_,
                        &rysunki_, skorka_());
}

void TDialogiQt::OknoDrukowania(int rodzaj) {
  if (!stan_ || !plansza_ || !magazyn_) return;
  // Without a session, the printout's header is built from an empty saved-game entry.
  TFrmDrukujOpcje okno(rysunki_, skorka_(), rodzaj, *plansza_, NaglowekWydruku(*stan_, *magazyn_, sesja_ ? sesja_->wlasna : TZapisNaLiscie{}), rodzic_);
  okno.exec();
}

void TDialogiQt::OknoZapisow() {
  if (!sesja_) return;
  TfrmListaZapisow d(*sesja_, rysunki_, rodzic_);
  d.exec();
}

void TDialogiQt::OknoOpcji() {
  if (!sesja_) return;
  TUstawienia u(QString::fromStdString((sesja_->stan.folder_uzytkownika / "settings.ini").string()));
  TFOpcje::okienko_Ustawien(*sesja_, u, rysunki_, sprawdz_teraz, rodzic_);
}

bool TDialogiQt::PodajTekst(const std::string& pytanie, std::string& tekst, int maks) {
  TFOpisPlanszy d(rysunki_, skorka_(), TekstOkna(pytanie), QString::fromStdString(tekst), maks, rodzic_);
  // On cancel the caller's text is left as it was.
  if (d.exec() != QDialog::Accepted) return false;
  tekst = d.Tekst().toStdString();
  return true;
}

int TDialogiQt::OknoKoduPlanszy() {
  TFKodPlanszy d(rysunki_, skorka_(), rodzic_);
  d.exec();
  return d.Wybor();
}

std::string TDialogiQt::Schowek() { return QGuiApplication::clipboard()->text().toStdString(); }

void TDialogiQt::DoSchowka(const std::string& tekst) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(tekst));
}

bool TDialogiQt::OknoSumKreatora(int& poziom, int& pion) {
  TFSumoraStale d(rysunki_, skorka_(), poziom, pion, rodzic_);
  // On cancel both sums keep the values passed in, which also served as the dialog's starting
  // values.
  if (d.exec() != QDialog::Accepted) return false;
  poziom = d.Poziom();
  pion = d.Pion();
  return true;
}

}  // namespace sumora
