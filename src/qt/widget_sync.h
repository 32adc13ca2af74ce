#pragma once
// Small helpers the views use to copy the headless state into their widgets: each touches
// a widget only when its content differs, so that nothing flickers and the cursor of an
// edit field does not jump.

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "controls/controls.h"
#include "draws/draw_display.h"
#include "platform/dates.h"
#include "qt/colours.h"
#include "qt/date_convert.h"

namespace lotto {

inline QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// A label shows what the program holds as plain text: a typed text, a file's line or a
// server's words are never taken for HTML.
inline void setTextIfChanged(QLabel* label, const std::string& text) {
  if (label->textFormat() != Qt::PlainText) label->setTextFormat(Qt::PlainText);
  const QString wanted = qs(text);
  if (label->text() != wanted) label->setText(wanted);
}

// A tooltip that shows `text` as it stands, also when it looks like HTML (Qt renders a
// tooltip that might be rich text as such).
inline QString plainToolTip(const QString& text) {
  return Qt::mightBeRichText(text) ? "<qt>" + text.toHtmlEscaped() + "</qt>" : text;
}

// Keeps a label as wide as the widest of `texts`, so that the window's smallest size does
// not depend on what the label shows at the moment. Set before the window remembers its
// designed sizes, so that it scales with them.
inline void reserveWidthFor(QLabel* label, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) {
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
  }
  const QMargins margins = label->contentsMargins();
  label->setMinimumWidth(std::max(label->minimumWidth(),
                                  widest + margins.left() + margins.right() + 2 * label->margin()));
}

// The widest draw a label of the draw on show holds: two-digit numbers on a Wednesday,
// with the most blanks after the date any command writes.
inline QString widestDrawText() {
  const DrawNumbers numbers = {0, 44, 44, 44, 44, 44, 44, 44, 0};
  return qs(drawText(dayNumber(2026, 8, 26), numbers, 3));
}

inline void setTextIfChanged(QLineEdit* edit, const std::string& text) {
  const QString wanted = qs(text);
  if (edit->text() != wanted) edit->setText(wanted);
}

inline void setTextColour(QLabel* label, Colour colour) {
  QPalette palette = label->palette();
  const QColor wanted = toQColor(colour);
  if (palette.color(QPalette::WindowText) != wanted) {
    palette.setColor(QPalette::WindowText, wanted);
    label->setPalette(palette);
  }
}

inline void setBackground(QLineEdit* edit, Colour colour) {
  QPalette palette = edit->palette();
  const QColor wanted = toQColor(colour);
  if (palette.color(QPalette::Base) != wanted) {
    palette.setColor(QPalette::Base, wanted);
    edit->setPalette(palette);
  }
}

inline void setDate(QDateEdit* edit, const DateField& field) {
  const QDate minimum = qDateOf(field.minDate);
  if (edit->minimumDate() != minimum) edit->setMinimumDate(minimum);
  const QDate wanted = qDateOf(field.date());
  if (edit->date() != wanted) edit->setDate(wanted);
}

}  // namespace lotto
