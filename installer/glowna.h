// The installer wizard: six pages, navigation, the installation and the game start.
#pragma once
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "instaluj.h"
#include "jezyk.h"
#include "odinstaluj.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace instalator {

class TPanelObrazkowy;
class TPoleWyboru;
class TPrzyciskObrazkowy;

// The windows and services the wizard asks for; tests answer them from a script.
class TDialogiInstalatora {
 public:
  virtual ~TDialogiInstalatora() = default;
  // Shows a message that has only an OK button.
  virtual void KomunikatOK(QWidget* rodzic, const QString& tekst) = 0;
  virtual bool PytanieDwaPrzyciski(QWidget* rodzic, const QString& tekst, const QString& przycisk1,
                                   const QString& przycisk2) = 0;
  virtual std::optional<QString> WybierzKatalog(QWidget* rodzic, const QString& sciezka, const QString& tytul,
                                                const QString& nazwa_katalogu) = 0;
  virtual void OtworzPlik(const QString& plik) = 0;
  virtual void OtworzAdres(const QString& adres) = 0;
  // Starts program with argumenty in folder; the result reports whether it started.
  virtual bool Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) = 0;
  // The only member with a default. It forwards to the free WolneMiejsce, which measures the
  // nearest existing ancestor of the path and gives 0 for a disk it can't read, so scripted test
  // dialogs may leave it as is.
  virtual qint64 WolneMiejsce(const QString& sciezka) { return instalator::WolneMiejsce(sciezka); }
};

// The implementation used outside tests, answering each request with Qt's own windows and
// services.
class TDialogiQt : public TDialogiInstalatora {
 public:
  void KomunikatOK(QWidget* rodzic, const QString& tekst) override;
  bool PytanieDwaPrzyciski(QWidget* rodzic, const QString& tekst, const QString& przycisk1,
                           const QString& przycisk2) override;
  std::optional<QString> WybierzKatalog(QWidget* rodzic, const QString& sciezka, const QString& tytul,
                                        const QString& nazwa_katalogu) override;
  void OtworzPlik(const QString& plik) override;
  void OtworzAdres(const QString& adres) override;
  bool Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) override;
};

// The language file, the first of the two files the advertising keys are looked up in.
inline const QString NAZWA_LANG_INI = QStringLiteral("lang_su.ini");
// The vendor's web addresses beside the installer, section [Adresy]; missing ones stay empty.
inline const QString NAZWA_ADRESOW_INI = QStringLiteral("instalator.ini");
// The four program series the advertising panels show, by their key in both files.
inline const char* const KLUCZE_REKLAM[] = {"ReklamaSudoku", "ReklamaKrzyzowki", "ReklamaLogika", "ReklamaJezyki"};
inline const char* const KLUCZ_PRODUCENTA = "Producent";

inline const QString TEKST_CZY_ODINSTALOWAC = QStringLiteral("Czy na pewno chcesz odinstalować grę Sprytne SUMORA?");
// %1 is filled with the folder that holds the player's data.
inline const QString TEKST_CZY_ZACHOWAC_DANE = QStringLiteral(
    "Czy zachować graczy, ich wyniki, zapisane gry i ustawienia?\n(folder %1)");
inline const QString TEKST_ODINSTALOWANO = QStringLiteral("Gra Sprytne SUMORA została odinstalowana.");
inline const QString TEKST_BLAD_ODINSTALOWANIA = QStringLiteral("Nie udało się odinstalować gry.");

// `sumora_setup --odinstaluj`, run from the game folder: asks, then removes the installation
// (the player's data only when asked to and no system package of the game is there).
// The exit code: 0 done or declined, 1 failed.
int OdinstalujZPytaniami(const QString& folder_gry, TDialogiInstalatora& dialogi, const TFolderySystemowe& foldery,
                         const QString& gra_systemowa = GRA_SYSTEMOWA);

// The frameless wizard window. Its pages are numbered 1, 2, 3, 5, 6 and 7, each built by its own
// UtworzEkran method, and PokazEkran switches between them. Every dialog and external action goes
// through dialogi_, so tests can drive the whole wizard without real windows.
class TfrmInstalator : public QWidget {
  Q_OBJECT
 public:
  // dialogi is held by reference and must outlive the window. The default folders come from Xdg(),
  // which picks system-wide or per-user targets by the effective user id.
  TfrmInstalator(const QString& folder_instalatora, TDialogiInstalatora& dialogi,
                 const TFolderySystemowe& foldery = TFolderySystemowe::Xdg(), QWidget* rodzic = nullptr);

  // The current page, on the same numbering as the UtworzEkran methods, so the value 4 never names
  // a page.
  int KtoryEkran = 1;
  QString SciezkaDocelowa;
  QString NazwaKatalogu, NazwaExeca, NazwaSkrotu;
  bool SkrotNaPulpicie = true, SkrotWMenuStart = true;
  qint64 WolneMiejsceNaDysku = 0, PotrzebneMiejsceNaDysku = 0;

  // n uses the same page numbering as KtoryEkran.
  void PokazEkran(int n);
  QString FolderInstalacji() const;
  bool Instaluje() const { return instaluje_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  void Utworz();
  void UtworzEkran1();
  void UtworzEkran2();
  void UtworzEkran3();
  void UtworzEkran5();
  void UtworzEkran6();
  void UtworzEkran7();
  void UtworzReklamy();
  void PokazReklame(const QString& html);
  void OtworzStrone(const char* klucz);
  QLabel* Etykieta(QWidget* rodzic, const char* nazwa, int x, int y, int w, int h, int piksele, bool pogrubiona = false);
  void WczytajObrazki();
  void WczytajTeksty();
  void UstawPolozenie();
  void UstawKsztalt();
  // Returns sciezka shortened to fit szerokosc pixels when drawn in czcionka.
  QString SkroconaSciezka(const QString& sciezka, int szerokosc, const QFont& czcionka) const;

  void btnNastepnyClick();
  void btnPoprzedniClick();
  void btnAnulujClick();
  void imgCloseClick();
  void btnFolderDocelowyClick();
  bool SprawdzLicencje();
  bool SprawdzFolderDocelowy();
  void Instaluj();
  void ZakonczInstalacje();

  QString folder_;
  TDialogiInstalatora& dialogi_;
  TFolderySystemowe foldery_;
  TPlikJezyka jezyk_, adresy_;
  // Keyed by page number, so its keys follow the same gap at 4.
  std::map<int, TPanelObrazkowy*> panele_;
  TPrzyciskObrazkowy *btnAnuluj = nullptr, *btnPoprzedni = nullptr, *btnNastepny = nullptr;
  TPrzyciskObrazkowy *imgMinimize = nullptr, *imgClose = nullptr;
  TPrzyciskObrazkowy* btnReklama = nullptr;
  std::vector<TPrzyciskObrazkowy*> pnlReklamy;
  QLabel* lblReklama = nullptr;
  QLabel* lblNumerStrony = nullptr;
  QTextBrowser* HTMLLicencja = nullptr;
  TPoleWyboru *cbEkran2_Lic = nullptr, *cbEkran3_1 = nullptr, *cbEkran3_2 = nullptr, *cbEkran7_1 = nullptr;
  QPushButton *btnPokazUmowe = nullptr, *btnFolderDocelowy = nullptr;
  QGroupBox *gbEkran3_1 = nullptr, *gbEkran6_1 = nullptr;
  QLabel *lblEkran3_1 = nullptr, *lblEkran3_2 = nullptr, *lblEkran3_5 = nullptr;
  QLabel *lblEkran6_2 = nullptr, *lblEkran6_3 = nullptr;
  QPlainTextEdit* memoEkran5_1 = nullptr;
  QProgressBar* progresEkran6_1 = nullptr;
  QPixmap tlo_, prz_dalej_, prz_dalejB_, prz_zakoncz_, prz_zakonczB_;
  std::optional<QPoint> chwyt_;
  qint64 potrzebne_ = 0, wolne_ = 0;
  bool instaluje_ = false;
  bool zakonczona_ = false;
  // The path of the earlier installation, when one was found.
  QString zainstalowany_;  // the game folder of an earlier installation
  // Set once the user has been asked about installing again, so the question is not repeated.
  bool zapytano_o_ponowna_ = false;
};

}  // namespace instalator
