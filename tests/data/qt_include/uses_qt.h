/*
 * Pulls in Qt's QString header and declares uses_qt, returning int, so any file including this
 * needs Qt's headers to compile.
 */
#include <QString>

int uses_qt();
