#include "qt/vertical_label.h"

#include <QMouseEvent>
#include <QPainter>

VerticalLabel::VerticalLabel(QWidget* parent) : QLabel(parent) {}

QSize VerticalLabel::sizeHint() const {
  const QSize horizontal = QLabel::sizeHint();
  return {horizontal.height(), horizontal.width()};
}

// The whole text, never cut: a banner is as tall as its text at least.
QSize VerticalLabel::minimumSizeHint() const {
  return sizeHint();
}

void VerticalLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.translate(0, height());
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
}

void VerticalLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  // Taken here: the release does not reach the banner around the label as a second click.
  event->accept();
  emit clicked();
}
