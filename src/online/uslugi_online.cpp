#include "uslugi_online.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "frm_aktualizacja.h"
#include "klient_http.h"

namespace sumora {

TMiejsceProgramu MiejsceUruchomionegoProgramu() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  return {program.absolutePath(), program.fileName()};
}

TSerwisOnline::TSerwisOnline(TMiejsceProgramu miejsce, const QString& folder_uzytkownika,
                             std::shared_ptr<TKlientHttp> klient, const TLimityCzasu& limity)
    : miejsce_(std::move(miejsce)),
      ustawienia_(folder_uzytkownika + "/settings.ini"),
      klient_(klient ? std::move(klient) : std::make_shared<TKlientQt>()),
      limity_(limity) {}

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
  QString tekst;
  if (!ZapytajSerwisAktualizacji(*klient_, ustawienia_.Adres(TSerwer::aktualizacje),
                                 kWersjaProgramu, tekst, {}, limity_))
    return TOdpowiedzSerwisu::brak;
  const TOdpowiedzAktualizacji oferta = CzytajOdpowiedzAktualizacji(tekst);
  if (!CzyNowszaWersja(oferta.wersja) || oferta.adres_url.isEmpty())
    return TOdpowiedzSerwisu::aktualna;
  if (ustawienia_.CzyPobieraj() || zapytany) ZaproponujPobranie(oferta, okno);
  return TOdpowiedzSerwisu::oferta;
}

bool TSerwisOnline::SprawdzAktualizacje(bool zapytany, TOknoDlaOnline& okno) {
  return Zapytaj(zapytany, okno) == TOdpowiedzSerwisu::aktualna;
}

void TSerwisOnline::SprawdzTeraz(TOknoDlaOnline& okno) {
  switch (Zapytaj(true, okno)) {
    case TOdpowiedzSerwisu::brak: okno.PokazKomunikat(kTekstBrakuPolaczenia, 0); break;
    case TOdpowiedzSerwisu::aktualna: okno.PokazKomunikat(kTekstAktualnejWersji, 0); break;
    case TOdpowiedzSerwisu::oferta: break;
  }
}

bool TSerwisOnline::ZaproponujPobranie(const TOdpowiedzAktualizacji& oferta,
                                       TOknoDlaOnline& okno) {
  if (!okno.PytanieTakAnuluj(kTekstNowejWersji.arg(oferta.wersja))) return false;
  TfrmAktualizacja okienko(*klient_, miejsce_, ustawienia_.KluczPubliczny(), okno.rodzic);
  okienko.AdresPliku = oferta.adres_url;
  okienko.RozmiarPliku = LiczbaBlokow(oferta.rozmiar);
  okienko.WersjaPliku = oferta.wersja;
  okienko.PodpisPliku = oferta.podpis;
  okienko.ZakonczGre = okno.ZakonczGre;
  okienko.exec();
  const TWynikAktualizacji wynik = okienko.Wynik();
  switch (wynik.stan) {
    case TWynikAktualizacji::zainstalowano: czeka_na_uruchomienie_ = true; return true;
    case TWynikAktualizacji::anulowano: return false;
    case TWynikAktualizacji::odlozono: okno.PokazKomunikat(kTekstOdlozonejAktualizacji, 0); return false;
    case TWynikAktualizacji::blad: break;
  }
  okno.PokazKomunikat(kTekstBleduPobierania + "\n\r(" + wynik.powod + ")", 0);
  return false;
}

bool TSerwisOnline::UruchomNowaWersje() {
  if (!czeka_na_uruchomienie_) return false;
  czeka_na_uruchomienie_ = false;
  return QProcess::startDetached(miejsce_.Sciezka(), {}, miejsce_.folder);
}

}  // namespace sumora
