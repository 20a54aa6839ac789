#pragma once
// Qt's own texts (the system print dialog, the edit lines' menus) in Polish.

#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace sumora {

// Installs Qt's Polish translation, qtbase_pl.qm, owned by the application: from Qt's
// translations folder, else the copy the game ships in its Dane folder beside the
// program; nullptr when neither is there, and Qt's texts stay English.
QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aplikacja);
// The same from the first of these folders that holds the file.
QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aplikacja, const QStringList& foldery);

}  // namespace sumora
