/*
 * Brings the program up to its first frame and lets it end early at any point. Free functions
 * choose the user data folder and the game data folder, copy an old players file across, and find
 * out why a folder cannot be written. The constructor finishes an interrupted update and loads the
 * pictures. Start then takes the per-user lock, restores settings, builds the session and the main
 * window, asks for the players behind splash windows, and shows the window. ZakonczSesje sets
 * koniec_sesji_, which Start checks at several points before returning false, and WyborZaOknem
 * runs from the Qt dialogs' przed_oknem hook.
 */
#include "start.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "kombinacje.h"
#include "odzysk_gry.h"
#include "przebieg_gry.h"
#include "ustawienia.h"
#include "wymiana.h"

namespace sumora {

namespace fs = std::filesystem;

// XDG_DATA_HOME counts only when set and non-empty, and without HOME the temporary directory is
// used, so a path always comes back; HOME=/home/a gives /home/a/.local/share/Sprytne SUMORA.
fs::path FolderUzytkownikaXdg() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path baza;
  if (xdg && *xdg) baza = xdg;
  else if (const char* dom = std::getenv("HOME")) baza = fs::path(dom) / ".local" / "share";
  else baza = fs::temp_directory_path();
  return baza / "Sprytne SUMORA";
}

// lexically_normal keeps a trailing separator as an empty filename, so "/usr/games/" needs the
// parent_path step to be seen as "games". /usr/games gives /usr/share/sprytne-sumora when that
// directory exists. In every other case the argument comes back as given, not normalized.
fs::path FolderDanychProgramu(const fs::path& folder_programu) {
  fs::path folder = folder_programu.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // a trailing separator
  if (folder.filename() != "games") return folder_programu;
  const fs::path dane = folder.parent_path() / "share" / "sprytne-sumora";
  std::error_code ec;
  return fs::is_directory(dane, ec) ? dane : folder_programu;
}

std::string PrzygotujFolderUzytkownika(const TFoldery& f) {
  std::error_code ec;
  fs::create_directories(f.uzytkownik, ec);
  const fs::path stary = f.program / "Dane" / "dane.xml";
  const fs::path nowy = f.uzytkownik / "Dane" / "dane.xml";
  // Nothing is copied when there is no old file or the user already has one, so an existing user
  // file is never overwritten.
  if (!fs::exists(stary, ec) || fs::exists(nowy, ec)) return {};
  fs::create_directories(nowy.parent_path(), ec);
  // Each filesystem call clears ec on success, so ec here reflects only the directory creation
  // just above.
  if (!ec) fs::copy_file(stary, nowy, fs::copy_options::none, ec);
  if (!ec) return {};
  // Both paths are in the message so the player can copy the file by hand.
  return "Nieudana próba skopiowania dotychczasowych danych do folderu użytkownika.\r\n\r\n"
         "Aby odzyskać dane skopiuj ręcznie plik: \r\n" + stary.string() + "\r\n\r\ndo lokalizacji:\r\n" +
         (f.uzytkownik / "Dane").string();
}

int BladZapisuFolderu(const fs::path& folder, const std::error_code& tworzenie) {
  if (tworzenie) return tworzenie.value();
  const fs::path proba = folder / ".sprawdzenie-zapisu";
  // The trial file is created exclusively and removed at once; the errno of a failed open (for
  // example EACCES or EROFS) becomes the cause shown to the player.
  const int fd = ::open(proba.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(proba.c_str());
  return EIO;  // writable now: the lock itself failed
}

std::unique_ptr<QLabel> Powitanie(const QPixmap& obraz, QSize rozmiar) {
  auto l = std::make_unique<QLabel>();
  l->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  l->setFixedSize(rozmiar);
  l->setCursor(Qt::WaitCursor);
  if (obraz.isNull()) l->setStyleSheet("background:#312920;");
  else l->setPixmap(obraz);
  if (const QScreen* e = QGuiApplication::primaryScreen()) {
    const QSize ekran = e->size();
    // A screen less than half as tall as it is wide is centred on its left half instead. 1920x1080
    // uses the whole width, so a 374x378 splash lands at (773, 351). 3840x1080 passes 1920 as the
    // width.
    const int w = ekran.height() < ekran.width() / 2 ? ekran.width() / 2 : ekran.width();
    l->move((w - rozmiar.width()) / 2, (ekran.height() - rozmiar.height()) / 2);
  }
  l->show();
  // Lets the splash paint before the blocking start-up work goes on.
  QApplication::processEvents();
  return l;
}

TProgram::TProgram(TFoldery f, const TZegar& zegar, TUslugiDialogow* dialogi, TUslugiOnline* online)
    : foldery_(std::move(f)),
      zegar_(zegar),
      blokada_(QString::fromStdString((foldery_.uzytkownik / "sprytne-sumora.lock").string())),
      dialogi_(dialogi),
      online_(online ? online : &online_bez_serwera_) {
  // An update or installation that died half-way is undone (or finished) before
  // anything of the program folder is read.
  DokonczPrzerwanaWymiane(QString::fromStdString(foldery_.program.string()));
  rysunki_.Wczytaj(foldery_.program);
  if (!dialogi_) {
    // The skin is 0 until the session exists.
    dialogi_qt_ = std::make_unique<TDialogiQt>(rysunki_, [this] { return sesja_ ? sesja_->Skorka() : 0; });
    dialogi_qt_->przed_oknem = [this] {
      ZamknijPowitania();
      WyborZaOknem();
    };
    dialogi_ = dialogi_qt_.get();
  }
}

TProgram::~TProgram() {
  // The session's pointer to the window is cleared before the window is destroyed; okno_ is only
  // ever created after sesja_.
  if (okno_) sesja_->okno = nullptr;
  okno_.reset();
}

bool TProgram::Start() {
  std::error_code ec;
  fs::create_directories(foldery_.uzytkownik, ec);
  blokada_.setStaleLockTime(0);
  // tryLock(0) does not wait for the holder to let go.
  if (!blokada_.tryLock(0)) {
    // Held by a live process: another copy. Anything else: the folder cannot be written.
    if (blokada_.error() == QLockFile::LockFailedError) {
      dialogi_->PokazKomunikat("Sprytne SUMORA jest już uruchomione.", znaczek_blad);
      kod_wyjscia = 1;
      return false;
    }
    // ec comes from the folder creation above, so a folder that could not be created reports that
    // error.
    const int blad = BladZapisuFolderu(foldery_.uzytkownik, ec);
    if (!dialogi_->PytanieTakAnuluj("Nie można zapisywać w folderze danych gry:\r\n" + foldery_.uzytkownik.string() +
                                    "\r\n(" + PrzyczynaBledu(blad) +
                                    ").\r\n\r\nCzy grać dalej bez zapisywania wyników, gier i ustawień?\r\n"
                                    "Anuluj kończy grę.")) {
      kod_wyjscia = 1;
      return false;
    }
    // Installed as the session's file writer below, so every save then fails with this errno.
    bez_zapisu_ = std::make_unique<TPisarzOdmowny>(blad);
  }
  if (const std::string blad = PrzygotujFolderUzytkownika(foldery_); !blad.empty())
    dialogi_->PokazKomunikat(blad, znaczek_brak);
  TUstawienia ustawienia(QString::fromStdString((foldery_.uzytkownik / "settings.ini").string()));
  if (const QString przywrocone = ustawienia.Przywroc(); !przywrocone.isEmpty())
    dialogi_->PokazKomunikat(przywrocone.toStdString(), znaczek_blad);
  online_->PobierzKomunikaty();
  // The session may have ended while the earlier steps ran their own loops.
  if (koniec_sesji_) return false;
  TabelaKombinacji(3, 2, 0);

  sesja_ = std::make_unique<TSesja>(foldery_.program, foldery_.uzytkownik, *dialogi_, zegar_);
  if (bez_zapisu_) sesja_->magazyn.pisarz = bez_zapisu_.get();
  sesja_->online = online_;
  okno_ = std::make_unique<TGlowna>(*sesja_);
  // Only the game's own Qt dialogs get the parent window, the game state and the session.
  if (dialogi_qt_) {
    dialogi_qt_->UstawRodzica(okno_.get());
    dialogi_qt_->UstawGre(sesja_->stan, sesja_->plansza, sesja_->magazyn);
    dialogi_qt_->UstawSesje(*sesja_);
    if (online_->Aktualizuje()) dialogi_qt_->sprawdz_teraz = [this] { online_->SprawdzTeraz(); };
    dialogi_qt_->komunikaty = online_->StanKomunikatow();
  }
  online_->PolaczZOknem(*sesja_, *okno_);
  online_->SprawdzAktualizacje();
  // An accepted update (the new program starts) or the end of the session.
  if (online_->KoniecGry() || koniec_sesji_) return false;
  splash_ = Powitanie(rysunki_.Obraz("splash"), {374, 378});

  TSesja& s = *sesja_;
  // Set only around the players dialog, so WyborZaOknem can act only while that dialog runs.
  wybor_za_oknem_ = true;
  const bool gracz = PoczatkowaIloscGraczy(s);
  wybor_za_oknem_ = false;
  if (!gracz || koniec_sesji_) {
    // 0 when the session ended; otherwise 1 if the program was told to end or wyjscie_przy_starcie
    // is off. A cancel with wyjscie_przy_starcie on and koniec_programu off gives 0.
    kod_wyjscia = koniec_sesji_ ? 0 : s.koniec_programu || !s.stan.wyjscie_przy_starcie ? 1 : 0;
    ZamknijPowitania();
    return false;
  }
  // The small splash, one picture per skin such as splash_mini_2, comes only when the big one is
  // already closed and WyborZaOknem has not shown the window.
  if (!splash_ && !okno_->isVisible())
    splash_mini_ = Powitanie(rysunki_.Obraz(QString("splash_mini_%1").arg(s.Skorka())), {400, 100});
  UruchomGre(s);
  if (s.koniec_programu) {
    kod_wyjscia = koniec_sesji_ ? 0 : 1;
    ZamknijPowitania();
    return false;
  }
  PokazOkno();
  FormShow();
  okno_->WlaczZegar();
  okno_->DXTimerTimer();
  // Once the event loop runs: the player's unfinished game is offered, then the news
  // window comes over the first frame.
  const bool wiadomosci = online_->PokazWiadomosciNaStart();
  // A zero-delay timer fires only once the event loop runs; wiadomosci is read beforehand, still
  // during start-up.
  QTimer::singleShot(0, okno_.get(), [this, wiadomosci] {
    ZaproponujOdzysk(*sesja_);
    if (wiadomosci && !sesja_->koniec_programu) dialogi_->OknoWiadomosci();
  });
  return true;
}

void TProgram::ZwolnijBlokade() { blokada_.unlock(); }

void TProgram::PilnujKoncaSesji() {
  straz_konca_ = std::make_unique<TKoniecSesji>([this] { ZakonczSesje(); });
}

void TProgram::ZakonczSesje() {
  // A second signal or a later desktop-session end does nothing more.
  if (koniec_sesji_) return;
  koniec_sesji_ = true;
  // First the loops: a box that saving might show returns at once instead of waiting.
  QCoreApplication::exit(0);
  if (sesja_) ZakonczBezPytania(*sesja_);
}

void TProgram::ZamknijPowitania() {
  splash_.reset();
  splash_mini_.reset();
}

void TProgram::PokazOkno() {
  const bool pelny = sesja_->Gracz().pelny_ekran;
  // The mode is touched only when full screen is wanted or already on, so a windowed player's
  // window is left alone.
  if (pelny || okno_->CzyPelnyEkran()) okno_->UstawPelnyEkran(pelny);
  if (!okno_->isVisible()) okno_->show();
}

void TProgram::WyborZaOknem() {
  // Acts only during start-up's players dialog, with a session and window existing and the window
  // still hidden.
  if (!wybor_za_oknem_ || !sesja_ || !okno_ || okno_->isVisible()) return;
  TSesja& s = *sesja_;
  if (!s.magazyn.gracze.count(s.stan.nr_gracza)) return;  // no player read yet
  wybor_za_oknem_ = false;  // once: a box on the way comes without it
  // If the skin cannot be loaded, the window stays hidden and Start continues as usual.
  if (!ZaladujSkorkeGracza(s)) return;
  UruchomGre(s);
  if (s.koniec_programu) return;
  PokazOkno();
  okno_->WlaczZegar();
  okno_->DXTimerTimer();
}

void TProgram::FormShow() {
  ZamknijPowitania();
  okno_->activateWindow();
  okno_->setFocus();
}

}  // namespace sumora
