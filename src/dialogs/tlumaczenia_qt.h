#pragma once
// Qt's own texts (the system print dialog, the edit lines' menus) in Polish.

class QCoreApplication;
class QTranslator;

namespace sumora {

// Installs Qt's Polish translation, qtbase_pl.qm from Qt's translations folder, owned by
// the application; nullptr when the file is not there, and Qt's texts stay English.
QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aplikacja);

}  // namespace sumora
