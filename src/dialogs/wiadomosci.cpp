/*
 * Shows the vendor's news page in a skinned, frameless dialog. The constructor builds the widgets.
 * The first showEvent fixes the size, lays the widgets out, runs po_pokazaniu and queues Wczytaj,
 * which fetches the page through the HTTP client and puts it, or an error text, into the browser.
 * pokazOstatniKomunikat runs the dialog modally at the feed's saved size and clears the unread
 * mark afterwards. okienko_tajemnice only builds an address and hands it to the opener.
 */
#include "wiadomosci.h"

#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>

#include "klient_http.h"
#include "komunikaty.h"
#include "rysunki.h"
#include "ustawienia.h"

namespace sumora {

namespace {

// A news page is short; a longer reply is cut off rather than waited for.
constexpr qint64 kNajdluzszaStrona = 2 * 1024 * 1024;

// The caption bar, the frame around the page and the room kept around the window
// inside the main window.
constexpr int PASEK = 25, RAMKA = 12, MARGINES = 20;

// Wraps a UTF-8 text in a centred, padded HTML page used for the loading and error notes.
QString Informacja(const char* tekst) {
  return QString("<html><body style=\"font-family:'Liberation Sans',sans-serif; font-size:16px;\">"
                 "<p align=\"center\"><br><br>%1</p></body></html>")
      .arg(QString::fromUtf8(tekst));
}

}  // namespace

TFWiadomosci::TFWiadomosci(TKlientHttp& klient, QString adres, QSize rozmiar, QWidget* rodzic,
                           const TFRys* rysunki, int skorka)
    : QDialog(rodzic), klient_(klient), adres_(std::move(adres)), rozmiar_(rozmiar) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8("Sprytne SUMORA - Wiadomości"));
  const TKoloryStrony k = KoloryStrony(skorka);
  tlo_ = new QLabel(this);
  if (rysunki) obraz_ = rysunki->Obraz(TFRys::Nazwa("wiad", skorka, "1"));
  // Without the skin's picture the label is filled with the frame colour instead.
  if (obraz_.isNull()) tlo_->setStyleSheet(QString("background:%1;").arg(k.ramka.name()));
  pasek_ = new TPasekPrzeciagania(this);
  auto* zamknij = new TPrzyciskObrazkowy(this, {}, [this] { reject(); });
  zamknij->UstawObraz(rysunki ? rysunki->Obraz(TFRys::Nazwa("zamknij", skorka, "")) : QPixmap(), "X");
  zamknij_ = zamknij;
  // Escape closes the window whichever part of it has the keyboard.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QDialog::reject);
  web_browser_ = new QTextBrowser(this);
  web_browser_->setOpenExternalLinks(true);
  web_browser_->setStyleSheet(QString("QTextBrowser { color:%1; background:%2; border:1px solid %3; }")
                                  .arg(k.tekst.name(), k.tlo.name(), k.ramka.name()));
  web_browser_->document()->setDefaultStyleSheet(QString("a { color:%1; }").arg(k.odnosnik.name()));
  // A feed size under 100 pixels on either side is replaced by 800x500.
  if (rozmiar_.width() < 100 || rozmiar_.height() < 100) rozmiar_ = QSize(800, 500);
}

void TFWiadomosci::showEvent(QShowEvent* e) {
  // Layout and fetching happen on the first show only; showing the window again keeps its page.
  if (!pokazane_) {
    pokazane_ = true;
    // The feed's size, as far as the main window has room for it.
    setFixedSize(WMiescieGlownego(*this, rozmiar_, MARGINES));
    tlo_->setGeometry(rect());
    if (!obraz_.isNull()) tlo_->setPixmap(Przytnij(obraz_, size(), 4));
    pasek_->setGeometry(0, 0, width(), PASEK);
    zamknij_->setGeometry(width() - 22, 2, 18, 21);
    zamknij_->raise();
    // For an 800x500 window the page sits at (12, 31), 776 wide and 457 high: 500 minus the 25
    // bar, the 12 frame and the 6 half-frame.
    web_browser_->setGeometry(RAMKA, PASEK + RAMKA / 2, width() - 2 * RAMKA, height() - PASEK - RAMKA - RAMKA / 2);
    WysrodkujNaGlownym(*this);
    if (po_pokazaniu) po_pokazaniu();
    web_browser_->setHtml(Informacja("Wczytywanie wiadomości…"));
    // The loading note is set before the fetch, which is queued to the event loop instead of
    // running inside showEvent.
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
        // Returning false once the collected page passes 2 MiB is how the cap in kNajdluzszaStrona
        // is applied.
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
                           QWidget* rodzic, const TFRys* rysunki, int skorka) {
  TFWiadomosci okno(klient, AdresUslugi(ustawienia.Adres(TSerwer::wiadomosci), kSciezkaWiadomosci),
                    QSize(stan.szer_wiadomosci, stan.wys_wiadomosci), rodzic, rysunki, skorka);
  okno.po_pokazaniu = [&] {
    // Only a message the feed announced is marked, whatever its number.
    if (stan.nieprzeczytany_komunikat) OznaczPrzeczytany(ustawienia, stan);
  };
  okno.exec();
  // Cleared however the window was closed, including when po_pokazaniu already marked the message
  // read.
  stan.nieprzeczytany_komunikat = false;
}

QUrl okienko_tajemnice(const TUstawienia& ustawienia, const TOtwieraczAdresow& otworz) {
  const QString adres = AdresUslugi(ustawienia.Adres(TSerwer::inne_programy), kSciezkaInnychProgramow);
  if (adres.isEmpty()) return {};
  const QUrl url(adres);
  // The opener's result is not checked, and with no opener the address is still returned.
  if (otworz) otworz(url);
  return url;
}

}  // namespace sumora
