#pragma once

class QCoreApplication;

namespace lotto {

// Qt's own texts in German: the standard dialogs and buttons (file dialogs, "Ja"/"Nein",
// the print preview and its page setup), and German dates and numbers. Loads qtbase_de
// from Qt's translation folder; false when it is not installed (the texts stay English).
bool installGermanTranslation(QCoreApplication& application);

}  // namespace lotto
