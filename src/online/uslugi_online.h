#pragma once
// What the game window uses of the online services. Start-up order:
//   1. SprawdzKomunikaty()            before the main window exists (blocks a few seconds
//                                     at most; does nothing while no address is set);
//   2. SprawdzAktualizacje(false, ..) once the main window exists, before the splash;
//   3. on the first show of the main window: when PokazWiadomosciNaStart(), open the
//      news window (size from Komunikaty()), then OznaczPrzeczytany();
//   4. after the event loop has ended and the single-instance lock is released:
//      UruchomPoAktualizacji().
// The top bar shows the news sign while Komunikaty().nieprzeczytany_komunikat; the news
// window calls OznaczPrzeczytany(); the options dialog reads and writes Ustawienia()
// CzyPobieraj and its check-now button calls SprawdzTeraz().

#include <QString>
#include <functional>
#include <memory>

#include "aktualizacja.h"
#include "instalacja.h"
#include "komunikaty.h"
#include "ustawienia.h"

class QWidget;

namespace sumora {

class TKlientHttp;

// What the online services borrow from the game window.
struct TOknoDlaOnline {
  // A message box; sign 0 none, 1 success, 2 error.
  std::function<void(const QString& tresc, int znaczek)> PokazKomunikat;
  // The yes/cancel question; true on yes.
  std::function<bool(const QString& tresc)> PytanieTakAnuluj;
  // The window's normal close (the unsaved-game question, RozliczCzasGry, ZapiszGracza);
  // false when the player chose to stay. Asked after the update was downloaded,
  // verified and checked against the program folder, before anything is replaced. After
  // true the game ends once control is back in the event loop, whatever the
  // installation's outcome: a failure is shown first, the previous program is back in
  // place and starts again (UruchomPoAktualizacji).
  std::function<bool()> ZakonczGre;
  QWidget* rodzic = nullptr;
};

inline const QString kTekstNowejWersji = QStringLiteral(
    "Pojawiła się nowa wersja programu  (%1).\r\nCzy chcesz ją teraz pobrać?");
inline const QString kTekstBleduPobierania = QStringLiteral(
    "Nie udało się ściągnąć pliku aktualizacji.\n\rProszę spróbować za pare minut.");
// The other failures: the text, then the reason on the next line.
inline const QString kTekstOdmowyPobierania =
    QStringLiteral("Pliku aktualizacji nie pobrano.");
inline const QString kTekstBezPodpisu = QStringLiteral(
    "Serwer aktualizacji ogłasza nową wersję programu (%1) bez ważnego podpisu wydawcy, "
    "więc nie jest ona proponowana.");
inline const QString kTekstBrakuPodpisu =
    QStringLiteral("Pobrana aktualizacja nie jest podpisana przez wydawcę gry.");
inline const QString kTekstBleduInstalacji =
    QStringLiteral("Nie udało się zainstalować aktualizacji.");
// After a failed installation, on its own line.
inline const QString kTekstStarejWersji =
    QStringLiteral("Poprzednia wersja programu pozostała na miejscu.");
inline const QString kTekstPonownegoUruchomienia =
    QStringLiteral("Poprzednia wersja programu pozostała na miejscu; gra uruchomi się ponownie.");
inline const QString kTekstWycofanejAktualizacji = QStringLiteral(
    "Poprzednia aktualizacja nie została dokończona.\r\n"
    "Przywrócono poprzednią wersję programu.");
inline const QString kTekstNiedokonczonejAktualizacji = QStringLiteral(
    "Poprzednia aktualizacja nie została dokończona i nie można jej wycofać (%1).\r\n"
    "Nowe wersje nie zostaną zainstalowane, dopóki ten folder nie da się zapisać.");
inline const QString kTekstBrakuUprawnien = QStringLiteral(
    "Dostępna jest nowa wersja programu (%1).\r\n"
    "Aby ją zainstalować, potrzebne są uprawnienia do folderu programu.");
inline const QString kTekstAktualnejWersji =
    QStringLiteral("Posiadasz aktualną wersję programu.");
inline const QString kTekstBrakuPolaczenia = QStringLiteral(
    "Nie można nawiązać połączenia z Centrum Serwisowym ON-LINE.\r\n"
    "Sprawdź swoje połączenie lub spróbuj ponownie później.");
inline const QString kTekstBrakuSerwera = QStringLiteral(
    "Nie ustawiono adresu serwera aktualizacji.\r\n"
    "Adres zapisuje się w pliku settings.ini, w sekcji [Serwery] (klucz Aktualizacje).");
inline const QString kTekstOdlozonejAktualizacji = QStringLiteral(
    "Aktualizacja została odłożona.\r\nNowa wersja zostanie zaproponowana ponownie.");

// The running program's folder and file name.
TMiejsceProgramu MiejsceUruchomionegoProgramu();

// The vendor's update-signing public key (hex), fixed when the game is built.
extern const char* const kKluczWydawcy;

class TSerwisOnline {
 public:
  // `folder_uzytkownika` holds settings.ini. Without a client, Qt Network is used.
  // `limity` bound the feed and the version query. Updates must be signed with the
  // key whose public half is `klucz_publiczny` (hex).
  TSerwisOnline(TMiejsceProgramu miejsce, const QString& folder_uzytkownika,
                std::shared_ptr<TKlientHttp> klient = {},
                const TLimityCzasu& limity = kLimityTekstu,
                QString klucz_publiczny = QString::fromLatin1(kKluczWydawcy));

  void SprawdzKomunikaty();
  const TStanKomunikatow& Komunikaty() const { return komunikaty_; }
  TStanKomunikatow& Komunikaty() { return komunikaty_; }
  bool PokazWiadomosciNaStart() const {
    return komunikaty_.nieprzeczytany_komunikat && komunikaty_.komunikat_na_start;
  }
  void OznaczPrzeczytany();
  // The news and other-programs pages; empty while their address is not set.
  QString AdresWiadomosci() const;
  QString AdresInnychProgramow() const;

  // One check or installation at a time: a call made while one runs (from inside its
  // event loop) does nothing and returns false.
  //
  // True when the program is up to date or nothing is offered. A newer version is
  // offered when CzyPobieraj is on or the player asked (zapytany), and only when a
  // trial write in the program folder succeeds; otherwise the player is told that
  // permissions are needed, once per announced version (every time when asked).
  bool SprawdzAktualizacje(bool zapytany, TOknoDlaOnline& okno);
  // The player is told once of an update a failed run left, rolled back at start.
  void ZglosPrzerwanaAktualizacje(TOknoDlaOnline& okno);
  // The options' check-now button: as above, and says when the program is up to date,
  // the service cannot be reached or no service is set.
  void SprawdzTeraz(TOknoDlaOnline& okno);
  // Asks, downloads, verifies, ends the game, installs; true when the update ran to its
  // end (the new program then waits for UruchomPoAktualizacji).
  bool ZaproponujPobranie(const TOdpowiedzAktualizacji& oferta, TOknoDlaOnline& okno);
  bool Zajety() const { return zajety_; }

  // Starts the program in place once an accepted update has ended the game: the new
  // one, or the old one back after a failed installation.
  bool UruchomPoAktualizacji();
  bool CzekaNaUruchomienie() const { return czeka_na_uruchomienie_; }

  TUstawienia& Ustawienia() { return ustawienia_; }
  // How the update moves files into place and which folders it may write; tests pass
  // ones that fail.
  TPrzeniesPlik przenies;
  TDostepDoZapisu dostep;
  const TMiejsceProgramu& Miejsce() const { return miejsce_; }

 private:
  enum class TOdpowiedzSerwisu { zajety, brak, aktualna, oferta };
  TOdpowiedzSerwisu Zapytaj(bool zapytany, TOknoDlaOnline& okno);
  bool Zaproponuj(const TOdpowiedzAktualizacji& oferta, TOknoDlaOnline& okno);

  TMiejsceProgramu miejsce_;
  TUstawienia ustawienia_;
  std::shared_ptr<TKlientHttp> klient_;
  TLimityCzasu limity_;
  QString klucz_publiczny_;
  TStanKomunikatow komunikaty_;
  // What this start found of an update a dead process left, until told.
  TStanWymiany przerwana_;
  bool czeka_na_uruchomienie_ = false;
  bool zajety_ = false;
};

}  // namespace sumora
