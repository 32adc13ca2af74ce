/*
 * Implements the program's user interaction with Qt widgets: message, question and input boxes,
 * file dialogs, the busy cursor, throttled redraws and modal dialogs. Modal dialogs are handed to
 * the view registered for the dialog's type. attach supplies the parent widget and two callbacks:
 * one runs before anything is shown, the other repaints. When script_ is set, it answers boxes and
 * file dialogs in place of any window. Sound playback, opening documents and starting programs sit
 * alongside as thin wrappers over the Qt multimedia, desktop-services and process classes.
 */
#include "qt/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <stdexcept>

#include "app/main_window.h"
#include "draws/draw_entry.h"
#include "qt/chances_view.h"
#include "qt/draw_entry_view.h"
#include "qt/number_dialog_view.h"
#include "qt/script_chooser_view.h"
#include "qt/slip_settings_view.h"

namespace lotto {
namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// A box is answered with the normal arrow, whatever the command behind it shows.
class ArrowCursor {
 public:
  // Override cursors form a stack in Qt, so this pushes an arrow over a wait cursor from setBusy,
  // and the destructor pops only that arrow.
  ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ArrowCursor(const ArrowCursor&) = delete;
  ArrowCursor& operator=(const ArrowCursor&) = delete;
  ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void QtUserInteraction::attach(QWidget* parent, std::function<void()> beforeShowing,
                               std::function<void()> repaint) {
  parent_ = parent;
  beforeShowing_ = std::move(beforeShowing);
  repaint_ = std::move(repaint);
}

std::unique_ptr<QMessageBox> messageBoxFor(QtUserInteraction::Box::Kind kind,
                                           const QString& caption, const QString& text,
                                           QWidget* parent) {
  using Kind = QtUserInteraction::Box::Kind;
  const QMessageBox::Icon icon = kind == Kind::Error      ? QMessageBox::Critical
                                 : kind == Kind::Question ? QMessageBox::Question
                                                          : QMessageBox::Information;
  const QMessageBox::StandardButtons buttons =
      kind == Kind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  auto box = std::make_unique<QMessageBox>(icon, caption, QString(), buttons, parent);
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // For long text, the box shows a shortened part and the whole text goes under Details. With a
  // limit of 1000, a newline at 800 cuts the text there. A newline at 300, or none at all
  // (lastIndexOf gives -1), falls below half the limit, so the cut is made at exactly 1000
  // characters.
  if (text.size() <= kLongestBoxText) {
    box->setText(text);
  } else {
    qsizetype cut = text.lastIndexOf('\n', kLongestBoxText);
    if (cut < kLongestBoxText / 2) cut = kLongestBoxText;
    box->setText(text.left(cut).trimmed() + " …\n\n(Der ganze Text steht unter „Details“.)");
    box->setDetailedText(text);
  }
  // Yes is the default button, so Enter answers a question with yes.
  if (kind == Kind::Question) box->setDefaultButton(QMessageBox::Yes);
  // Plain text holds no link; and if one ever came through, it would not be followed.
  for (auto* label : box->findChildren<QLabel*>()) label->setOpenExternalLinks(false);
  return box;
}

QtUserInteraction::Answer QtUserInteraction::showBox(const Box& box) {
  if (beforeShowing_) beforeShowing_();
  // A script answers before any cursor change or window appears; the beforeShowing callback still
  // runs.
  if (script_) return script_(box);
  const QString caption = box.caption.empty() ? qs(MainWindow::kApplicationTitle) : qs(box.caption);
  ArrowCursor arrow;
  switch (box.kind) {
    case Box::Kind::Message:
    case Box::Kind::Error:
      messageBoxFor(box.kind, caption, qs(box.text), parent_)->exec();
      // A message or error box counts as accepted whatever button closed it.
      return true;
    case Box::Kind::Question:
      return messageBoxFor(box.kind, caption, qs(box.text), parent_)->exec() == QMessageBox::Yes;
    case Box::Kind::Input: {
      QInputDialog dialog(parent_);
      dialog.setWindowTitle(caption);
      dialog.setLabelText(qs(box.text));
      dialog.setTextValue(qs(box.preset));
      // The labels are set to plain text, so a prompt is never read as rich text.
      for (auto* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
      const bool ok = dialog.exec() == QDialog::Accepted;
      // On cancel the text stays empty; inputText then falls back to the preset.
      return {ok, ok ? dialog.textValue().toStdString() : std::string()};
    }
    case Box::Kind::OpenFile:
    case Box::Kind::SaveFile:
      break;  // the file dialogs show themselves
  }
  // File kinds reach here unaccepted, because they are shown through fileDialog rather than this
  // box.
  return false;
}

void QtUserInteraction::showMessage(const std::string& text) {
  showBox({Box::Kind::Message, "", text, ""});
}

void QtUserInteraction::showError(const std::string& text) {
  showBox({Box::Kind::Error, "", text, ""});
}

bool QtUserInteraction::askYesNo(const std::string& caption, const std::string& text) {
  return showBox({Box::Kind::Question, caption, text, ""}).accepted;
}

std::string QtUserInteraction::inputText(const std::string& caption, const std::string& prompt,
                                         const std::string& preset) {
  const Answer answer = showBox({Box::Kind::Input, caption, prompt, preset});
  return answer.accepted ? answer.text : preset;
}

namespace {

// "Werteliste|*.blw|Alle|*.*" as Qt writes it: "Werteliste (*.blw);;Alle (*.*)".
QStringList qtFilters(const std::string& filter) {
  // The filter is read as name and pattern pairs, and an odd last part is dropped. Semicolons
  // become spaces because Qt separates patterns with spaces: "Bild|*.bmp;*.png" becomes "Bild
  // (*.bmp *.png)".
  const QStringList parts = qs(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  }
  return filters;
}

}  // namespace

std::optional<ChosenFile> QtUserInteraction::fileDialog(Box::Kind kind,
                                                        const FileDialogSpec& spec) {
  if (beforeShowing_) beforeShowing_();
  if (script_) {
    // The script sees the filter as its text and the proposed name as its preset. Its answer
    // always counts as file type 1.
    const Answer answer = script_({kind, "", spec.filter, spec.proposedName});
    if (!answer.accepted) return std::nullopt;
    return ChosenFile{answer.text, 1};
  }
  ArrowCursor arrow;
  QFileDialog dialog(parent_);
  const bool save = kind == Box::Kind::SaveFile;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = qtFilters(spec.filter);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(qs(spec.defaultExtension));
  // A name typed without an extension gets the one of the file type chosen ("*.pcs" for a
  // portal file), else the default.
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &spec](const QString& filter) {
        // Only a filter that ends in a single "(*.ext)" matches. "Bild (*.bmp *.png)" fails, so it
        // gets the default extension.
        const QRegularExpression single(R"re(\(\*\.(\w+)\)$)re");
        const auto match = single.match(filter);
        dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : qs(spec.defaultExtension));
      });
  if (!spec.folder.empty()) dialog.setDirectory(qs(spec.folder));
  if (!spec.proposedName.empty()) dialog.selectFile(qs(spec.proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The file type is the 1-based position of the chosen filter. If the filter is not found,
  // indexOf gives -1, which becomes 0 and then falls back to 1.
  const int type = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return ChosenFile{dialog.selectedFiles().front().toStdString(), type > 0 ? type : 1};
}

std::optional<ChosenFile> QtUserInteraction::openFile(const FileDialogSpec& spec) {
  return fileDialog(Box::Kind::OpenFile, spec);
}

std::optional<ChosenFile> QtUserInteraction::saveFile(const FileDialogSpec& spec) {
  return fileDialog(Box::Kind::SaveFile, spec);
}

void QtUserInteraction::setBusy(bool busy) {
  if (busy) {
    // busyDepth_ lets busy calls nest: only the first one sets the wait cursor, only the matching
    // last clear restores it, and a clear with nothing open is ignored.
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    if (--busyDepth_ == 0) QApplication::restoreOverrideCursor();
  }
}

bool QtUserInteraction::redrawDue() {
  // A redraw is due before the first one, or once 33 ms have passed since the last.
  return !sinceLast_.isValid() || sinceLast_.elapsed() >= 33;
}

void QtUserInteraction::redraw() {
  // At most about 30 pictures a second. A redraw asked for sooner is made once the time
  // is up, when the event loop runs (a request waiting, the command's end), so that the
  // last state is always shown.
  constexpr qint64 kInterval = 33;
  if (!repaint_) return;
  if (sinceLast_.isValid() && sinceLast_.elapsed() < kInterval) {
    // At most one timer waits at a time, and it fires after the rest of the 33 ms. Because it runs
    // with parent_ as context, it is dropped if the parent is destroyed. Without a parent, an
    // early request is simply skipped.
    if (!redrawPending_ && parent_ != nullptr) {
      redrawPending_ = true;
      QTimer::singleShot(kInterval - sinceLast_.elapsed(), parent_, [this] {
        redrawPending_ = false;
        sinceLast_.start();
        repaint_();
      });
    }
    return;
  }
  sinceLast_.start();
  repaint_();
}

ModalResult QtUserInteraction::showModal(ModalDialog& dialog) {
  // The view is looked up by the typeid of the dialog passed in; an unregistered type throws
  // before anything is shown.
  const auto view = views_.find(std::type_index(typeid(dialog)));
  if (view == views_.end()) throw std::logic_error("no view registered for this dialog");
  if (beforeShowing_) beforeShowing_();
  ArrowCursor arrow;
  return view->second(dialog, parent_);
}

void registerDialogViews(QtUserInteraction& interaction) {
  interaction.registerView<DrawEntryDialog, DrawEntryView>();
  interaction.registerView<SlipSettingsDialog, SlipSettingsView>();
  interaction.registerView<ScriptChooser, ScriptChooserView>();
  interaction.registerView<NumberDialog, NumberDialogView>();
  interaction.registerView<ChancePage, ChancesView>();
}

void QtSoundPlayer::play(const std::string& path) {
  const QString file = qs(path);
  // A missing sound file only beeps. An existing one stops any sound already playing before the
  // new source starts.
  if (!QFileInfo::exists(file)) {
    QApplication::beep();
    return;
  }
  effect_.stop();
  effect_.setSource(QUrl::fromLocalFile(file));
  effect_.play();
}

QUrl documentUrl(const std::string& pathOrAddress) {
  const QString target = qs(pathOrAddress);
  // Only a path starting with '/' becomes a local file URL; any other text is parsed as a URL as
  // it stands.
  return target.startsWith('/') ? QUrl::fromLocalFile(target) : QUrl(target);
}

void QtShell::openDocument(const std::string& pathOrAddress) {
  QDesktopServices::openUrl(documentUrl(pathOrAddress));
}

bool QtShell::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << qs(argument);
  // An argument list, never a command line: no shell reads a quote or a semicolon.
  return QProcess::startDetached(qs(program), list);
}

}  // namespace lotto
