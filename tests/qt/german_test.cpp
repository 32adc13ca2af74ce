// With the translation loaded as the program loads it, Qt's own dialogs speak German: the
// file dialogs, the input box, a question, the print preview and its page setup.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>

#include "platform/report_page.h"
#include "qt/qt_platform.h"
#include "qt/qt_report_preview.h"
#include "qt/translation.h"
#include "support/fixtures.h"

namespace lotto {

class GermanTest : public QObject {
  Q_OBJECT

  // Every text a dialog shows: its title, buttons, labels, fields, lists and actions.
  static QStringList textsOf(QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->isVisibleTo(dialog)) texts << button->text();
    }
    for (auto* label : dialog->findChildren<QLabel*>()) texts << label->text();
    for (auto* edit : dialog->findChildren<QLineEdit*>()) texts << edit->placeholderText();
    for (auto* box : dialog->findChildren<QComboBox*>()) {
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    }
    for (auto* action : dialog->findChildren<QAction*>()) texts << action->text();
    for (QString& text : texts) text.remove('&');
    return texts;
  }

  // While `open` shows a modal dialog, its texts are read and `close` ends it.
  static QStringList shownBy(const std::function<void()>& open,
                             const std::function<void(QWidget*)>& close = {}) {
    QStringList texts;
    QTimer::singleShot(0, [&texts, &close] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      texts = textsOf(dialog);
      if (close) {
        close(dialog);
      } else {
        dialog->close();
      }
    });
    open();
    return texts;
  }

  static void expectGerman(const QStringList& texts, const char* dialog) {
    QVERIFY2(!texts.isEmpty(), dialog);
    const QRegularExpression english(R"(\b(Save As|Look in|File name|Cancel|Yes|No|Page setup)\b)");
    for (const QString& text : texts) {
      QVERIFY2(!english.match(text).hasMatch(), qPrintable(QString(dialog) + ": " + text));
    }
  }

 private slots:
  void initTestCase() { QVERIFY(installGermanTranslation(*QCoreApplication::instance())); }

  void qtsOwnDialogsSpeakGerman() {
    testing::TempDir dir;
    QtUserInteraction interaction;
    const FileDialogSpec spec{"Tippdatei|*.blt", "blt", "20261213.blt", dir.path()};
    const QStringList saving = shownBy([&] { interaction.saveFile(spec); });
    expectGerman(saving, "save dialog");
    QVERIFY2(saving.contains("Abbrechen"), qPrintable(saving.join(" | ")));
    expectGerman(shownBy([&] { interaction.openFile(spec); }), "open dialog");
    const QStringList input =
        shownBy([&] { interaction.inputText("Glückszahl", "Ihre Glückszahl:", "1"); });
    expectGerman(input, "input box");
    QVERIFY(input.contains("Abbrechen"));
    const QStringList question = shownBy(
        [&] { interaction.askYesNo("Ziehung löschen", "Ziehung vom So 13.12.26 löschen?"); });
    expectGerman(question, "question");
    QVERIFY2(question.contains("Ja") && question.contains("Nein"),
             qPrintable(question.join(" | ")));

    // The print preview, and the page setup its tool bar opens.
    QtReportPreview report(interaction);
    QStringList pageSetup;
    const QStringList preview = shownBy(
        [&] { report.preview(ReportPage{}); },
        [&pageSetup](QWidget* dialog) {
          const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
          QAction* setup = nullptr;
          for (auto* action : dialog->findChildren<QAction*>()) {
            if (action->text() == caption) setup = action;
          }
          QVERIFY2(setup != nullptr, qPrintable(caption));
          // Without a printer of the system the page setup does not open (Qt says so); then
          // the preview itself is still on show.
          const QString previewTitle = dialog->windowTitle();
          pageSetup = shownBy([setup] { setup->trigger(); },
                              [previewTitle](QWidget* shown) {
                                if (shown->windowTitle() != previewTitle) shown->close();
                              });
          if (!pageSetup.isEmpty() && pageSetup.front() == previewTitle) pageSetup.clear();
          dialog->close();
        });
    expectGerman(preview, "print preview");
    if (!pageSetup.isEmpty()) {
      expectGerman(pageSetup, "page setup");
    } else {
      // No printer here: the page setup's own words, as Qt would show them.
      qInfo(
          "no printer: the page setup dialog cannot open; its texts are checked in the "
          "translation");
      for (const char* text : {"Paper", "Orientation", "Portrait", "Landscape", "Margins"}) {
        QVERIFY2(QCoreApplication::translate("QPageSetupWidget", text) != text, text);
      }
    }
  }
};

}  // namespace lotto

QTEST_MAIN(lotto::GermanTest)
#include "german_test.moc"
