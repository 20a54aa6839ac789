/*
 * Runs a frameless Qt installer window. Its shape comes from the opaque pixels of a 900 x 700
 * background plus whichever children are visible. There is one image panel per page, kept in
 * panele_ under the page numbers 1, 2, 3, 5, 6 and 7. PokazEkran shows one panel at a time and
 * reloads every text from the language file. Next and Previous skip number 4. Showing page 6 runs
 * the installation synchronously, with progress callbacks, and then moves to page 7 on success or
 * back to page 5 on failure. Messages, folder choice, opening files or pages and launching the
 * game all go through TDialogiInstalatora, which TDialogiQt implements with Qt.
 * OdinstalujZPytaniami runs the uninstall with its questions.
 */
#include "glowna.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "komunikat.h"
#include "wybor_katalogu.h"
#include "wyglad.h"

namespace instalator {

namespace {

// The window is fixed to this size, and the mask is built from a background image of the same
// size.
constexpr int SZEROKOSC_TLA = 900, WYSOKOSC_TLA = 700;
// Every page panel takes this same rectangle in window coordinates.
const QRect PANEL(490, 375, 320, 208);
constexpr int EKRANY[] = {1, 2, 3, 5, 6, 7};  // the pages in order; the counter numbers them 1 to 6
// WczytajTeksty finds each of these labels by object name, so the UtworzEkran functions must
// create labels with exactly these names.
const char* const ETYKIETY[] = {"lblEkran1_1", "lblEkran1_2", "lblEkran3_3", "lblEkran3_4", "lblEkran5_1",
                                "lblEkran5_2", "lblEkran5_3", "lblEkran6_1", "lblEkran7_1", "lblEkran7_2"};

// Negative sizes are shown as 0. Integer division truncates, so 1,572,864 bytes shows as ":  1
// MB".
QString Megabajty(qint64 bajty) { return QString(":  %1 MB").arg(std::max<qint64>(0, bajty) / 1048576); }

}  // namespace

void TDialogiQt::KomunikatOK(QWidget* rodzic, const QString& tekst) { instalator::KomunikatOK(rodzic, tekst); }

bool TDialogiQt::PytanieDwaPrzyciski(QWidget* rodzic, const QString& tekst, const QString& przycisk1,
                                     const QString& przycisk2) {
  return instalator::PytanieDwaPrzyciski(rodzic, tekst, przycisk1, przycisk2);
}

std::optional<QString> TDialogiQt::WybierzKatalog(QWidget* rodzic, const QString& sciezka, const QString& tytul,
                                                  const QString& nazwa_katalogu) {
  return instalator::WybierzKatalog(rodzic, sciezka, tytul, nazwa_katalogu);
}

void TDialogiQt::OtworzPlik(const QString& plik) { QDesktopServices::openUrl(QUrl::fromLocalFile(plik)); }

void TDialogiQt::OtworzAdres(const QString& adres) { QDesktopServices::openUrl(QUrl::fromUserInput(adres)); }

bool TDialogiQt::Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) {
  // The started program runs on its own and is not tied to the installer process.
  return QProcess::startDetached(program, argumenty, folder);
}

// Returns 0 when the player declines or the uninstall succeeds and 1 when it fails, so the result
// can serve as a process exit code.
int OdinstalujZPytaniami(const QString& folder_gry, TDialogiInstalatora& dialogi, const TFolderySystemowe& foldery,
                         const QString& gra_systemowa) {
  if (!dialogi.PytanieDwaPrzyciski(nullptr, TEKST_CZY_ODINSTALOWAC, "Tak, odinstaluj", "Nie")) return 0;
  // The data stays unless the player says otherwise; the system package's game still uses it.
  const QString dane = FolderDanychGracza(foldery);
  // The question is asked only when the data folder exists and the system game path does not. The
  // data is removed only when the question returns false, that is, when "Usuń" is chosen.
  const bool usun_dane = QFileInfo(dane).isDir() && !QFileInfo::exists(gra_systemowa) &&
                         !dialogi.PytanieDwaPrzyciski(nullptr, TEKST_CZY_ZACHOWAC_DANE.arg(dane), "Zachowaj", "Usuń");
  const TWynikOdinstalowania wynik = Odinstaluj(folder_gry, foldery, usun_dane, gra_systemowa);
  dialogi.KomunikatOK(nullptr, wynik.ok ? TEKST_ODINSTALOWANO : TEKST_BLAD_ODINSTALOWANIA + "\n\n" + wynik.blad);
  return wynik.ok ? 0 : 1;
}

TfrmInstalator::TfrmInstalator(const QString& folder_instalatora, TDialogiInstalatora& dialogi,
                               const TFolderySystemowe& foldery, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::FramelessWindowHint),
      folder_(folder_instalatora),
      dialogi_(dialogi),
      foldery_(foldery) {
  setObjectName("TfrmInstalator");
  setWindowTitle("Sprytne SUMORA – instalator");
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(SZEROKOSC_TLA, WYSOKOSC_TLA);
  setFont(Czcionka(12));
  jezyk_.Wczytaj(QDir(folder_).filePath(NAZWA_LANG_INI));
  adresy_.Wczytaj(QDir(folder_).filePath(NAZWA_ADRESOW_INI), QStringLiteral("Adresy"));
  NazwaKatalogu = jezyk_.Surowy("FolderDoc");
  NazwaExeca = jezyk_.Surowy("NazwaExeca");
  NazwaSkrotu = jezyk_.Surowy("NazwaSkrotu");
  // Target = programs folder + the FolderDoc name from the language file, with repeated separators
  // collapsed. A trailing slash is cut unless the path is just "/".
  SciezkaDocelowa = ZbijSeparatory(DodajSeparator(foldery_.programy_docelowe) + NazwaKatalogu);
  if (SciezkaDocelowa.size() > 1 && SciezkaDocelowa.endsWith('/')) SciezkaDocelowa.chop(1);
  // Installed before: that folder is proposed again.
  zainstalowany_ = ZainstalowanyFolder(foldery_);
  // FolderInstalacji appends FOLDER_PRODUKTU again, so the proposal is the parent of the installed
  // folder. For /opt/X/Prod that gives /opt/X, and the install lands on /opt/X/Prod once more.
  if (!zainstalowany_.isEmpty()) SciezkaDocelowa = QFileInfo(QDir::cleanPath(zainstalowany_)).path();
  // The widgets must exist before WczytajObrazki gives them pictures, and the pictures (the
  // background above all) must be loaded before PokazEkran and UstawKsztalt use them.
  Utworz();
  WczytajObrazki();
  UstawPolozenie();
  PokazEkran(1);
  UstawKsztalt();
}

// Makes a plain-text label aligned to the top left and wrapped at word boundaries; the Qt parent
// owns it.
QLabel* TfrmInstalator::Etykieta(QWidget* rodzic, const char* nazwa, int x, int y, int w, int h, int piksele,
                                 bool pogrubiona) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(nazwa);
  l->setGeometry(x, y, w, h);
  l->setFont(Czcionka(piksele, pogrubiona));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextFormat(Qt::PlainText);
  return l;
}

void TfrmInstalator::Utworz() {
  // One panel per page number. Later loops over panele_ reach exactly these six.
  for (int n : EKRANY) {
    auto* p = new TPanelObrazkowy(this, KOLOR);
    p->setObjectName(QString("pnlKrok%1").arg(n));
    p->setGeometry(PANEL);
    panele_[n] = p;
  }
  UtworzEkran1();
  UtworzEkran2();
  UtworzEkran3();
  UtworzEkran5();
  UtworzEkran6();
  UtworzEkran7();
  UtworzReklamy();

  const auto przycisk = [this](const char* nazwa, QRect r) {
    auto* b = new TPrzyciskObrazkowy(this);
    b->setObjectName(nazwa);
    b->setGeometry(r);
    return b;
  };
  btnAnuluj = przycisk("btnAnuluj", {471, 633, 83, 30});
  btnPoprzedni = przycisk("btnPoprzedni", {649, 633, 83, 30});
  btnNastepny = przycisk("btnNastepny", {747, 633, 83, 30});
  imgMinimize = przycisk("imgMinimize", {804, 47, 18, 18});
  imgClose = przycisk("imgClose", {828, 47, 18, 18});
  btnAnuluj->setToolTip("Anuluj");
  imgMinimize->setToolTip("Minimalizuj");
  imgClose->setToolTip("Zamknij");
  connect(btnNastepny, &QAbstractButton::clicked, this, &TfrmInstalator::btnNastepnyClick);
  connect(btnPoprzedni, &QAbstractButton::clicked, this, &TfrmInstalator::btnPoprzedniClick);
  connect(btnAnuluj, &QAbstractButton::clicked, this, &TfrmInstalator::btnAnulujClick);
  connect(imgClose, &QAbstractButton::clicked, this, &TfrmInstalator::imgCloseClick);
  // Minimising asks no question.
  connect(imgMinimize, &QAbstractButton::clicked, this, &QWidget::showMinimized);

  // The small badge that shows the page counter.
  auto* paginacja = new TPanelObrazkowy(this, QColor(0xDD, 0x37, 0x36));
  paginacja->setObjectName("imgPaginacja");
  paginacja->setGeometry(803, 607, 13, 13);
  lblNumerStrony = new QLabel(paginacja);
  lblNumerStrony->setObjectName("lblNumerStrony");
  lblNumerStrony->setGeometry(0, 0, 13, 13);
  lblNumerStrony->setAlignment(Qt::AlignCenter);
  lblNumerStrony->setFont(Czcionka(11, true));
  lblNumerStrony->setStyleSheet("color: white;");
}

void TfrmInstalator::UtworzEkran1() {
  QWidget* p = panele_[1];
  Etykieta(p, "lblEkran1_1", 6, 54, 310, 23, 17, true);
  Etykieta(p, "lblEkran1_2", 6, 93, 310, 110, 13);
}

void TfrmInstalator::UtworzEkran2() {
  QWidget* p = panele_[2];
  HTMLLicencja = new QTextBrowser(p);
  HTMLLicencja->setObjectName("HTMLLicencja");
  HTMLLicencja->setGeometry(0, 0, 320, 164);
  HTMLLicencja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  HTMLLicencja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HTMLLicencja->setFrameShape(QFrame::NoFrame);
  // When the license file cannot be read, the browser stays empty and no message is shown.
  QFile lic(QDir(folder_).filePath("index_lic.html"));
  if (lic.open(QIODevice::ReadOnly)) HTMLLicencja->setHtml(QString::fromUtf8(lic.readAll()));
  cbEkran2_Lic = new TPoleWyboru(p, QColor(0xDD, 0x37, 0x36));
  cbEkran2_Lic->setObjectName("cbEkran2_Lic");
  cbEkran2_Lic->setGeometry(4, 166, 312, 18);
  btnPokazUmowe = new QPushButton(p);
  btnPokazUmowe->setObjectName("btnPokazUmowe");
  btnPokazUmowe->setGeometry(190, 186, 127, 19);
  btnPokazUmowe->setFont(Czcionka(11));
  btnPokazUmowe->setStyleSheet(StylPrzycisku());
  btnPokazUmowe->setCursor(Qt::PointingHandCursor);
  // Opens the same license file outside the installer.
  connect(btnPokazUmowe, &QPushButton::clicked, this,
          [this] { dialogi_.OtworzPlik(QDir(folder_).filePath("index_lic.html")); });
}

void TfrmInstalator::UtworzEkran3() {
  QWidget* p = panele_[3];
  lblEkran3_1 = Etykieta(p, "lblEkran3_1", 6, 5, 310, 18, 12);
  lblEkran3_2 = Etykieta(p, "lblEkran3_2", 6, 24, 310, 18, 12);
  Etykieta(p, "lblEkran3_3", 6, 44, 310, 18, 12, true);
  cbEkran3_1 = new TPoleWyboru(p, QColor(0x80, 0x80, 0x80));
  cbEkran3_1->setObjectName("cbEkran3_1");
  cbEkran3_1->setGeometry(38, 65, 270, 17);
  cbEkran3_2 = new TPoleWyboru(p, QColor(0x80, 0x80, 0x80));
  cbEkran3_2->setObjectName("cbEkran3_2");
  cbEkran3_2->setGeometry(38, 84, 270, 17);
  for (TPoleWyboru* c : {cbEkran3_1, cbEkran3_2}) {
    c->setFont(Czcionka(12));
    // Both shortcut boxes start checked. They are read into SkrotNaPulpicie and SkrotWMenuStart
    // only when Next is pressed on page 3.
    c->setChecked(true);
  }
  Etykieta(p, "lblEkran3_4", 6, 106, 310, 44, 12);
  gbEkran3_1 = new QGroupBox(p);
  gbEkran3_1->setObjectName("gbEkran3_1");
  gbEkran3_1->setGeometry(6, 153, 310, 49);
  gbEkran3_1->setFont(Czcionka(12, true));
  gbEkran3_1->setStyleSheet(
      "QGroupBox { border: 1px solid #B4B4B4; border-radius: 3px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }");
  lblEkran3_5 = Etykieta(gbEkran3_1, "lblEkran3_5", 8, 22, 214, 18, 11);
  // The path stays on one line; WczytajTeksty shortens it in the middle to 169 pixels.
  lblEkran3_5->setWordWrap(false);
  btnFolderDocelowy = new QPushButton(gbEkran3_1);
  btnFolderDocelowy->setObjectName("btnFolderDocelowy");
  btnFolderDocelowy->setGeometry(227, 17, 79, 25);
  btnFolderDocelowy->setFont(Czcionka(12));
  btnFolderDocelowy->setStyleSheet(StylPrzycisku());
  btnFolderDocelowy->setCursor(Qt::PointingHandCursor);
  connect(btnFolderDocelowy, &QPushButton::clicked, this, &TfrmInstalator::btnFolderDocelowyClick);
}

void TfrmInstalator::UtworzEkran5() {
  QWidget* p = panele_[5];
  Etykieta(p, "lblEkran5_1", 6, 6, 310, 21, 17, true);
  Etykieta(p, "lblEkran5_2", 6, 30, 310, 90, 12);
  Etykieta(p, "lblEkran5_3", 6, 123, 310, 18, 12, true);
  memoEkran5_1 = new QPlainTextEdit(p);
  memoEkran5_1->setObjectName("memoEkran5_1");
  memoEkran5_1->setGeometry(6, 142, 310, 62);
  memoEkran5_1->setReadOnly(true);
  memoEkran5_1->setLineWrapMode(QPlainTextEdit::NoWrap);
  memoEkran5_1->setFont(Czcionka(11));
  memoEkran5_1->setStyleSheet("QPlainTextEdit { background: #FCEFD4; border: 1px solid #C9B48A; }");
}

void TfrmInstalator::UtworzEkran6() {
  QWidget* p = panele_[6];
  Etykieta(p, "lblEkran6_1", 6, 66, 310, 24, 12, true);
  gbEkran6_1 = new QGroupBox(p);
  gbEkran6_1->setObjectName("gbEkran6_1");
  gbEkran6_1->setGeometry(6, 94, 310, 81);
  gbEkran6_1->setStyleSheet("QGroupBox { border: 1px solid #B4B4B4; border-radius: 3px; }");
  lblEkran6_2 = Etykieta(gbEkran6_1, "lblEkran6_2", 8, 12, 294, 18, 12);
  lblEkran6_3 = Etykieta(gbEkran6_1, "lblEkran6_3", 8, 35, 294, 18, 11);
  lblEkran6_3->setWordWrap(false);
  progresEkran6_1 = new QProgressBar(gbEkran6_1);
  progresEkran6_1->setObjectName("progresEkran6_1");
  progresEkran6_1->setGeometry(6, 60, 298, 14);
  // A percentage from 0 to 100, set through postep.pasek during installation.
  progresEkran6_1->setRange(0, 100);
  progresEkran6_1->setValue(0);
  progresEkran6_1->setTextVisible(false);
  progresEkran6_1->setStyleSheet(
      "QProgressBar { border: 1px solid #9A9A9A; background: white; }"
      "QProgressBar::chunk { background: #0000FF; }");
}

void TfrmInstalator::UtworzEkran7() {
  QWidget* p = panele_[7];
  Etykieta(p, "lblEkran7_1", 6, 24, 310, 18, 13, true);
  Etykieta(p, "lblEkran7_2", 6, 44, 310, 34, 12);
  cbEkran7_1 = new TPoleWyboru(p, QColor(0x80, 0x80, 0x80));
  cbEkran7_1->setObjectName("cbEkran7_1");
  cbEkran7_1->setGeometry(38, 80, 270, 18);
  cbEkran7_1->setFont(Czcionka(12));
  // Checked by default; ZakonczInstalacje reads it when the window closes.
  cbEkran7_1->setChecked(true);
}

// Four series panels in the left column and the vendor's button below them: the pointer over a
// panel shows its text in place of the game's description, a click opens the series' page.
void TfrmInstalator::UtworzReklamy() {
  lblReklama = new QLabel(this);
  lblReklama->setObjectName("lblReklama");
  lblReklama->setGeometry(60, 424, 360, 104);
  lblReklama->setTextFormat(Qt::RichText);
  lblReklama->setWordWrap(true);
  lblReklama->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblReklama->setFont(Czcionka(13));
  lblReklama->setStyleSheet(
      "QLabel { color: white; background: #6A1517; border: 1px solid rgba(255, 255, 255, 110);"
      " border-radius: 8px; padding: 6px 10px; }");
  // The text box lets mouse events pass through to whatever lies under it.
  lblReklama->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblReklama->hide();
  for (int i = 0; i < 4; ++i) {
    // One key serves both purposes: the panel's text in jezyk_ and its address in adresy_.
    const char* klucz = KLUCZE_REKLAM[i];
    auto* panel = new TPrzyciskObrazkowy(this);
    panel->setObjectName(QString("pnlReklama%1").arg(i + 1));
    panel->setGeometry(60 + 92 * i, 560, 84, 56);
    connect(panel, &TPrzyciskObrazkowy::PodKursorem, this,
            [this, klucz](bool jest) { PokazReklame(jest ? jezyk_.Surowy(klucz) : QString()); });
    connect(panel, &QAbstractButton::clicked, this, [this, klucz] { OtworzStrone(klucz); });
    // With no address, the plain arrow cursor signals that OtworzStrone will do nothing on a
    // click.
    if (adresy_.Surowy(klucz).trimmed().isEmpty()) panel->setCursor(Qt::ArrowCursor);
    pnlReklamy.push_back(panel);
  }
  btnReklama = new TPrzyciskObrazkowy(this);
  btnReklama->setObjectName("btnReklama");
  btnReklama->setGeometry(221, 638, 194, 34);
  connect(btnReklama, &QAbstractButton::clicked, this, [this] { OtworzStrone(KLUCZ_PRODUCENTA); });
  if (adresy_.Surowy(KLUCZ_PRODUCENTA).trimmed().isEmpty()) btnReklama->setCursor(Qt::ArrowCursor);
}

void TfrmInstalator::PokazReklame(const QString& html) {
  lblReklama->setText(html);
  lblReklama->setVisible(!html.isEmpty());
}

void TfrmInstalator::OtworzStrone(const char* klucz) {
  const QString adres = adresy_.Surowy(klucz).trimmed();
  if (!adres.isEmpty()) dialogi_.OtworzAdres(adres);
}

void TfrmInstalator::WczytajObrazki() {
  const QDir r(QDir(folder_).filePath("Resource"));
  const auto obraz = [&r](const char* plik) { return QPixmap(r.filePath(plik)); };
  tlo_ = obraz("tlo.png");
  // Every page panel gets the same panel.png.
  for (auto& [n, p] : panele_) p->UstawObrazek(obraz("panel.png"));
  btnAnuluj->UstawObrazki(obraz("prz_anuluj.png"), obraz("prz_anulujB.png"));
  btnPoprzedni->UstawObrazki(obraz("prz_wstecz.png"), obraz("prz_wsteczB.png"));
  // Next's pictures are kept as members because WczytajTeksty switches between the "dalej" and
  // "zakoncz" pairs depending on the page.
  prz_dalej_ = obraz("prz_dalej.png");
  prz_dalejB_ = obraz("prz_dalejB.png");
  prz_zakoncz_ = obraz("prz_zakoncz.png");
  prz_zakonczB_ = obraz("prz_zakonczB.png");
  imgMinimize->UstawObrazki(obraz("prz_minimize.png"), obraz("prz_minimizeB.png"));
  imgClose->UstawObrazki(obraz("prz_close.png"), obraz("prz_closeB.png"));
  // Found by the object name given in Utworz.
  findChild<TPanelObrazkowy*>("imgPaginacja")->UstawObrazek(obraz("paginacja.png"));
  for (size_t i = 0; i < pnlReklamy.size(); ++i) {
    const QString nazwa = QString("reklama%1").arg(i + 1);
    // Panels 1 to 4 take reklamaN.png and reklamaNB.png, where N counts from 1.
    pnlReklamy[i]->UstawObrazki(QPixmap(r.filePath(nazwa + ".png")), QPixmap(r.filePath(nazwa + "B.png")));
  }
  btnReklama->UstawObrazki(obraz("prz_reklama.png"), obraz("prz_reklamaB.png"));
  setWindowIcon(QIcon(r.filePath("ikona.png")));
}

QString TfrmInstalator::SkroconaSciezka(const QString& sciezka, int szerokosc, const QFont& czcionka) const {
  // Eliding in the middle keeps both the start and the end of the path visible.
  return QFontMetrics(czcionka).elidedText(sciezka, Qt::ElideMiddle, szerokosc);
}

void TfrmInstalator::WczytajTeksty() {
  for (const char* klucz : ETYKIETY) findChild<QLabel*>(klucz)->setText(jezyk_.Tekst(klucz));
  cbEkran2_Lic->setText(jezyk_.Tekst("cbEkran2_lic"));
  cbEkran3_1->setText(jezyk_.Tekst("cbEkran3_1"));
  cbEkran3_2->setText(jezyk_.Tekst("cbEkran3_2"));
  cbEkran7_1->setText(jezyk_.Tekst("cbEkran7_1"));
  btnPokazUmowe->setText(jezyk_.Tekst("btnPokazUmowe"));
  btnFolderDocelowy->setText(jezyk_.Tekst("btnFolderDocelowy"));
  gbEkran3_1->setTitle(jezyk_.Tekst("gbEkran3_1"));
  // Only page 7 gets the finish pictures on the Next button.
  const bool koniec = KtoryEkran > 6;
  btnNastepny->UstawObrazki(koniec ? prz_zakoncz_ : prz_dalej_, koniec ? prz_zakonczB_ : prz_dalejB_);
  memoEkran5_1->setPlainText(jezyk_.Surowy("memoEkran5_1"));
  lblEkran3_5->setText(SkroconaSciezka(SciezkaDocelowa, 169, lblEkran3_5->font()));
  lblEkran3_5->setToolTip(SciezkaDocelowa);
  // Needed and free space are recomputed on every call, so they follow a newly chosen folder.
  // potrzebne_ keeps its sign for SprawdzFolderDocelowy, while the megabyte copy is clamped at 0.
  potrzebne_ = PotrzebneMiejsce(folder_);
  wolne_ = dialogi_.WolneMiejsce(SciezkaDocelowa);
  PotrzebneMiejsceNaDysku = std::max<qint64>(0, potrzebne_) / 1048576;
  WolneMiejsceNaDysku = wolne_ / 1048576;
  lblEkran3_1->setText(jezyk_.Tekst("lblEkran3_1") + Megabajty(potrzebne_));
  lblEkran3_2->setText(jezyk_.Tekst("lblEkran3_2") + Megabajty(wolne_));
}

// Installation goes into FOLDER_PRODUKTU under the chosen folder, with repeated separators
// collapsed.
QString TfrmInstalator::FolderInstalacji() const { return ZbijSeparatory(SciezkaDocelowa + "/" + FOLDER_PRODUKTU); }

void TfrmInstalator::PokazEkran(int n) {
  // KtoryEkran must be set before WczytajTeksty, which uses it to pick Next's pictures.
  KtoryEkran = n;
  WczytajTeksty();
  for (auto& [k, p] : panele_) p->setVisible(k == n);
  // The counter is the page's position in EKRANY plus 1, so page 5 sits at index 3 and shows "4".
  lblNumerStrony->setText(QString::number(std::find(std::begin(EKRANY), std::end(EKRANY), n) - std::begin(EKRANY) + 1));
  // There is no way back from the first page or from the finished page.
  btnPoprzedni->setVisible(n != 1 && n != 7);
  btnNastepny->setVisible(true);
  btnAnuluj->setVisible(n != 7);
  // The mask is rebuilt because the set of visible children has just changed.
  UstawKsztalt();
  if (n == 5) {
    // WczytajTeksty has just reset the memo with setPlainText, so the folder and shortcut lines
    // are appended afresh and do not pile up on repeat visits.
    memoEkran5_1->appendPlainText(
        SkroconaSciezka(FolderInstalacji(), memoEkran5_1->viewport()->width() - 10, memoEkran5_1->font()));
    memoEkran5_1->setToolTip(FolderInstalacji());
    const char* skroty = SkrotNaPulpicie && SkrotWMenuStart ? "Ikona na pulpicie i w menu aplikacji"
                         : SkrotWMenuStart                  ? "Ikona w menu aplikacji"
                         : SkrotNaPulpicie                  ? "Ikona na pulpicie"
                                                            : nullptr;
    if (skroty) memoEkran5_1->appendPlainText(QString("\n") + skroty);
    memoEkran5_1->moveCursor(QTextCursor::Start);
  }
  // Showing page 6 is what starts the installation.
  if (n == 6) Instaluj();
}

void TfrmInstalator::Instaluj() {
  // While this flag is set, closeEvent ignores every attempt to close the window.
  instaluje_ = true;
  for (QWidget* b : {static_cast<QWidget*>(btnAnuluj), static_cast<QWidget*>(btnPoprzedni),
                     static_cast<QWidget*>(btnNastepny), static_cast<QWidget*>(imgClose)})
    b->setEnabled(false);
  progresEkran6_1->setValue(0);
  lblEkran6_2->clear();
  lblEkran6_3->clear();
  // The window repaints and events are processed without user input, so the page stays up to date
  // during the synchronous install while clicks and keys wait.
  const auto odswiez = [this] {
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  TPostep postep;
  // The callbacks capture locals by reference, so they are valid only during the call to
  // instalator::Instaluj below.
  postep.pokaz = [&](const QString& tekst, const QString& sciezka) {
    lblEkran6_2->setText(tekst);
    lblEkran6_3->setText(SkroconaSciezka(sciezka, lblEkran6_3->width(), lblEkran6_3->font()));
    odswiez();
  };
  postep.pasek = [&](int procent) {
    progresEkran6_1->setValue(procent);
    odswiez();
  };
  TZadanieInstalacji z;
  z.folder_zrodlowy = folder_;
  z.folder_instalacji = FolderInstalacji();
  z.instalator = QDir(folder_).filePath(NAZWA_INSTALATORA);
  z.nazwa_programu = NazwaExeca;
  z.grupa = NazwaKatalogu + "/" + FOLDER_PRODUKTU;
  z.nazwa_skrotu = NazwaSkrotu;
  z.skrot_na_pulpicie = SkrotNaPulpicie;
  z.skrot_w_menu_start = SkrotWMenuStart;
  const TWynikInstalacji wynik = instalator::Instaluj(
      z, foldery_, {jezyk_.Tekst("Komunikat1"), jezyk_.Tekst("Komunikat2"), jezyk_.Tekst("Komunikat3")}, postep);
  instaluje_ = false;
  for (QWidget* b : {static_cast<QWidget*>(btnAnuluj), static_cast<QWidget*>(btnPoprzedni),
                     static_cast<QWidget*>(btnNastepny), static_cast<QWidget*>(imgClose)})
    b->setEnabled(true);
  // On success the window goes to the final page. On failure the error is shown and the player
  // returns to the summary page to try again.
  if (wynik.ok) {
    PokazEkran(7);
    return;
  }
  dialogi_.KomunikatOK(this, jezyk_.Tekst("Komunikat6") + "\n\n" + wynik.blad);
  PokazEkran(5);
}

void TfrmInstalator::btnNastepnyClick() {
  if (KtoryEkran == 7) {
    close();
    return;
  }
  // Asked at most once per run, and only when an earlier installation was found. When the question
  // returns false the window closes.
  if (KtoryEkran == 1 && !zainstalowany_.isEmpty() && !zapytano_o_ponowna_) {
    zapytano_o_ponowna_ = true;
    if (!dialogi_.PytanieDwaPrzyciski(this, jezyk_.Tekst("Komunikat7") + "\n\n" + zainstalowany_,
                                      jezyk_.Tekst("PrzyciskKomunikat7_1"), jezyk_.Tekst("PrzyciskKomunikat7_2"))) {
      close();
      return;
    }
  }
  // A failed check keeps the player on the same page.
  if (KtoryEkran == 2 && !SprawdzLicencje()) return;
  if (KtoryEkran == 3) {
    SkrotNaPulpicie = cbEkran3_1->isChecked();
    SkrotWMenuStart = cbEkran3_2->isChecked();
    if (!SprawdzFolderDocelowy()) return;
  }
  // Page 3 moves to page 5, skipping 4.
  PokazEkran(KtoryEkran == 3 ? 5 : KtoryEkran + 1);
}

void TfrmInstalator::btnPoprzedniClick() {
  // Page 5 goes back to page 3. From page 1 the result is 0 and nothing happens.
  const int poprzedni = KtoryEkran == 5 ? 3 : KtoryEkran - 1;
  if (poprzedni >= 1) PokazEkran(poprzedni);
}

bool TfrmInstalator::SprawdzLicencje() {
  if (cbEkran2_Lic->isChecked()) return true;
  dialogi_.KomunikatOK(this, jezyk_.Tekst("KomunikatLic"));
  return false;
}

bool TfrmInstalator::SprawdzFolderDocelowy() {
  // Refreshes potrzebne_ and wolne_ for the folder chosen now.
  WczytajTeksty();
  if (potrzebne_ < 0) {
    dialogi_.KomunikatOK(this, jezyk_.Tekst("Komunikat10"));
    return false;
  }
  if (wolne_ < potrzebne_) {
    dialogi_.KomunikatOK(this, jezyk_.Tekst("Komunikat5"));
    return false;
  }
  // Installing again over the installed game was asked about on the first page.
  if (!CzyKatalogPusty(FolderInstalacji()) && QDir::cleanPath(zainstalowany_) != FolderInstalacji())
    return !dialogi_.PytanieDwaPrzyciski(this, jezyk_.Tekst("Komunikat8"), jezyk_.Tekst("PrzyciskKomunikat8_1"),
                                         jezyk_.Tekst("PrzyciskKomunikat8_2"));
  return true;
}

void TfrmInstalator::btnAnulujClick() {
  // The window closes only when the question returns false.
  if (!dialogi_.PytanieDwaPrzyciski(this, jezyk_.Tekst("Komunikat4"), jezyk_.Tekst("PrzyciskKomunikat4_1"),
                                    jezyk_.Tekst("PrzyciskKomunikat4_2")))
    close();
}

void TfrmInstalator::imgCloseClick() {
  // On the final page the window closes at once; on any other page the same question as Cancel is
  // asked.
  if (KtoryEkran == 7) {
    close();
    return;
  }
  btnAnulujClick();
}

void TfrmInstalator::btnFolderDocelowyClick() {
  const std::optional<QString> wybor =
      dialogi_.WybierzKatalog(this, SciezkaDocelowa, "Wybierz folder docelowy", NazwaKatalogu);
  // A cancelled or blank choice keeps the current path.
  if (!wybor || wybor->trimmed().isEmpty()) return;
  SciezkaDocelowa = QDir::cleanPath(QDir(wybor->trimmed()).absolutePath());
  WczytajTeksty();
}

void TfrmInstalator::ZakonczInstalacje() {
  // The guard makes this run only once, even if more close events arrive.
  if (zakonczona_) return;
  zakonczona_ = true;
  // The game is launched only from page 7 with the box checked, and its working folder is the
  // installation folder.
  if (KtoryEkran != 7 || !cbEkran7_1->isChecked()) return;
  const QString folder = FolderInstalacji();
  dialogi_.Uruchom(folder + "/" + NazwaExeca, {}, folder + "/");
}

void TfrmInstalator::closeEvent(QCloseEvent* e) {
  if (instaluje_) {
    e->ignore();
    return;
  }
  ZakonczInstalacje();
  e->accept();
}

void TfrmInstalator::UstawPolozenie() {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  if (!ekran) return;
  const QRect r = ekran->geometry();
  // On screens up to 1024 pixels wide, the window goes to the top-left corner.
  if (r.width() <= 1024) {
    move(r.topLeft());
    return;
  }
  // A screen less than half as tall as it is wide is centred on its left half. For 3840 x 1080:
  // szer = 1920, x = (1920 − 900) / 2 = 510, y = (1080 − 700) / 2 = 190.
  const int szer = r.height() < r.width() / 2 ? r.width() / 2 : r.width();
  move(r.x() + std::max(0, (szer - width()) / 2), r.y() + std::max(0, (r.height() - height()) / 2));
}

void TfrmInstalator::UstawKsztalt() {
  if (tlo_.isNull()) return;
  // ARGB32 makes each pixel's alpha readable directly from the scan line.
  const QImage obraz = tlo_.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage maska(obraz.size(), QImage::Format_MonoLSB);
  maska.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  // Pixels with any alpha are set to 1 and join the region; fully transparent pixels stay 0 and
  // fall outside the window.
  maska.fill(0);
  for (int y = 0; y < obraz.height(); ++y) {
    const QRgb* w = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
    for (int x = 0; x < obraz.width(); ++x)
      if (qAlpha(w[x]) > 0) maska.setPixel(x, y, 1);
  }
  QRegion ksztalt(QBitmap::fromImage(maska));
  // Visible children are added as rectangles, so widgets reaching past the opaque background are
  // still shown and clickable.
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) ksztalt += w->geometry();
  setMask(ksztalt);
}

void TfrmInstalator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Without a background image, the window is filled with KOLOR.
  if (tlo_.isNull())
    p.fillRect(rect(), KOLOR);
  else
    p.drawPixmap(0, 0, tlo_);
}

void TfrmInstalator::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // The window system's own move is tried first. If it returns false, the offset is kept for
  // mouseMoveEvent.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  chwyt_ = e->globalPosition().toPoint() - pos();
}

void TfrmInstalator::mouseMoveEvent(QMouseEvent* e) {
  // Moves the window so that the point first grabbed stays under the pointer.
  if (chwyt_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - *chwyt_);
}

void TfrmInstalator::mouseReleaseEvent(QMouseEvent*) { chwyt_.reset(); }

}  // namespace instalator
