// The news window and the other-programs link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "klient_http.h"
#include "komunikaty.h"
#include "ustawienia.h"
#include "wiadomosci.h"

namespace sumora {
namespace {

// Answers every request with one page and remembers the addresses asked for.
class TKlientTestowy : public TKlientHttp {
 public:
  // The page returned for every request unless changed by a test.
  QByteArray strona = "<html><body><p>Nowe plansze czekają!</p></body></html>";
  // When false, Pobierz reports failure without passing any page on.
  bool dziala = true;
  QStringList adresy;
  // Records the address before anything else, so failed fetches are still counted; it succeeds
  // only when dziala is set and the receiver accepts the page.
  bool Pobierz(const QString& adres, const TLimityCzasu&, const std::function<void(qint64)>&,
               const TOdbiorca& odbierz, QString*) override {
    adresy << adres;
    return dziala && odbierz(strona);
  }
};

// What the test saw of the news window while it was open.
struct TWidok {
  QSize rozmiar;
  QString tekst;
  // Whether the message was already recorded as seen in the settings while the window was still
  // showing.
  bool oznaczony_przy_pokazaniu = false;
};

class Wiadomosci : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
  // Each call opens the same settings file anew, so a later call reads what earlier code saved.
  TUstawienia Ustawienia() { return TUstawienia(tmp_.filePath("settings.ini")); }
  // Shows the window; reads it once the page is in, then closes it.
  TWidok Pokaz(TUstawienia& u, TStanKomunikatow& stan) {
    TWidok w;
    // pokazOstatniKomunikat runs a modal window; the nested zero timers read it two event-loop
    // turns after that loop starts.
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        w.rozmiar = okno->size();
        w.tekst = okno->findChild<QTextBrowser*>()->toPlainText();
        w.oznaczony_przy_pokazaniu = u.Komunikat(stan.nr_komunikatu) == 1;
        // Rejecting ends the modal loop, letting pokazOstatniKomunikat return.
        okno->reject();
      });
    });
    pokazOstatniKomunikat(klient_, u, stan);
    return w;
  }
  QTemporaryDir tmp_;
  TKlientTestowy klient_;
};

TEST_F(Wiadomosci, ShowsTheNewsPageAtTheFeedsSizeAndMarksItSeen) {
  TUstawienia u = Ustawienia();
  // The stored address ends with a slash; the request is expected to append
  // komunikaty/clean/?prog=su_free to it without doubling the slash.
  u.ZapiszAdres(TSerwer::wiadomosci, "http://127.0.0.1:8/");
  TStanKomunikatow stan;
  stan.nieprzeczytany_komunikat = true;
  stan.nr_komunikatu = 7;
  stan.szer_wiadomosci = 900;
  stan.wys_wiadomosci = 600;
  const TWidok w = Pokaz(u, stan);
  EXPECT_EQ(w.rozmiar, QSize(900, 600));
  EXPECT_TRUE(w.tekst.contains(QString::fromUtf8("Nowe plansze czekają!")));
  EXPECT_TRUE(w.oznaczony_przy_pokazaniu);
  EXPECT_EQ(klient_.adresy, QStringList{"http://127.0.0.1:8/komunikaty/clean/?prog=su_free"});
  EXPECT_FALSE(stan.nieprzeczytany_komunikat);
  EXPECT_EQ(Ustawienia().Komunikat(7), 1);
}

TEST_F(Wiadomosci, WithoutAnAddressAsksNothingAndKeepsTheDefaultSize) {
  TUstawienia u = Ustawienia();
  TStanKomunikatow stan;
  const TWidok w = Pokaz(u, stan);
  // With no size in the state the window keeps 800 by 500.
  EXPECT_EQ(w.rozmiar, QSize(800, 500));
  EXPECT_TRUE(klient_.adresy.isEmpty());
  EXPECT_TRUE(w.tekst.contains(QString::fromUtf8("Brak wiadomości")));
  // Nothing to mark: no settings file is written.
  EXPECT_FALSE(QFile::exists(tmp_.filePath("settings.ini")));
}

TEST_F(Wiadomosci, AFailedFetchStillMarksTheMessageSeen) {
  TUstawienia u = Ustawienia();
  // An address without a trailing slash; the fetch still happens and fails.
  u.ZapiszAdres(TSerwer::wiadomosci, "http://127.0.0.1:8");
  klient_.dziala = false;
  TStanKomunikatow stan;
  stan.nr_komunikatu = 3;
  stan.nieprzeczytany_komunikat = true;
  const TWidok w = Pokaz(u, stan);
  EXPECT_TRUE(w.tekst.contains(QString::fromUtf8("Nie udało się")));
  EXPECT_EQ(Ustawienia().Komunikat(3), 1);
  EXPECT_FALSE(stan.nieprzeczytany_komunikat);
}

TEST_F(Wiadomosci, MessageNumberZeroIsMarkedSeenAndNotAnnouncedAgain) {
  TUstawienia u = Ustawienia();
  TStanKomunikatow stan;
  // Message 0 is not yet recorded in the settings, so it counts as unread.
  ZapamietajKomunikat(u, stan, 0, true);
  ASSERT_TRUE(stan.nieprzeczytany_komunikat);
  const TWidok w = Pokaz(u, stan);
  EXPECT_TRUE(w.oznaczony_przy_pokazaniu);
  EXPECT_EQ(Ustawienia().Komunikat(0), 1);
  TStanKomunikatow nastepny_start;
  // On a later start the same message 0 is found recorded and not announced again.
  ZapamietajKomunikat(Ustawienia(), nastepny_start, 0, true);
  EXPECT_FALSE(nastepny_start.nieprzeczytany_komunikat);
}

TEST_F(Wiadomosci, OtherProgramsOpenOnlyWithAnAddressAndIgnoreAFailingBrowser) {
  TUstawienia u = Ustawienia();
  int otwarte = 0;
  // A browser opener that counts each call and reports failure.
  auto zawodna = [&otwarte](const QUrl&) {
    ++otwarte;
    return false;
  };
  // With no stored address nothing is opened and the result is an empty URL.
  EXPECT_TRUE(okienko_tajemnice(u, zawodna).isEmpty());
  EXPECT_EQ(otwarte, 0);
  u.ZapiszAdres(TSerwer::inne_programy, "https://example.org/programy/");
  // The trailing slash of the stored address is dropped and the query added; the URL is returned
  // even though the opener failed.
  EXPECT_EQ(okienko_tajemnice(u, zawodna), QUrl("https://example.org/programy?rodz=su_free&typ=none&dla=all"));
  EXPECT_EQ(otwarte, 1);
}

}  // namespace
}  // namespace sumora
