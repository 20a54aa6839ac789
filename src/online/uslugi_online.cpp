/*
 * TSerwisOnline joins the settings file, an HTTP client and the file exchange into the game's
 * online checks. The constructor settles any exchange a dead process left, and the first check
 * reports that outcome once. Zapytaj queries the update service and reads the offer, then either
 * declines, tells the player why, or hands the offer to Zaproponuj. Zaproponuj runs the
 * download-and-install dialog and turns its result into a message. A busy flag stays set for the
 * whole of a check or installation, so calls made from inside the dialog's event loop return at
 * once.
 */
#include "uslugi_online.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <utility>

#include "frm_aktualizacja.h"
#include "klient_http.h"

namespace sumora {

// The build must define SUMORA_KLUCZ_PUBLICZNY as a string; it is the default key of every
// TSerwisOnline.
const char* const kKluczWydawcy = SUMORA_KLUCZ_PUBLICZNY;

namespace {

// Marks the service busy for the life of the object.
class TZajetosc {
 public:
  // The destructor clears the flag, so every return path of Zapytaj and ZaproponujPobranie, early
  // ones included, leaves the service free again.
  explicit TZajetosc(bool& zajety) : zajety_(zajety) { zajety_ = true; }
  ~TZajetosc() { zajety_ = false; }

 private:
  bool& zajety_;
};

}  // namespace

TMiejsceProgramu MiejsceUruchomionegoProgramu() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  return {program.absolutePath(), program.fileName()};
}

// przerwana_ is declared after miejsce_, so it is initialised after miejsce_ has been moved in,
// and DokonczPrzerwanaWymiane reads the stored folder. A null client is replaced by TKlientQt.
TSerwisOnline::TSerwisOnline(TMiejsceProgramu miejsce, const QString& folder_uzytkownika,
                             std::shared_ptr<TKlientHttp> klient, const TLimityCzasu& limity,
                             QString klucz_publiczny)
    : miejsce_(std::move(miejsce)),
      ustawienia_(folder_uzytkownika + "/settings.ini"),
      klient_(klient ? std::move(klient) : std::make_shared<TKlientQt>()),
      limity_(limity),
      klucz_publiczny_(std::move(klucz_publiczny)),
      przerwana_(DokonczPrzerwanaWymiane(miejsce_.folder)) {}

void TSerwisOnline::ZglosPrzerwanaAktualizacje(TOknoDlaOnline& okno) {
  // std::exchange resets the state to brak, so the message is shown at most once per start,
  // whichever check runs first.
  const TStanWymiany stan = std::exchange(przerwana_, TStanWymiany::brak);
  if (stan == TStanWymiany::wycofano) okno.PokazKomunikat(kTekstWycofanejAktualizacji, 0);
  // A file or a link in its place is no update's leftover: the trial write tells of it.
  if (stan == TStanWymiany::blad && QFileInfo(miejsce_.folder + "/" + kFolderWymiany).isDir())
    okno.PokazKomunikat(kTekstNiedokonczonejAktualizacji.arg(miejsce_.folder + "/" + kFolderWymiany), 0);
}

void TSerwisOnline::SprawdzKomunikaty() {
  sumora::SprawdzKomunikaty(*klient_, ustawienia_, komunikaty_, limity_);
}

void TSerwisOnline::OznaczPrzeczytany() { sumora::OznaczPrzeczytany(ustawienia_, komunikaty_); }

QString TSerwisOnline::AdresWiadomosci() const {
  return AdresUslugi(ustawienia_.Adres(TSerwer::wiadomosci), kSciezkaWiadomosci);
}

QString TSerwisOnline::AdresInnychProgramow() const {
  return AdresUslugi(ustawienia_.Adres(TSerwer::inne_programy), kSciezkaInnychProgramow);
}

TSerwisOnline::TOdpowiedzSerwisu TSerwisOnline::Zapytaj(bool zapytany, TOknoDlaOnline& okno) {
  // A nested call from inside a running check's dialog ends here, before anything is shown or
  // asked.
  if (zajety_) return TOdpowiedzSerwisu::zajety;
  const TZajetosc zajetosc(zajety_);
  ZglosPrzerwanaAktualizacje(okno);
  QString tekst;
  if (!ZapytajSerwisAktualizacji(*klient_, ustawienia_.Adres(TSerwer::aktualizacje),
                                 kWersjaProgramu, tekst, {}, limity_))
    return TOdpowiedzSerwisu::brak;
  const TOdpowiedzAktualizacji oferta = CzytajOdpowiedzAktualizacji(tekst);
  // An announcement without a download address counts as up to date, just like one that is not
  // newer.
  if (!CzyNowszaWersja(oferta.wersja) || oferta.adres_url.isEmpty())
    return TOdpowiedzSerwisu::aktualna;
  // With automatic downloads off, an unrequested check stops here silently but still reports an
  // offer, so SprawdzAktualizacje returns false.
  if (!ustawienia_.CzyPobieraj() && !zapytany) return TOdpowiedzSerwisu::oferta;
  // Without a signature of the right form nothing could be installed: nothing is offered.
  if (const QString zly = BladPostaciPodpisu(oferta.podpis); !zly.isEmpty()) {
    // A malformed signature is reported only when the player asked; an automatic check says
    // nothing.
    if (zapytany) okno.PokazKomunikat(kTekstBezPodpisu.arg(oferta.wersja.trimmed()) + "\r\n" + zly, 0);
  } else if (MoznaPisac(miejsce_.folder)) {
    Zaproponuj(oferta, okno);
  } else if (zapytany || ustawienia_.BrakUprawnien() != oferta.wersja.trimmed()) {
    ustawienia_.ZapiszBrakUprawnien(oferta.wersja);
    okno.PokazKomunikat(kTekstBrakuUprawnien.arg(oferta.wersja.trimmed()), 0);
  }
  // Every branch past the download switch reports an offer, whether or not anything was proposed.
  return TOdpowiedzSerwisu::oferta;
}

bool TSerwisOnline::SprawdzAktualizacje(bool zapytany, TOknoDlaOnline& okno) {
  return Zapytaj(zapytany, okno) == TOdpowiedzSerwisu::aktualna;
}

void TSerwisOnline::SprawdzTeraz(TOknoDlaOnline& okno) {
  // With no update address the service is not queried; the note is skipped while a check runs, so
  // a nested call stays silent.
  if (ustawienia_.Adres(TSerwer::aktualizacje).isEmpty()) {
    if (!zajety_) okno.PokazKomunikat(kTekstBrakuSerwera, 0);
    return;
  }
  switch (Zapytaj(true, okno)) {
    case TOdpowiedzSerwisu::brak: okno.PokazKomunikat(kTekstBrakuPolaczenia, 0); break;
    case TOdpowiedzSerwisu::aktualna: okno.PokazKomunikat(kTekstAktualnejWersji, 0); break;
    // The running check or the offer path has already said what there was to say.
    case TOdpowiedzSerwisu::zajety:
    case TOdpowiedzSerwisu::oferta: break;
  }
}

bool TSerwisOnline::ZaproponujPobranie(const TOdpowiedzAktualizacji& oferta,
                                       TOknoDlaOnline& okno) {
  if (zajety_) return false;
  const TZajetosc zajetosc(zajety_);
  return Zaproponuj(oferta, okno);
}

bool TSerwisOnline::Zaproponuj(const TOdpowiedzAktualizacji& oferta, TOknoDlaOnline& okno) {
  if (!okno.PytanieTakAnuluj(kTekstNowejWersji.arg(oferta.wersja))) return false;
  // The dialog runs modally; its event loop is where the nested calls guarded by zajety_ come
  // from.
  TfrmAktualizacja okienko(*klient_, miejsce_, klucz_publiczny_, okno.rodzic);
  okienko.AdresPliku = oferta.adres_url;
  okienko.RozmiarPliku = LiczbaBlokow(oferta.rozmiar);
  okienko.WersjaPliku = oferta.wersja;
  okienko.PodpisPliku = oferta.podpis;
  okienko.ZakonczGre = okno.ZakonczGre;
  okienko.Przenies = przenies;
  okienko.Dostep = dostep;
  okienko.exec();
  const TWynikAktualizacji wynik = okienko.Wynik();
  switch (wynik.stan) {
    // The new program starts only through UruchomPoAktualizacji, after the event loop has ended.
    case TWynikAktualizacji::zainstalowano: czeka_na_uruchomienie_ = true; return true;
    case TWynikAktualizacji::anulowano: return false;
    case TWynikAktualizacji::odlozono: okno.PokazKomunikat(kTekstOdlozonejAktualizacji, 0); return false;
    case TWynikAktualizacji::nie_pobrano: okno.PokazKomunikat(kTekstBleduPobierania, 0); return false;
    case TWynikAktualizacji::odrzucono:
      okno.PokazKomunikat(kTekstOdmowyPobierania + "\r\n" + wynik.powod, 0);
      return false;
    case TWynikAktualizacji::niepodpisana:
      okno.PokazKomunikat(kTekstBrakuPodpisu + "\r\n" + wynik.powod, 0);
      return false;
    case TWynikAktualizacji::blad: break;
  }
  // Once the game has closed, the old program (put back by the rollback) starts again.
  czeka_na_uruchomienie_ = wynik.gra_zakonczona;
  okno.PokazKomunikat(kTekstBleduInstalacji + "\r\n" + wynik.powod +
                          (wynik.gra_zakonczona ? "\r\n" + kTekstPonownegoUruchomienia : QString()),
                      0);
  return false;
}

bool TSerwisOnline::UruchomPoAktualizacji() {
  // The flag is cleared before starting, so a second call returns false instead of starting a
  // second copy.
  if (!czeka_na_uruchomienie_) return false;
  czeka_na_uruchomienie_ = false;
  // The process is detached so it outlives this one; its working folder is the program folder.
  return QProcess::startDetached(miejsce_.Sciezka(), {}, miejsce_.folder);
}

}  // namespace sumora
