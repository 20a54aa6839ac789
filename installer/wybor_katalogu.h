// The folder-choice dialog: a folder tree and an edit line ending in the product folder name.
#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace instalator {

// The path without its last component ("/" stays "/").
QString KatalogNadrzedny(const QString& sciezka);

class TfrmWyborKatalogu : public QDialog {
  Q_OBJECT
 public:
  TfrmWyborKatalogu(QWidget* rodzic, const QString& sciezka, const QString& tytul, const QString& nazwa_katalogu);
  QString Wynik() const;
  QString WybranyFolder() const;  // the folder selected in the tree
  void Wybierz(const QString& folder);

 protected:
  void showEvent(QShowEvent*) override;

 private:
  QFileSystemModel* model_ = nullptr;
  QLineEdit* edDirectory = nullptr;
  QTreeView* ShellTreeView1 = nullptr;
  QString nazwa_katalogu_;
};

std::optional<QString> WybierzKatalog(QWidget* rodzic, const QString& sciezka, const QString& tytul,
                                      const QString& nazwa_katalogu);

}  // namespace instalator
