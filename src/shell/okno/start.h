#pragma once
// Start-up and the end of the program: folders, the per-user lock, the old players
// file, the combination table, the main window, the players, the skin and the
// first frame; the splash windows at their moments.

#include <QLabel>
#include <QLockFile>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "dialogi_qt.h"
#include "glowna.h"
#include "koniec_sesji.h"
#include "rysunki.h"
#include "sesja.h"

namespace sumora {

struct TFoldery {
  std::filesystem::path program;
  std::filesystem::path uzytkownik;
};

// The user data folder under the XDG data home ($XDG_DATA_HOME or ~/.local/share).
std::filesystem::path FolderUzytkownikaXdg();
// The folder of the game's data (Dane/, Plansza/, Pomoc/) for a program standing in
// `folder_programu`: ../share/sprytne-sumora when the program stands in a games/ folder
// that has it beside (a system package), else the program's own folder.
std::filesystem::path FolderDanychProgramu(const std::filesystem::path& folder_programu);
// Creates the user folder and copies an old players file from the program folder
// when the user has none; "" on success, else the message to show.
std::string PrzygotujFolderUzytkownika(const TFoldery& f);

// Why nothing can be written in the folder (an errno): the error of creating it, or of a
// file created there on trial.
int BladZapisuFolderu(const std::filesystem::path& folder, const std::error_code& tworzenie);

// The writer of a session that goes on without saving: every file refuses with that cause.
class TPisarzOdmowny : public TPisarzPlikow {
 public:
  explicit TPisarzOdmowny(int blad) : blad_(blad) {}
  int Otworz(const char*) override { return errno = blad_, -1; }

 private:
  int blad_;
};

// A splash window: a borderless picture with the hourglass pointer, placed as the
// dialogs are.
std::unique_ptr<QLabel> Powitanie(const QPixmap& obraz, QSize rozmiar);

class TProgram {
 public:
  // dialogi: the service to use; the game's Qt dialogs when null.
  TProgram(TFoldery f, const TZegar& zegar, TUslugiDialogow* dialogi = nullptr,
           TUslugiOnline* online = nullptr);
  ~TProgram();

  // Runs start-up to the first frame. False when the program ends instead
  // (the reason has been shown); kod_wyjscia then says how.
  bool Start();
  int kod_wyjscia = 0;

  // The single-instance lock goes before a new version of the program starts.
  void ZwolnijBlokade();

  // SIGTERM, SIGHUP and the end of the desktop session end the program from then on
  // as the close box does, without asking and without waiting for an open window or
  // a download (ZakonczSesje).
  void PilnujKoncaSesji();
  // Every event loop ends, the nested ones too, and the game's copy, clock and player
  // are written; Start and the event loop then return.
  void ZakonczSesje();
  bool KoniecSesji() const { return koniec_sesji_; }

  TSesja& Sesja() { return *sesja_; }
  TGlowna& Okno() { return *okno_; }
  const QLabel* Splash() const { return splash_.get(); }
  const QLabel* SplashMini() const { return splash_mini_.get(); }

 private:
  void FormShow();
  void ZamknijPowitania();
  // The main window as the player's setting wants it: full screen or the window.
  void PokazOkno();
  // Before the first box or the players dialog of start-up: the main window comes up
  // with the last player's choice screen behind them.
  void WyborZaOknem();

  TFoldery foldery_;
  const TZegar& zegar_;
  QLockFile blokada_;
  TFRys rysunki_;
  std::unique_ptr<TDialogiQt> dialogi_qt_;
  TUslugiDialogow* dialogi_;
  TUslugiOnline online_bez_serwera_;
  TUslugiOnline* online_;
  std::unique_ptr<TSesja> sesja_;
  std::unique_ptr<TGlowna> okno_;
  std::unique_ptr<QLabel> splash_, splash_mini_;
  std::unique_ptr<TKoniecSesji> straz_konca_;
  bool koniec_sesji_ = false;
  bool wybor_za_oknem_ = false;  // start-up may still show the choice screen behind a window
  std::unique_ptr<TPisarzOdmowny> bez_zapisu_;  // the player chose to go on without saving
};

}  // namespace sumora
