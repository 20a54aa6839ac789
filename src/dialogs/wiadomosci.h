#pragma once
// The news window TFWiadomosci (the vendor's page for the latest notice) and the link
// to the vendor's other programs, opened in the system's browser.

#include <QDialog>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

class QLabel;
class QTextBrowser;

namespace sumora {

class TKlientHttp;
class TUstawienia;
class TFRys;
struct TStanKomunikatow;

// Dressed as the game's other windows: the skin's caption bar and frame with a close
// mark, the page in the skin's colours; Escape closes it. It keeps the feed's size as far
// as the main window has room, centred over it.
class TFWiadomosci : public QDialog {
 public:
  // adres: the news page, "" while no server is set (then nothing is asked for).
  // Without pictures the window is plain.
  TFWiadomosci(TKlientHttp& klient, QString adres, QSize rozmiar, QWidget* rodzic = nullptr,
               const TFRys* rysunki = nullptr, int skorka = 0);

  // Runs once when the window shows: the message counts as seen from then on.
  std::function<void()> po_pokazaniu;
  QTextBrowser* WebBrowser() const { return web_browser_; }
  QWidget* Zamknij() const { return zamknij_; }
  // Fetches the page into the window; also run right after the window shows.
  void Wczytaj();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TKlientHttp& klient_;
  QString adres_;
  QSize rozmiar_;
  bool pokazane_ = false;
  QTextBrowser* web_browser_;
  QLabel* tlo_;
  QWidget *pasek_, *zamknij_;
  QPixmap obraz_;
};

// Shows the news window at the feed's size, marks the message seen and clears the
// unread mark.
void pokazOstatniKomunikat(TKlientHttp& klient, TUstawienia& ustawienia, TStanKomunikatow& stan,
                           QWidget* rodzic = nullptr, const TFRys* rysunki = nullptr, int skorka = 0);

// Opens the other-programs page in the system's browser; nothing while its address is
// not set, and a browser that fails to start is ignored. Returns the address opened.
using TOtwieraczAdresow = std::function<bool(const QUrl&)>;
QUrl okienko_tajemnice(const TUstawienia& ustawienia, const TOtwieraczAdresow& otworz);

}  // namespace sumora
