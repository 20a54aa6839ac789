#include "wiadomosci.h"

#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include "klient_http.h"
#include "komunikaty.h"
#include "ustawienia.h"

namespace sumora {

namespace {

// A news page is short; a longer reply is cut off rather than waited for.
constexpr qint64 kNajdluzszaStrona = 2 * 1024 * 1024;

QString Informacja(const char* tekst) {
  return QString("<html><body style=\"font-family:'Liberation Sans',sans-serif; font-size:16px;\">"
                 "<p align=\"center\"><br><br>%1</p></body></html>")
      .arg(QString::fromUtf8(tekst));
}

}  // namespace

TFWiadomosci::TFWiadomosci(TKlientHttp& klient, QString adres, QSize rozmiar, QWidget* rodzic)
    : QDialog(rodzic), klient_(klient), adres_(std::move(adres)), rozmiar_(rozmiar) {
  setWindowTitle(QString::fromUtf8("Sprytne SUMORA - Wiadomości"));
  web_browser_ = new QTextBrowser(this);
  web_browser_->setOpenExternalLinks(true);
  web_browser_->setFrameShape(QFrame::NoFrame);
  if (rozmiar_.width() < 100 || rozmiar_.height() < 100) rozmiar_ = QSize(800, 500);
}

void TFWiadomosci::showEvent(QShowEvent* e) {
  if (!pokazane_) {
    pokazane_ = true;
    resize(rozmiar_);
    web_browser_->setGeometry(rect());
    if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
    if (po_pokazaniu) po_pokazaniu();
    web_browser_->setHtml(Informacja("Wczytywanie wiadomości…"));
    QTimer::singleShot(0, this, [this] { Wczytaj(); });
  }
  QDialog::showEvent(e);
}

void TFWiadomosci::Wczytaj() {
  if (adres_.isEmpty()) {
    web_browser_->setHtml(Informacja("Brak wiadomości do wyświetlenia."));
    return;
  }
  QByteArray strona;
  const bool ok = klient_.Pobierz(
      adres_, kLimityTekstu, {},
      [&strona](const QByteArray& kawalek) {
        strona += kawalek;
        return strona.size() <= kNajdluzszaStrona;
      },
      nullptr);
  if (!ok) {
    web_browser_->setHtml(Informacja("Nie udało się wczytać wiadomości.<br>Spróbuj ponownie później."));
    return;
  }
  web_browser_->setHtml(QString::fromUtf8(strona));
}

void pokazOstatniKomunikat(TKlientHttp& klient, TUstawienia& ustawienia, TStanKomunikatow& stan,
                           QWidget* rodzic) {
  TFWiadomosci okno(klient, AdresUslugi(ustawienia.Adres(TSerwer::wiadomosci), kSciezkaWiadomosci),
                    QSize(stan.szer_wiadomosci, stan.wys_wiadomosci), rodzic);
  okno.po_pokazaniu = [&] {
    // Only a message the feed announced is marked, whatever its number.
    if (stan.nieprzeczytany_komunikat) OznaczPrzeczytany(ustawienia, stan);
  };
  okno.exec();
  stan.nieprzeczytany_komunikat = false;
}

QUrl okienko_tajemnice(const TUstawienia& ustawienia, const TOtwieraczAdresow& otworz) {
  const QString adres = AdresUslugi(ustawienia.Adres(TSerwer::inne_programy), kSciezkaInnychProgramow);
  if (adres.isEmpty()) return {};
  const QUrl url(adres);
  if (otworz) otworz(url);
  return url;
}

}  // namespace sumora
