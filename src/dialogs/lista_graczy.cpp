/*
 * Runs the players dialog over the shared store m_ and game state s_. Page 0 of a stacked widget
 * lists the players with Dodaj, Popraw, Usuń, Wybierz and Wyjdź, and page 1 is a single name
 * editor used both for adding and for renaming; the two mode flags tell btnOKClick which it is
 * doing. Choosing, adding and removing a player first go through MoznaZmienicGracza, which asks
 * the przed_zmiana_gracza callback until it once says yes. Every way of closing (Wyjdź, Escape,
 * reject, the window) ends in closeEvent and FormCloseQuery, which settle the active player, ask
 * before leaving with no players, and write the players file.
 */
#include "lista_graczy.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace sumora {

namespace {

// The drag bar takes the top 25 pixels, leaving 402 - 25 = 377 for the stacked pages.
constexpr int SZER = 556, WYS = 402;

// One style sheet serves both the list and the name field; the selected row's text takes the
// colour NapisNa picks for the selection background.
QString StylListy(int skorka) {
  const TKoloryListy k = KoloryListy(skorka);
  return QString("QListWidget{background:%1;color:%2;border:none;font-size:15px;font-weight:bold;}"
                 "QListWidget::item:selected{background:%3;color:%4;}"
                 "QLineEdit{background:%1;color:%2;border:none;font-size:17px;font-weight:bold;}")
      .arg(k.tlo.name(), k.tekst.name(), k.wybrany.name(), NapisNa(k.wybrany).name());
}

}  // namespace

TfrmListaGraczy::TfrmListaGraczy(TMagazyn& magazyn, TStanGry& stan, TUslugiDialogow& dialogi,
                                 const TFRys& rysunki, int skorka, QWidget* rodzic)
    : QDialog(rodzic), m_(magazyn), s_(stan), dialogi_(dialogi) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(SZER, WYS);
  setWindowTitle("Gracze");
  setStyleSheet(StylListy(skorka));
  // Picture lookup for this skin: the prefix and the rest go through TFRys::Nazwa together with
  // the skin number.
  auto obraz = [&](const char* p, const QString& reszta) { return rysunki.Obraz(TFRys::Nazwa(p, skorka, reszta)); };

  auto* belka = new TPasekPrzeciagania(this);
  belka->setGeometry(0, 0, SZER, 25);
  // The drag bar's pictures are numbered from 1, so skin 0 uses DodBelka1; with no picture the bar
  // falls back to a plain colour.
  const QPixmap b = rysunki.Obraz(QString("DodBelka%1").arg(skorka + 1));
  if (b.isNull()) belka->setStyleSheet("background:#312920;"); else belka->setPixmap(b);

  strony_ = new QStackedWidget(this);
  strony_->setGeometry(0, 25, SZER, 377);
  auto* s0 = new QWidget;
  auto* s1 = new QWidget;
  strony_->addWidget(s0);
  strony_->addWidget(s1);

  Obrazek(s0, {0, 0, SZER, 377}, obraz("Dod", "1"), QColor(0xE8E0D0));
  lista_ = new QListWidget(s0);
  lista_->setGeometry(12, 46, 378, 314);
  // The filter turns Enter, Insert, Delete and Escape in the list into button actions; see
  // eventFilter.
  lista_->installEventFilter(this);
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { pnlWybierzClick(); });
  pnlDodaj_ = new TPrzyciskObrazkowy(s0, {404, 47, 134, 37}, [this] { pnlDodajClick(); });
  pnlPopraw_ = new TPrzyciskObrazkowy(s0, {404, 95, 134, 37}, [this] { pnlPoprawClick(); });
  pnlUsun_ = new TPrzyciskObrazkowy(s0, {404, 143, 134, 37}, [this] { pnlUsunClick(); });
  pnlWybierz_ = new TPrzyciskObrazkowy(s0, {404, 275, 134, 37}, [this] { pnlWybierzClick(); });
  auto* wyjdz = new TPrzyciskObrazkowy(s0, {404, 322, 134, 37}, [this] { btnWyjdzClick(); });
  pnlDodaj_->UstawObraz(obraz("Dod", "2"), "Dodaj");
  pnlPopraw_->UstawObraz(obraz("Dod", "3"), "Popraw");
  pnlUsun_->UstawObraz(obraz("Dod", "4"), "Usuń");
  pnlWybierz_->UstawObraz(obraz("Dod", "5"), "Wybierz");
  wyjdz->UstawObraz(obraz("Dod", "6"), "Wyjdź");

  Obrazek(s1, {0, 0, SZER, 377}, obraz("Dod2", "2"), QColor(0xE8E0D0));
  // img_popraw_ lies over the page-1 background and is shown only while renaming, so adding and
  // renaming share one page with different backgrounds.
  img_popraw_ = Obrazek(s1, {0, 0, SZER, 377}, obraz("Dod2", "1"), QColor(0xE0D8C8));
  nazwa_ = new QLineEdit(s1);
  nazwa_->setGeometry(112, 179, 313, 31);
  nazwa_->setMaxLength(30);
  nazwa_->setAlignment(Qt::AlignCenter);
  nazwa_->installEventFilter(this);
  // The OK button's picture is swapped between these two as page 1 switches between adding and
  // renaming.
  img_prz_dodaj_ = obraz("Dod2", "3");
  img_prz_popraw_ = obraz("Dod2", "4");
  btnOK_ = new TPrzyciskObrazkowy(s1, {112, 272, 134, 37}, [this] { btnOKClick(); });
  auto* anuluj = new TPrzyciskObrazkowy(s1, {290, 272, 134, 37}, [this] { btnAnulujClick(); });
  anuluj->UstawObraz(obraz("Dod2", "5"), "Anuluj");

  // The player active at opening is kept in FIDGraczaInit so that FormCloseQuery and
  // MoznaZmienicGracza can tell a real change; only FormCloseQuery sets the quit-at-start flag
  // again.
  FPrzyciskWybierz = false;
  s_.wyjscie_przy_starcie = false;
  FIDGraczaInit = s_.nr_gracza;
  OdswiezListeGraczy();
  ZaznaczGracza(s_.nr_gracza);
  Strona(0);
}

bool TfrmListaGraczy::CzyWidoczny(const char* przycisk) const {
  const std::string n = przycisk;
  // Any unknown name falls back to pnlDodaj_.
  const QWidget* w = n == "pnlPopraw" ? pnlPopraw_ : n == "pnlUsun" ? pnlUsun_ : n == "pnlWybierz" ? pnlWybierz_ : pnlDodaj_;
  return !w->isHidden();
}

void TfrmListaGraczy::Strona(int nr) {
  strony_->setCurrentIndex(nr);
  if (nr == 0) lista_->setFocus(); else nazwa_->setFocus();
}

void TfrmListaGraczy::OdswiezListeGraczy() {
  // The store's sort and lookup take the last index, ilosc_graczy - 1, not the count.
  m_.SortujListeGraczy(s_.ilosc_graczy - 1);
  lista_->clear();
  // The loop is bounded by both the count and the real size of lista_graczy, so it cannot read
  // past the end of a shorter vector.
  for (int k = 0; k < s_.ilosc_graczy && k < static_cast<int>(m_.lista_graczy.size()); ++k)
    lista_->addItem(QString::fromStdString(m_.lista_graczy[k].nazwa));
  // Popraw and Wybierz need at least one player. Usuń needs at least two, because a removal makes
  // a neighbouring player active.
  pnlPopraw_->setHidden(s_.ilosc_graczy < 1);
  pnlWybierz_->setHidden(s_.ilosc_graczy < 1);
  pnlUsun_->setHidden(s_.ilosc_graczy < 2);
}

void TfrmListaGraczy::ZaznaczGracza(int nr) {
  if (lista_->count() > 0) lista_->setCurrentRow(m_.IndeksNaLiscieGraczy(nr, s_.ilosc_graczy - 1));
}

int TfrmListaGraczy::GraczWiersza() const {
  const int k = lista_->currentRow();
  // Rows follow the order of lista_graczy; with no selection, or a row past its end, the answer is
  // 0.
  if (k < 0 || k >= static_cast<int>(m_.lista_graczy.size())) return 0;
  return m_.lista_graczy[k].id_gracza;
}

void TfrmListaGraczy::showEvent(QShowEvent* e) {
  if (const QScreen* ekran = screen()) move(PolozenieOkna(ekran->size(), size()));
  QDialog::showEvent(e);
  // When the game has no player yet, the dialog opens straight on the add page.
  if (s_.pierwszy_gracz) pnlDodajClick();
}

void TfrmListaGraczy::pnlDodajClick() {
  tryb_dodawania = true;
  tryb_poprawiania = false;
  nazwa_->clear();
  btnOK_->UstawObraz(img_prz_dodaj_, "Dodaj");
  img_popraw_->hide();
  Strona(1);
}

void TfrmListaGraczy::pnlPoprawClick() {
  if (s_.ilosc_graczy < 1) return;
  tryb_poprawiania = true;
  tryb_dodawania = false;
  // Renaming starts from the selected row's text, or from an empty field when nothing is selected.
  nazwa_->setText(lista_->currentItem() ? lista_->currentItem()->text() : QString());
  img_popraw_->show();
  btnOK_->UstawObraz(img_prz_popraw_, "Popraw");
  Strona(1);
}

void TfrmListaGraczy::btnOKClick() {
  // The name is trimmed first, so a name made only of spaces counts as empty.
  const std::string nazwa = nazwa_->text().trimmed().toStdString();
  if (nazwa.empty()) {
    dialogi_.PokazKomunikat("Nie wpisano imienia gracza.", znaczek_brak);
    nazwa_->setFocus();
    return;
  }
  if (tryb_dodawania) {
    // A duplicate name is refused before anything is changed.
    if (m_.CzyGraczIstnieje(nazwa, s_.ilosc_graczy - 1)) {
      dialogi_.PokazKomunikat("Gracz o wpisanym imieniu istnieje już \n\rna liście.", znaczek_brak);
      nazwa_->setFocus();
      return;
    }
    if (!MoznaZmienicGracza(0)) return;  // the new player becomes the active one
    if (TStatus st = m_.DodajGracza(nazwa, s_); !st.ok()) {
      dialogi_.PokazKomunikat("Nie udało się dodać gracza.\r\n" + st.opis, znaczek_blad);
      return;
    }
    OdswiezListeGraczy();
    ZaznaczGracza(s_.nr_gracza);
    tryb_dodawania = false;
    // With the first player just added there is nothing to choose between, so that player is
    // chosen at once and the dialog closes.
    if (s_.ilosc_graczy == 1) {
      pnlWybierzClick();
      return;
    }
    Strona(0);
    return;
  }
  if (tryb_poprawiania) {
    // The map entry is renamed in place and that player is saved, then all players are reloaded;
    // the active number is taken before and put back after, so the active player stays as it was.
    // A failed save is reported, but the reload still runs.
    const int nr = GraczWiersza();
    auto g = m_.gracze.find(nr);
    if (g != m_.gracze.end()) {
      g->second.nazwa = nazwa;
      const int aktywny = s_.nr_gracza;
      if (TStatus st = m_.ZapiszGracza(nr, s_); !st.ok())
        dialogi_.PokazKomunikat("Nie udało się zapisać danych gracza.\r\n" + st.opis, znaczek_blad);
      m_.WczytajGraczy(s_);
      s_.nr_gracza = aktywny;
    }
    OdswiezListeGraczy();
    ZaznaczGracza(nr);
    tryb_poprawiania = false;
    Strona(0);
  }
}

void TfrmListaGraczy::btnAnulujClick() {
  tryb_dodawania = tryb_poprawiania = false;
  Strona(0);
}

std::string PytanieUsunGracza(const std::string& nazwa) {
  return "Czy na pewno chcesz usunąć gracza „" + nazwa +
         "”?\r\nZnikną jego ustawienia, a jego wyniki plansz\r\ni zapisane gry nie będą już dostępne.";
}

void TfrmListaGraczy::pnlUsunClick() {
  if (s_.ilosc_graczy < 2) return;
  // With no row selected, the first row is taken.
  const int k = std::max(lista_->currentRow(), 0);
  const int usuwany = GraczWiersza();
  const auto g = m_.gracze.find(usuwany);
  // The removal is confirmed first, then the change of player is cleared; a no to either leaves
  // everything as it was.
  if (dialogi_.PytanieTakAnuluj(PytanieUsunGracza(g == m_.gracze.end() ? "" : g->second.nazwa)) != 1) return;
  // The row above the removed one becomes active, or row 1 when row 0 goes; the check for at least
  // two players makes row 1 exist. With three rows, removing row 0 or row 2 both make row 1's
  // player active.
  const int nowy = m_.lista_graczy[k == 0 ? 1 : k - 1].id_gracza;
  if (!MoznaZmienicGracza(nowy, usuwany)) return;
  m_.UsunGracza(usuwany, nowy, s_);
  OdswiezListeGraczy();
  s_.nr_gracza = nowy;
  ZaznaczGracza(nowy);
  lista_->setFocus();
}

void TfrmListaGraczy::pnlWybierzClick() {
  if (s_.ilosc_graczy < 1) return;
  // The change is cleared before s_ is touched, and FPrzyciskWybierz tells FormCloseQuery that the
  // choice is already saved.
  if (!MoznaZmienicGracza(GraczWiersza())) return;
  s_.nr_gracza = GraczWiersza();
  m_.ZapiszAktywnegoGracza(s_.nr_gracza);
  FPrzyciskWybierz = true;
  close();
}

bool TfrmListaGraczy::MoznaZmienicGracza(int nowy, int usuwany) {
  // Once the callback has said yes, or when there is no callback, every change passes without
  // asking.
  if (zmiana_przyjeta_ || !przed_zmiana_gracza) return true;
  // Going back to the player active at opening needs no question, unless that player is the one
  // being removed.
  if (nowy == FIDGraczaInit && usuwany != FIDGraczaInit) return true;
  zmiana_przyjeta_ = przed_zmiana_gracza();
  return zmiana_przyjeta_;
}

void TfrmListaGraczy::btnWyjdzClick() { close(); }

// Routing reject through close makes Escape and any other rejection run FormCloseQuery as well.
void TfrmListaGraczy::reject() { close(); }

bool TfrmListaGraczy::FormCloseQuery() {
  bool wolno = true;
  // For a close not made by Wybierz: if the active number has moved away from the one at opening,
  // the selected row's player is made active and saved.
  if (!FPrzyciskWybierz) {
    if (s_.ilosc_graczy > 0) {
      if (s_.nr_gracza != FIDGraczaInit) {
        s_.nr_gracza = GraczWiersza();
        m_.ZapiszAktywnegoGracza(s_.nr_gracza);
      }
    } else if (dialogi_.PytanieTakAnuluj("Nie dodano żadnego gracza.\n\rCzy na pewno chcesz wyjść z gry?") == 1) {
      // With no players, leaving is allowed only after the user confirms quitting, and this flag
      // is the only record of that answer.
      s_.wyjscie_przy_starcie = true;
    } else {
      // A no keeps the dialog open, with the focus back on the current page.
      wolno = false;
      if (Strona() == 1) nazwa_->setFocus(); else lista_->setFocus();
    }
  }
  // On every close attempt, even a refused one, the flag is reset and the players file is written.
  FPrzyciskWybierz = false;
  if (TStatus st = m_.ZapiszPlikGraczy(); !st.ok())
    dialogi_.PokazKomunikat("Nie udało się zapisać listy graczy.\r\n" + st.opis, znaczek_blad);
  return wolno;
}

void TfrmListaGraczy::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    e->accept();
    // done(Accepted) ends exec with Accepted, whatever route closed the dialog.
    done(Accepted);
  } else {
    e->ignore();
  }
}

void TfrmListaGraczy::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // On page 1 Escape only returns to the list; on page 0 it closes the dialog.
    if (Strona() == 1) btnAnulujClick(); else btnWyjdzClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TfrmListaGraczy::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  const int k = static_cast<QKeyEvent*>(e)->key();
  if (o == nazwa_) {
    // Returning true keeps the key from reaching the line edit or the list.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) { btnOKClick(); return true; }
    if (k == Qt::Key_Escape) { btnAnulujClick(); return true; }
  } else if (o == lista_) {
    if (k == Qt::Key_Return || k == Qt::Key_Enter) { pnlWybierzClick(); return true; }
    if (k == Qt::Key_Insert) { pnlDodajClick(); return true; }
    if (k == Qt::Key_Delete) { pnlUsunClick(); return true; }
    if (k == Qt::Key_Escape) { btnWyjdzClick(); return true; }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace sumora
