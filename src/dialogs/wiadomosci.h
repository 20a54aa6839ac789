#pragma once
// The news window TFWiadomosci (the vendor's page for the latest notice) and the link
// to the vendor's other programs, opened in the system's browser.

#include <QDialog>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

class QTextBrowser;

namespace sumora {

class TKlientHttp;
class TUstawienia;
struct TStanKomunikatow;

class TFWiadomosci : public QDialog {
 public:
  // adres: the news page, "" while no server is set (then nothing is asked for).
  TFWiadomosci(TKlientHttp& klient, QString adres, QSize rozmiar, QWidget* rodzic = nullptr);

  // Runs once when the window shows: the message counts as seen from then on.
  std::function<void()> po_pokazaniu;
  QTextBrowser* WebBrowser() const { return web_browser_; }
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
};

// Shows the news window at the feed's size, marks the message seen and clears the
// unread mark.
void pokazOstatniKomunikat(TKlientHttp& klient, TUstawienia& ustawienia, TStanKomunikatow& stan,
                           QWidget* rodzic = nullptr);

// Opens the other-programs page in the system's browser; nothing while its address is
// not set, and a browser that fails to start is ignored. Returns the address opened.
using TOtwieraczAdresow = std::function<bool(const QUrl&)>;
QUrl okienko_tajemnice(const TUstawienia& ustawienia, const TOtwieraczAdresow& otworz);

}  // namespace sumora
