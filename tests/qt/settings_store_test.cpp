// The settings go through a real QSettings file in a temporary folder and come back by
// name and kind.

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <memory>

#include "app/main_window.h"
#include "draws/draw_file.h"
#include "online/click_script.h"
#include "platform/dates.h"
#include "qt/core/qt_settings_store.h"
#include "support/fakes.h"
#include "support/fixtures.h"

namespace lotto {

// Qt Test fixture for the settings store. Qt Test runs each private slot as a test and calls
// init() before every one, so every test starts on an empty settings folder.
class SettingsStoreTest : public QObject {
  Q_OBJECT

 private:
  // Every test has a settings folder of its own.
  std::unique_ptr<QTemporaryDir> configFolder_;

  // One main window wired to the real QtSettingsStore. Members are built in declaration order, so
  // dir, settings and fakes exist before form's initializer calls services(). The constructor body
  // runs only after form is built, so the draw file and the clock are in place in time for the
  // onFirstShow call that each test makes.
  struct Window {
    testing::TempDir dir;
    QtSettingsStore settings;
    testing::FakeServices fakes;
    // The window gets its services, and through them the real store, from services(). Its program
    // folder is the file named "kalkuat" inside the temporary dir.
    MainWindow form{services(), dir.file("kalkuat")};
    Window() {
      // One draw on file, so the window has a history to load when it is first shown.
      writeDrawFile(dir.file(kDrawFileName),
                    {testing::makeDraw(2025, 1, 5, {3, 11, 19, 25, 33, 41}, 7)});
      // A fixed day, so nothing the window derives from today changes between runs.
      fakes.clock.todayValue = dayNumber(2026, 1, 1);
    }
    // Points the fakes at the real store before handing out the services. form's initializer calls
    // this, so the window reads and writes through QSettings and not through the fake's map.
    Services services() {
      fakes.settingsInUse = &settings;
      return fakes.services();
    }
  };

  // Opens the same native user-scope file that the store writes, by organisation and application
  // name. Its path follows the QSettings::setPath call in init(), so it lies inside the current
  // test's folder.
  static QSettings storedFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Brunnhold", "KalkuAT");
  }

 private slots:
  // Replacing the pointer destroys the previous QTemporaryDir, which removes that folder by
  // default. Redirecting the user scope there keeps each test away from the others' files and from
  // the real user settings.
  void init() {
    configFolder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(configFolder_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder_->path());
  }

  // Round trip: a first window writes on close, the raw file is checked key by key and kind by
  // kind, and a second window must read every value back.
  void valuesAreStoredByNameAndKindAndComeBack() {
    {
      Window first;
      first.form.onFirstShow();
      first.form.options.preferFrequentQuadruples.checked = true;
      first.form.options.quersummeTo.setValue(200);
      first.form.setTipField(2, 1, "13");
      first.form.internetOptions.proxyHost.text = "proxy.example";
      first.form.internetOptions.proxyPort.text = "3128";
      first.form.chartTab.statisticsStart.setDate(dayNumber(2001, 2, 4));
      // The 530 given here is the height checked under "height" in the file and in the second
      // window's frame.
      first.form.onResize(610, 530);
      // onClose is the step that writes the settings; nothing is on disk before it.
      first.form.onClose();
    }

    QSettings file = storedFile();
    QVERIFY(QFile::exists(file.fileName()));
    // Check boxes are stored as the integers 1 and 0, not as booleans.
    QCOMPARE(file.value("Chekcbox7").toInt(), 1);
    QCOMPARE(file.value("Chekcbox8").toInt(), 1);
    QCOMPARE(file.value("Chekcbox11").toInt(), 0);
    QCOMPARE(file.value("UpDown2").toInt(), 200);
    QCOMPARE(file.value("height").toInt(), 530);
    QCOMPARE(file.value("TippTop").toInt(), 84);
    QCOMPARE(file.value("Edit7").toString(), QString("13"));
    // An empty tip field is still written, as an empty string, rather than left out.
    QCOMPARE(file.value("Edit8").toString(), QString(""));
    QCOMPARE(file.value("ProxyHostEdit").toString(), QString("proxy.example"));
    // The date is binary: the eight bytes of the double, little-endian.
    const QVariant date = file.value("DateTimePicker2");
    QCOMPARE(date.typeId(), int(QMetaType::QByteArray));
    const QByteArray bytes = date.toByteArray();
    QCOMPARE(bytes.size(), 8);
    std::uint64_t bits = 0;
    // Each byte is cast to uint8_t before the shift, so a byte of 0x80 or more does not
    // sign-extend. Byte i lands at bit 8*i, so byte 0 is the least significant. std::bit_cast then
    // reads those 64 bits as the double.
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(std::uint8_t(bytes[i])) << (8 * i);
    QCOMPARE(std::bit_cast<double>(bits), dayNumber(2001, 2, 4));

    // A fresh window on the same file. Everything below is read back through the store, not from
    // the raw file.
    Window second;
    second.form.onFirstShow();
    QVERIFY(second.form.options.preferFrequentQuadruples.checked);
    QCOMPARE(second.form.options.quersummeTo.value(), 200);
    QCOMPARE(second.form.tips.text(2, 1), std::string("13"));
    // The proxy port was not checked in the raw file; this shows that it still made the round
    // trip.
    QCOMPARE(second.form.internetOptions.proxyPort.text, std::string("3128"));
    QCOMPARE(second.form.chartTab.statisticsStart.date(), dayNumber(2001, 2, 4));
    // The frame height came back from "height", as written by onResize above.
    QCOMPARE(second.form.frame.height, 530);
  }

  // A settings file as an earlier version wrote it, every value away from its default,
  // loads into the window and is written back byte for byte.
  void aFileOfAnEarlierVersionLoadsAndIsWrittenBackUnchanged() {
    // The fixture sits under the source tree given by LOTTO_SOURCE_DIR. Its bytes are kept in
    // memory for the final comparison.
    QFile fixture(QString(LOTTO_SOURCE_DIR) +
                  "/tests/fixtures/settings/KalkuAT-earlier-version.conf");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray written = fixture.readAll();
    // The fixture is placed exactly where storedFile() resolves. mkpath creates the organisation
    // folder, which does not exist yet in the fresh temporary folder.
    const QString path = storedFile().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
      // The QFile closes at the end of the block, so every byte is on disk before the window opens
      // it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(written);
    }

    Window window;
    window.form.onFirstShow();
    const GenerationOptions& options = window.form.options;
    // Eight options the fixture sets to checked. Together with the nine below, every check box is
    // tested against a value away from its default.
    for (const CheckBox* checked :
         {&options.preferFrequentPairs, &options.preferRarePairs, &options.preferRareTriples,
          &options.preferRareQuadruples, &options.onlyPreferredNumbers,
          &options.editPoolBeforeDrawing, &options.preferFrequentTriples,
          &options.preferFrequentQuadruples}) {
      QVERIFY(checked->checked);
    }
    for (const CheckBox* unchecked :
         {&options.preferRareNumbers, &options.preferSeldomNumbers, &options.rejectRunOfThree,
          &options.preferFrequentNumbers, &options.limitOverlap, &options.limitLastDraw,
          &options.limitSecondLastDraw, &options.forcePair, &options.rejectPastDrawMatches}) {
      QVERIFY(!unchecked->checked);
    }
    QCOMPARE(options.quersummeFrom.value(), 111);
    QCOMPARE(options.quersummeTo.value(), 222);
    QCOMPARE(options.overlapLimit.value(), 2);
    QCOMPARE(options.lastDrawLimit.value(), 1);
    QCOMPARE(options.secondLastDrawLimit.value(), 2);
    QCOMPARE(options.pastDrawMatchSize.value(), 4);
    QCOMPARE(options.runBudgetThousands.value(), 250);
    QCOMPARE(options.tipCount.value(), 9);
    // Tip rows given in the fixture, by row number. Row 12 holds only two numbers, so its last
    // four fields must load as empty strings.
    const std::vector<std::pair<int, std::vector<std::string>>> tips = {
        {1, {"3", "11", "19", "25", "33", "41"}},
        {7, {"7", "8", "9", "10", "11", "12"}},
        {9, {"1", "2", "3", "4", "5", "45"}},
        {12, {"20", "21", "", "", "", ""}}};
    for (const auto& [tip, numbers] : tips) {
      for (int index = 1; index <= TipGrid::kNumbers; ++index) {
        // Field indices are 1-based and the vector is 0-based, hence index - 1.
        QCOMPARE(window.form.tips.text(tip, index), numbers[static_cast<std::size_t>(index - 1)]);
      }
    }
    // Row 2 is not in the fixture and must stay empty.
    QCOMPARE(window.form.tips.text(2, 1), std::string());
    QCOMPARE(window.form.slipPrinting.slipTop, 90);
    QCOMPARE(window.form.slipPrinting.slipLeft, 31);
    QCOMPARE(window.form.slipPrinting.paperFormat, 2);
    QCOMPARE(window.form.frame.width, 700);
    QCOMPARE(window.form.frame.height, 560);
    QCOMPARE(window.form.internetOptions.proxyHost.text, std::string("proxy.example"));
    QCOMPARE(window.form.internetOptions.proxyPort.text, std::string("3128"));
    QCOMPARE(window.form.internetOptions.server.text, std::string("http://lotto.example:8080"));
    QCOMPARE(window.form.chartTab.statisticsStart.date(), dayNumber(2001, 2, 4));

    // The loaded file is removed first, so the comparison sees only what onClose writes and no
    // leftover of the fixture.
    QFile::remove(path);
    window.form.onClose();
    QFile rewritten(path);
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    // Byte for byte: the same keys, values, value kinds and order that the fixture held.
    QCOMPARE(rewritten.readAll(), written);
  }

  // Values of the wrong kind are written straight through QSettings. Each typed read of them must
  // throw SettingsKindError rather than convert.
  void kindsAreTold() {
    {
      // The QSettings object is destroyed at the end of the block, which writes it to disk before
      // the store opens the file.
      QSettings file = storedFile();
      file.setValue("UpDown2", 200);
      file.setValue("UpDown3", QString("abc"));
      file.setValue("Edit1", QByteArray("\x01\x02", 2));
      file.setValue("DateTimePicker2", QString("gestern"));
    }
    QtSettingsStore store;
    // The key names organisation and application joined by a backslash, the same pair that
    // storedFile() uses.
    store.openKey("Brunnhold\\KalkuAT");
    // value_or(0) makes a missing value fail the comparison instead of throwing.
    QCOMPARE(store.readInteger("UpDown2").value_or(0), 200);
    QVERIFY_THROWS_EXCEPTION(SettingsKindError, store.readInteger("UpDown3"));
    QVERIFY_THROWS_EXCEPTION(SettingsKindError, store.readString("Edit1"));
    QVERIFY_THROWS_EXCEPTION(SettingsKindError, store.readBinary("DateTimePicker2"));
    // A name that is not stored yields an empty optional, not a SettingsKindError.
    QVERIFY(!store.readInteger("gibt es nicht").has_value());
    store.closeKey();
  }

  // The automation program's settings hold the portal password: its file is its owner's
  // alone, and so is the folder, after the first write and after every later one.
  void theAutomationSettingsAreReadableByTheirOwnerOnly() {
    // With umask 022, new files would be 0644 and folders 0755. The modes checked below therefore
    // have to be set by the store itself. The old mask is restored at the end.
    const mode_t previous = ::umask(022);
    // The automation program's own settings file, under a second application name in the same
    // organisation.
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Brunnhold", "Netzlenker")
            .fileName();
    // Returns the permission bits, special bits included (07777), or 0 when stat fails, so a
    // missing file fails the comparison too.
    const auto modeOf = [](const QString& path) {
      struct stat st {};
      return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    // Two passes: the first write creates the file and the second rewrites an existing one. Both
    // must leave the file at 0600 and the folder at 0700.
    for (const char* password : {"geheim", "noch geheimer"}) {
      QtSettingsStore store;
      store.openKey(kAutomationKey);
      store.writeString("KalkuATText2", password);
      store.closeKey();
      QCOMPARE(modeOf(file), 0600u);
      QCOMPARE(modeOf(QFileInfo(file).absolutePath()), 0700u);
    }
    QtSettingsStore store;
    store.openKey(kAutomationKey);
    // The second password replaced the first.
    QCOMPARE(store.readString("KalkuATText2"), std::optional<std::string>("noch geheimer"));
    store.closeKey();
    // A file another program left readable is closed up at the next write.
    ::chmod(QFile::encodeName(file).constData(), 0644);
    store.openKey(kAutomationKey);
    // Any write, even one of another key, must bring a widened file back to 0600.
    store.writeString("KalkuATZahl1", "1");
    store.closeKey();
    QCOMPARE(modeOf(file), 0600u);
    ::umask(previous);
  }

  // An older file with mode 0644 in a 0755 folder (as an installer may leave it): the folder
  // and the file are closed up before the save creates or writes anything, watched through
  // the kernel's own record of what happened in the folder, in order.
  void theSecretIsNeverWrittenWhereOthersCouldReadIt() {
    // Same umask reasoning as above: anything tighter than 0644 or 0755 has to come from the
    // store.
    const mode_t previous = ::umask(022);
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Brunnhold", "Netzlenker")
            .fileName();
    const QString folder = QFileInfo(file).absolutePath();
    // The folder and the old file are created up front, so the save meets an existing 0644 file in
    // a 0755 folder.
    QVERIFY(QDir().mkpath(folder));
    {
      QFile old(file);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("[Settings]\nKalkuATZahl1=1\n");
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(file).constData(), 0644);

    // IN_NONBLOCK makes read() return -1 once the queue is drained, which ends the loop below
    // instead of blocking. IN_CLOEXEC keeps the descriptor out of any child process.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // Watches the folder itself for attribute changes (chmod) and for files created, modified or
    // moved into it. A change to the folder's own mode arrives with an empty name.
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(folder).constData(),
                                IN_ATTRIB | IN_CREATE | IN_MODIFY | IN_MOVED_TO) >= 0);
    // The save under watch. Every event it causes is queued in order by the kernel until the reads
    // below.
    QtSettingsStore store;
    store.openKey(kAutomationKey);
    store.writeString("KalkuATText2", "geheim");
    store.closeKey();

    // The events as they happened: "attrib <name>" (the folder itself has no name), "create",
    // "modify", "moved".
    QStringList events;
    // Aligned for inotify_event, so the reinterpret_cast below reads its fields at proper
    // alignment.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      // Reads until the queue is empty. A return of 0 or -1 (EAGAIN in non-blocking mode) ends the
      // loop.
      const ssize_t length = ::read(watch, buffer, sizeof buffer);
      if (length <= 0) break;
      // Records have variable length: a fixed header plus len bytes of padded name. at steps from
      // one record to the next.
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // A record with len 0 concerns the watched folder itself and is written as ".", giving
        // "attrib ." for the folder's chmod.
        const QString name = event->len > 0 ? QString::fromUtf8(event->name) : QString(".");
        // An event carrying several flags is named by the first match in this order.
        const char* what = (event->mask & IN_ATTRIB)     ? "attrib"
                           : (event->mask & IN_CREATE)   ? "create"
                           : (event->mask & IN_MODIFY)   ? "modify"
                           : (event->mask & IN_MOVED_TO) ? "moved"
                                                         : "other";
        events << QString(what) + " " + name;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    ::close(watch);
    const QString fileName = QFileInfo(file).fileName();
    // The first attribute change of the folder and of the file, which are the earliest points at
    // which each can have been closed up.
    const qsizetype folderClosed = events.indexOf("attrib .");
    const qsizetype fileClosed = events.indexOf("attrib " + fileName);
    QVERIFY2(folderClosed >= 0 && fileClosed >= 0, qPrintable(events.join(", ")));
    // The first event that created, changed or moved a file into the folder, whichever file it
    // concerns.
    qsizetype firstWrite = -1;
    for (qsizetype i = 0; i < events.size(); ++i) {
      if (events[i].startsWith("create") || events[i].startsWith("modify") ||
          events[i].startsWith("moved")) {
        firstWrite = i;
        break;
      }
    }
    // Every write must follow both chmods. A write before either would have happened while others
    // could still read the folder or the file.
    QVERIFY2(firstWrite > folderClosed && firstWrite > fileClosed, qPrintable(events.join(", ")));
    // The save ends with a file moved onto the settings file's name, so the file is replaced by a
    // rename and not rewritten in place.
    QVERIFY2(events.contains("moved " + fileName), qPrintable(events.join(", ")));
    const auto modeOf = [](const QString& path) {
      struct stat st {};
      return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    QCOMPARE(modeOf(file), 0600u);
    QCOMPARE(modeOf(folder), 0700u);
    ::umask(previous);
  }
};

}  // namespace lotto

// Runs the tests under a QCoreApplication, which is enough for QSettings and needs no display.
QTEST_GUILESS_MAIN(lotto::SettingsStoreTest)
#include "settings_store_test.moc"
