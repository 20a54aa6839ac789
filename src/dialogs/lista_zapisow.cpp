/*
 * Runs the saved-games dialog, with one tab for the game's boards and one for the players' own
 * boards. Switching tab refills s_.magazyn.lista_zapisow_okna through that tab's fill function,
 * keeps the returned count in FIloscZapisow and rebuilds the list rows from the vector. Every
 * action checks the current row against that count. Selecting a row, and any key pressed in the
 * list, refresh six detail labels. Open, new game and edit accept the dialog only when the game's
 * function reports success; a successful removal reloads the tab instead.
 */
#include "lista_zapisow.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "przebieg_gry.h"
#include "rysunki.h"
#include "zasady.h"

namespace sumora {

namespace {

constexpr int SZER = 716, WYS = 402;

// Any skin other than 1 or 2 uses the dark colour.
QColor KolorSzczegolow(int skorka) {
  if (skorka == 1) return QColor(237, 231, 179);
  if (skorka == 2) return Qt::white;
  return QColor(50, 42, 33);
}

// The families are tried in order, so a similar bold sans face is used where Arial is absent.
QFont Czcionka() {
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setBold(true);
  f.setPixelSize(15);
  return f;
}

// A long author's name: one line in a smaller font, or two lines from 13 px down, or
// at last cut with "…" and the whole name as the tooltip.
void Zmiesc(QLabel& l, const QString& tekst) {
  QFont f = Czcionka();
  // Sizes from 15 down to 11 px are tried. The first size at which the whole text fits the width
  // on one line wins; wrapping is accepted only from 13 px down, and only when the wrapped box
  // fits both width and height. For the 125 x 29 px author label, a name that needs two lines at
  // 14 px is passed over and tried again at 13.
  for (int px = 15; px >= 11; --px) {
    f.setPixelSize(px);
    const QFontMetrics m(f);
    // The 1000 px tall box lets boundingRect measure the wrapped height without clipping it.
    const QRect dwie = m.boundingRect(QRect(0, 0, l.width(), 1000), Qt::TextWordWrap, tekst);
    const bool jedna = m.horizontalAdvance(tekst) <= l.width();
    if (jedna || (px <= 13 && dwie.width() <= l.width() && dwie.height() <= l.height())) {
      l.setFont(f);
      l.setWordWrap(!jedna);
      l.setText(tekst);
      l.setToolTip({});
      return;
    }
  }
  // Nothing fitted, so f still holds 11 px from the last pass. The text is cut at the right, and
  // the tooltip holds the whole name only when something was cut.
  l.setFont(f);
  l.setWordWrap(false);
  const QString widoczny = QFontMetrics(f).elidedText(tekst, Qt::ElideRight, l.width());
  l.setText(widoczny);
  l.setToolTip(widoczny == tekst ? QString() : tekst);
}

}  // namespace

TfrmListaZapisow::TfrmListaZapisow(TSesja& s, const TFRys& rysunki, QWidget* rodzic) : QDialog(rodzic), s_(s) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(SZER, WYS);
  setWindowTitle("Zapisane gry");
  const int k = s.Skorka();
  // Every picture of this dialog comes from prefix otr with the skin number.
  auto obraz = [&](const char* reszta) { return rysunki.Obraz(TFRys::Nazwa("otr", k, reszta)); };
  Obrazek(this, rect(), obraz("1"), QColor(0xD8D0C0));
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);

  // Each tab is a clickable picture (a) with a second picture (b) created later at the same place,
  // so when shown it lies over the button; Zakladki shows only the open tab's b.
  auto* producenta_a = new TPrzyciskObrazkowy(this, {411, 32, 150, 33}, [this] { producenta_aClick(); });
  producenta_a->UstawObraz(obraz("7a"), "Plansze z gry");
  producenta_a_ = producenta_a;
  producenta_b_ = Obrazek(this, {411, 32, 150, 33}, obraz("7b"), QColor(0xC03020));
  auto* wlasne_a = new TPrzyciskObrazkowy(this, {578, 32, 116, 33}, [this] { wlasne_aClick(); });
  wlasne_a->UstawObraz(obraz("8a"), "Własne");
  wlasne_a_ = wlasne_a;
  wlasne_b_ = Obrazek(this, {578, 32, 116, 33}, obraz("8b"), QColor(0xC03020));

  // The same list as the players dialog's, in the skin's colours.
  const TKoloryListy kl = KoloryListy(k);
  lista_ = new QListWidget(this);
  lista_->setGeometry(12, 71, 378, 314);
  lista_->setFont(Czcionka());
  lista_->setStyleSheet(QString("QListWidget{background:%1;color:%2;border:1px solid %3;}"
                                "QListWidget::item{padding:1px 4px;}"
                                "QListWidget::item:selected{background:%3;color:%4;}")
                            .arg(kl.tlo.name(), kl.tekst.name(), kl.wybrany.name(), NapisNa(kl.wybrany).name()));
  lista_->installEventFilter(this);
  // Double-click refreshes the details before opening the row.
  connect(lista_, &QListWidget::currentRowChanged, this, [this] { PodczytajSzczegoly(); });
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this] {
    PodczytajSzczegoly();
    pnlWybierzClick();
  });

  const QColor kolor = KolorSzczegolow(k);
  // Tries in gold, successes in green, give-ups in red: deep on the paper of skin 0,
  // light on the felt and the wood.
  const QRgb barwy[3][3] = {{0x6B4E00, 0x146214, 0x9E2A1A}, {0xFFF176, 0x9CFF9C, 0xFFC8C0}, {0xFFF176, 0x9CFF9C, 0xFFC8C0}};
  // Skins outside 0 to 2 use the colours of skin 0; the last two sets are the same light colours.
  const QRgb* b = barwy[k >= 0 && k < 3 ? k : 0];
  // Label order is author, tries, successes, give-ups, time, hints; only the three counts take the
  // gold, green and red.
  const QColor kolory[6] = {kolor, QColor(b[0]), QColor(b[1]), QColor(b[2]), kolor, kolor};
  const int y[6] = {122, 152, 172, 192, 222, 242};
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(this);
    // The author's name may take two lines, down to the tries.
    if (i == 0) l->setGeometry(585, y[i] + 1, SZER - 585 - 6, y[1] - y[0] - 1), l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    else l->setGeometry(585, y[i], 120, 20);
    l->setFont(Czcionka());
    l->setStyleSheet(QString("color:%1;background:transparent;").arg(kolory[i].name()));
    etykiety_[i] = l;
  }
  pnl_wybierz_ = new TPrzyciskObrazkowy(this, {563, 297, 134, 37}, [this] { pnlWybierzClick(); });
  pnl_wybierz_->UstawObraz(obraz("2"), "Otwórz");
  auto* wyjdz = new TPrzyciskObrazkowy(this, {563, 347, 134, 37}, [this] { reject(); });
  wyjdz->UstawObraz(obraz("3"), "Wyjdź");
  // On the own tab Edytuj takes the place of Nowa gra and Usuń removes a board the players made.
  pnl_nowa_ = new TPrzyciskObrazkowy(this, {410, 297, 134, 37}, [this] { pnlNowaClick(); });
  pnl_nowa_->UstawObraz(obraz("5"), "Nowa gra");
  // It sits at the same place as Nowa gra; Zakladki shows exactly one of the two.
  pnl_edytuj_ = new TPrzyciskObrazkowy(this, {410, 297, 134, 37}, [this] { pnlEdytujClick(); });
  pnl_edytuj_->UstawObraz(obraz("9"), "Edytuj");
  pnl_usun_ = new TPrzyciskObrazkowy(this, {410, 347, 134, 37}, [this] { pnlUsunClick(); });
  pnl_usun_->UstawObraz(obraz("6"), "Usuń");
  // The opening tab follows s_.zapisy_od_wlasnych; either click also fills the list.
  if (s_.zapisy_od_wlasnych) wlasne_aClick();
  else producenta_aClick();
}

void TfrmListaZapisow::Zakladki() {
  producenta_b_->setVisible(!wlasne_);
  wlasne_b_->setVisible(wlasne_);
  pnl_nowa_->setVisible(!wlasne_);
  pnl_edytuj_->setVisible(wlasne_);
  WypelnijListeZapisow();
  // Row 0 is selected only when the refill left no selection; the focus moves to the list so its
  // keys work at once.
  if (lista_->count() > 0 && lista_->currentRow() < 0) lista_->setCurrentRow(0);
  lista_->setFocus();
  PodczytajSzczegoly();
}

void TfrmListaZapisow::producenta_aClick() {
  wlasne_ = false;
  // The fill function returns how many rows it put into lista_zapisow_okna; everything else reads
  // only that many.
  FIloscZapisow = WypelnijZapisyProducenta(s_);
  Zakladki();
}

void TfrmListaZapisow::wlasne_aClick() {
  wlasne_ = true;
  FIloscZapisow = WypelnijZapisyWlasne(s_);
  Zakladki();
}

void TfrmListaZapisow::WypelnijListeZapisow() {
  lista_->clear();
  for (int k = 0; k < FIloscZapisow; ++k) {
    const TZapisNaLiscie& r = s_.magazyn.lista_zapisow_okna[k];
    // Own boards show their stored description; the game's boards are named by kind, level and
    // number.
    lista_->addItem(wlasne_ ? QString::fromStdString(r.opis)
                            : QString("rodzaj %1 - poziom %2 - nr %3")
                                  .arg(QString::fromUtf8(NazwaRodzaju(r.rodzaj_sud)),
                                       QString::fromUtf8(NazwaPoziomu(r.trudnosc)), QString::number(r.nr_planszy)));
  }
}

void TfrmListaZapisow::PodczytajSzczegoly() {
  const int k = lista_->currentRow();
  // Out of range, which includes an empty list, clears every detail and hides Otwórz.
  if (k < 0 || k >= FIloscZapisow) {
    for (QLabel* l : etykiety_) l->clear();
    pnl_wybierz_->hide();
    return;
  }
  const TZapisNaLiscie& r = s_.magazyn.lista_zapisow_okna[k];
  Zmiesc(*etykiety_[0], QString::fromStdString(r.autor));
  etykiety_[1]->setNum(r.il_prob);
  etykiety_[2]->setNum(r.il_sukcesow);
  etykiety_[3]->setNum(r.il_poddan);
  etykiety_[4]->setText(QString::fromStdString(TekstCzasu(r.czas)));
  etykiety_[5]->setNum(r.il_podpowiedzi);
  // Otwórz is shown only for a row that has at least one save.
  pnl_wybierz_->setVisible(r.il_zapisow > 0);
}

// Opens the selected row, even without the open button; an empty list opens nothing.
void TfrmListaZapisow::pnlWybierzClick() {
  const int k = lista_->currentRow();
  if (k < 0 || k >= FIloscZapisow) return;
  if (OtworzZListyZapisow(s_, wlasne_, k)) accept();
}

void TfrmListaZapisow::pnlNowaClick() {
  const int k = lista_->currentRow();
  // This works only on the game's tab, through the same opener as Otwórz with a final true
  // argument.
  if (wlasne_ || k < 0 || k >= FIloscZapisow) return;
  if (OtworzZListyZapisow(s_, false, k, true)) accept();
}

void TfrmListaZapisow::pnlUsunClick() {
  const int k = lista_->currentRow();
  if (k < 0 || k >= FIloscZapisow) return;
  // The own tab removes the board itself, the game's tab removes the save; a refused or failed
  // removal changes nothing here.
  if (!(wlasne_ ? UsunPlanszeZListy(s_, k) : UsunZapisZListy(s_, k))) return;
  // The tab is refilled, then the same row is selected again, clamped to the new last row:
  // removing row 4 of 5 selects row 3, and removing the only row gives min(0, -1) = -1, no
  // selection.
  if (wlasne_) wlasne_aClick();
  else producenta_aClick();
  lista_->setCurrentRow(std::min(k, FIloscZapisow - 1));
  PodczytajSzczegoly();
}

void TfrmListaZapisow::pnlEdytujClick() {
  const int k = lista_->currentRow();
  if (!wlasne_ || k < 0 || k >= FIloscZapisow) return;
  if (EdytujPlanszeZListy(s_, k)) accept();
}

bool TfrmListaZapisow::eventFilter(QObject* o, QEvent* e) {
  if (o == lista_ && e->type() == QEvent::KeyPress) {
    // The details are refreshed before the key is handled; keys other than Enter, Escape and
    // Delete then go on to the list.
    PodczytajSzczegoly();
    const int kl = static_cast<QKeyEvent*>(e)->key();
    if (kl == Qt::Key_Return || kl == Qt::Key_Enter) {
      pnlWybierzClick();
      return true;
    }
    if (kl == Qt::Key_Escape) {
      // Escape rejects at once, without the opener or any question.
      reject();
      return true;
    }
    if (kl == Qt::Key_Delete) {
      pnlUsunClick();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TfrmListaZapisow::showEvent(QShowEvent* e) {
  WysrodkujNaGlownym(*this);
  QDialog::showEvent(e);
}

QWidget* TfrmListaZapisow::pnlWybierz() const { return pnl_wybierz_; }
QWidget* TfrmListaZapisow::pnlNowa() const { return pnl_nowa_; }
QWidget* TfrmListaZapisow::pnlUsun() const { return pnl_usun_; }
QWidget* TfrmListaZapisow::pnlEdytuj() const { return pnl_edytuj_; }
// true gives the own-boards tab button, false the game's.
QWidget* TfrmListaZapisow::Zakladka(bool wlasne) const { return wlasne ? wlasne_a_ : producenta_a_; }

// The six detail texts in label order; all are empty after a clear.
QStringList TfrmListaZapisow::Szczegoly() const {
  QStringList t;
  for (const QLabel* l : etykiety_) t << l->text();
  return t;
}

}  // namespace sumora
