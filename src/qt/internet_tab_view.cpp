/*
 * Shows the internet tab. The proxy and server edits write typed text straight into the model's
 * fields, and the two link labels open their links on a left click. syncFromModel copies the
 * model's captions and texts into the widgets.
 */
#include "qt/internet_tab_view.h"

#include <QMouseEvent>

#include "qt/widget_sync.h"
#include "ui_internettab.h"

namespace lotto {

InternetTabView::InternetTabView(MainWindow& form, CommandRunner runCommand, QWidget* parent)
    : TabView(form, std::move(runCommand), parent), ui_(std::make_unique<Ui::InternetTabForm>()) {
  ui_->setupUi(this);
  const std::pair<QLineEdit*, TextField*> fields[] = {
      {ui_->proxyHost, &form_.internetOptions.proxyHost},
      {ui_->proxyPort, &form_.internetOptions.proxyPort},
      {ui_->server, &form_.internetOptions.server}};
  // textEdited fires only for the user's typing, not for setText, so syncFromModel's writes never
  // echo back into the model and need no syncing_ check.
  for (const auto& [edit, field] : fields) {
    connect(edit, &QLineEdit::textEdited, this,
            [field = field](const QString& text) { field->text = text.toStdString(); });
  }
  // Labels have no click signal; eventFilter catches their mouse releases instead.
  for (QLabel* link : {ui_->updateLink, ui_->operatorLink}) link->installEventFilter(this);
  reserveWidthFor(ui_->operatorLink, {qs(form_.internetOptions.operatorLink.caption)});
  // The help page's path may be long: it breaks after a slash rather than widen the window.
  ui_->updateLink->setWordWrap(true);
}

InternetTabView::~InternetTabView() = default;

void InternetTabView::syncFromModel() {
  syncing_ = true;
  QString path = qs(form_.internetOptions.updateLink.caption);
  // "a/b" becomes "a/" followed by U+200B and then "b"; the label is compared with this changed
  // form, so an unchanged caption sets nothing.
  path.replace('/', QString("/") + QChar(0x200B));  // a zero-width space: a place to break
  // Plain text, so a caption that holds markup is shown as it stands.
  if (ui_->updateLink->textFormat() != Qt::PlainText) ui_->updateLink->setTextFormat(Qt::PlainText);
  if (ui_->updateLink->text() != path) ui_->updateLink->setText(path);
  setTextIfChanged(ui_->operatorLink, form_.internetOptions.operatorLink.caption);
  setTextIfChanged(ui_->proxyHost, form_.internetOptions.proxyHost.text);
  setTextIfChanged(ui_->proxyPort, form_.internetOptions.proxyPort.text);
  setTextIfChanged(ui_->server, form_.internetOptions.server.text);
  syncing_ = false;
}

bool InternetTabView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == ui_->updateLink) {
      runOpening("updateLink", [this] { form_.openLink(form_.internetOptions.updateLink); });
      // Returning true keeps the release from reaching the label.
      return true;
    }
    if (watched == ui_->operatorLink) {
      runOpening("operatorLink", [this] { form_.openLink(form_.internetOptions.operatorLink); });
      return true;
    }
  }
  return TabView::eventFilter(watched, event);
}

}  // namespace lotto
