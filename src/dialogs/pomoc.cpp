/*
 * Shows the help pages in a borderless, skin-coloured window, with a picture menu on the left that
 * opens each page from WpisyPomocy in a text browser. The browser appends the skin's CSS to every
 * style sheet it loads. Every change of its source calls ZaznaczWpis, which frames the menu entry
 * whose file is the page shown, so links followed inside the pages also move the frame. The
 * credits entry runs pokaz_autorow and closes the window, and PokazAutorow lays a self-removing
 * picture over a given window.
 */
#include "pomoc.h"

#include <QShortcut>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

namespace fs = std::filesystem;

namespace sumora {

namespace {

constexpr int SZER = 800, WYS = 600, PASEK = 25, MENU = 150;

QString Sciezka(const fs::path& p) { return QString::fromStdString(p.string()); }

// The pages in the skin's colours: its rules come after the page's own style sheet.
class TStronaSkorki : public QTextBrowser {
 public:
  TStronaSkorki(QWidget* rodzic, int skorka) : QTextBrowser(rodzic), skorka_(skorka) {}
  QVariant loadResource(int rodzaj, const QUrl& nazwa) override {
    // Only loaded style sheets are changed; other resources and failed loads pass through
    // unchanged.
    QVariant v = QTextBrowser::loadResource(rodzaj, nazwa);
    if (rodzaj != QTextDocument::StyleSheetResource || !v.isValid()) return v;
    // The sheet can arrive as raw bytes or as text, so both are turned into a QString before the
    // skin rules are added.
    const QString styl = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    // Appended last, so at equal specificity the skin's colours win over the page's own rules.
    return styl + "\n" + StylStrony(skorka_);
  }

 private:
  int skorka_;
};

// The credits picture: covers the window, goes away on a click.
class TAutorzy : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // The label deletes itself after the click, which removes the credits from the window.
  void mouseReleaseEvent(QMouseEvent*) override { deleteLater(); }
};

}  // namespace

const std::vector<TWpisPomocy>& WpisyPomocy() {
  // Built once on the first call; y is each entry's top inside the menu strip, which lies below
  // the title strip.
  static const std::vector<TWpisPomocy> wpisy = {
      {"_wstep", "Wstęp", "wstep.html", 146},
      {"_historia", "Historia gry", "historia.html", 175},
      {"_zasady", "Zasady gry", "zasady_gry.html", 207},
      {"_wybor", "Wybór planszy", "wybor_gry.html", 235},
      {"_przebieg", "Przebieg gry", "przebieg_gry.html", 267},
      {"_ustawienia", "Ustawienia", "ustawienia.html", 295},
      {"_gracze", "Gracze", "gracze.html", 327},
      {"_kreator", "Kreator plansz", "kreator.html", 355},
      {"_klawisze", "Klawiszologia", "klawiszologia.html", 386}};
  return wpisy;
}

TFPomoc::TFPomoc(const TFRys& rysunki, int skorka, const fs::path& folder_programu, const QString& parametr,
                 QWidget* rodzic)
    : QDialog(rodzic), folder_(folder_programu / "Pomoc") {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(SZER, WYS);
  setWindowTitle("Sprytne SUMORA - Pomoc");

  // Picture names take the form "pomoc" + skin + rest: skin 1 with "_menu" gives "pomoc1_menu".
  auto obraz = [&](const char* reszta) { return rysunki.Obraz(TFRys::Nazwa("pomoc", skorka, reszta)); };
  const TKoloryStrony kolory = KoloryStrony(skorka);
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, PASEK);
  const QPixmap belka = obraz("_belka");
  // Without the title picture, the strip is given text and a plain colour, so the window can still
  // be dragged and recognised.
  if (belka.isNull()) {
    pasek->setText("  Sprytne SUMORA - Pomoc");
    pasek->setStyleSheet("background:#6b4a2b; color:white; font-weight:bold;");
  } else {
    pasek->setPixmap(belka);
  }
  auto* zamknij = new TPrzyciskObrazkowy(this, {779, 2, 18, 21}, [this] { reject(); });
  zamknij->UstawObraz(rysunki.Obraz(TFRys::Nazwa("zamknij", skorka, "")), "X");
  zamknij_ = zamknij;
  // Escape closes the window whichever part of it has the keyboard.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QDialog::reject);

  auto* menu = Obrazek(this, {0, PASEK, MENU, WYS - PASEK}, obraz("_menu"), kolory.ramka);
  for (const TWpisPomocy& w : WpisyPomocy()) {
    const QString strona = w.strona;
    auto* wpis = new TPrzyciskObrazkowy(menu, {2, w.y, 145, 22}, [this, strona] { OtworzStrone(strona); });
    wpis->UstawObraz(obraz(w.obraz), QString::fromUtf8(w.napis));
    wpisy_.push_back(wpis);
  }
  // pokaz_autorow is optional; the window closes either way.
  auto* autorzy = new TPrzyciskObrazkowy(menu, {3, 495, 145, 65}, [this] {
    if (pokaz_autorow) pokaz_autorow();
    accept();
  });
  autorzy->UstawObraz(obraz("_autorzy"), "O autorach");
  autorzy_ = autorzy;

  // The frame lies over the menu but lets clicks through to the entry under it; it stays hidden
  // until a page matches an entry.
  znacznik_ = new QWidget(menu);
  znacznik_->setAttribute(Qt::WA_TransparentForMouseEvents);
  znacznik_->setStyleSheet(
      QString("border:2px solid %1; border-radius:3px; background:transparent;").arg(kolory.naglowek.name()));
  znacznik_->hide();

  wb_help_ = new TStronaSkorki(this, skorka);
  // Connected before the first setSource, so the starting page already marks its entry.
  connect(wb_help_, &QTextBrowser::sourceChanged, this, [this](const QUrl& u) { ZaznaczWpis(u); });
  wb_help_->setGeometry(MENU, PASEK, SZER - MENU, WYS - PASEK);
  wb_help_->setOpenExternalLinks(true);
  wb_help_->setStyleSheet(QString("QTextBrowser { border:1px solid %1; background:%2; color:%3; }")
                              .arg(kolory.ramka.name(), kolory.tlo.name(), kolory.tekst.name()));
  const QString strona = StronaPomocy(folder_, parametr);
  // An empty result from StronaPomocy leaves the browser empty and the frame hidden.
  if (!strona.isEmpty()) wb_help_->setSource(QUrl::fromLocalFile(strona));
}

void TFPomoc::OtworzStrone(const QString& strona) {
  wb_help_->setSource(QUrl::fromLocalFile(Sciezka(folder_ / strona.toStdString())));
}

void TFPomoc::ZaznaczWpis(const QUrl& strona) {
  biezacy_ = -1;
  std::error_code ec;
  // The error_code form avoids exceptions; a non-local URL gives an empty path, which skips the
  // loop and hides the frame.
  const fs::path plik =
      strona.isLocalFile() ? fs::weakly_canonical(strona.toLocalFile().toStdString(), ec) : fs::path();
  const auto& wpisy = WpisyPomocy();
  for (std::size_t i = 0; i < wpisy.size() && !plik.empty(); ++i)
    if (plik == fs::weakly_canonical(folder_ / wpisy[i].strona, ec)) biezacy_ = static_cast<int>(i);
  if (biezacy_ < 0) {
    znacznik_->hide();
    return;
  }
  // The frame sits 1 px outside the entry on each side and is raised above it.
  znacznik_->setGeometry(wpisy_[biezacy_]->geometry().adjusted(-1, -1, 1, 1));
  znacznik_->show();
  znacznik_->raise();
}


void TFPomoc::showEvent(QShowEvent* e) {
  // Centred before the base handler runs, so the window first appears in its final place.
  WysrodkujNaGlownym(*this);
  QDialog::showEvent(e);
}

void PokazAutorow(const TFRys& rysunki, QWidget* okno) {
  auto* autorzy = new TAutorzy(okno);
  // Covers the whole client area, and the picture is scaled to it.
  autorzy->setGeometry(okno->rect());
  autorzy->setScaledContents(true);
  const QPixmap obraz = rysunki.Obraz("autorzy");
  if (obraz.isNull()) {
    autorzy->setText("Sprytne SUMORA");
    autorzy->setAlignment(Qt::AlignCenter);
    autorzy->setStyleSheet("background:#e8e0d0; color:#312920; font-size:48px;");
  } else {
    autorzy->setPixmap(obraz);
  }
  autorzy->show();
  autorzy->raise();
}

}  // namespace sumora
