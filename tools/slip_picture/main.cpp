// make_slip_picture OUT.jpg: draws the program's own picture of the play slip for test
// prints on plain paper, from the slip's layout (output/slip_layout.h) that also places
// the crosses: the twelve boxes of 45 numbers, the day boxes and the Joker boxes, each
// drawn around the centre of the cross the print puts into it. The picture covers the
// layout's kSlipPictureArea; the print places it with the offsets.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "output/slip_layout.h"

namespace {

using lotto::SlipPoint;
using lotto::SlipRect;

constexpr int kScale = 3;  // pixels per layout unit

const QColor kPaper(255, 248, 240);
const QColor kLine(200, 30, 30);           // the boxes' lines and the titles
const QColor kNumber(215, 170, 170);       // a box's caption: pale, a cross reads over it
const QColor kOtherColumn(250, 234, 224);  // the boxes of every other column

QRectF inPicture(const SlipRect& rect) {
  return {rect.x - lotto::kSlipPictureArea.x, rect.y - lotto::kSlipPictureArea.y, rect.width,
          rect.height};
}

void drawBox(QPainter& painter, SlipPoint cross, const QString& caption) {
  const QRectF box = inPicture(lotto::boxAroundCross(cross));
  painter.setPen(QPen(kLine, 1));
  painter.setBrush(kPaper);
  painter.drawRect(box);
  painter.setPen(kNumber);
  painter.drawText(box, Qt::AlignCenter, caption);
}

// A title beside a row of boxes: right-aligned before `first`.
void drawLabel(QPainter& painter, SlipPoint first, const QString& text) {
  const QRectF box = inPicture(lotto::boxAroundCross(first));
  painter.setPen(kLine);
  painter.drawText(QRectF(box.left() - 64, box.top(), 60, box.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: make_slip_picture AUSGABE.jpg\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const SlipRect& area = lotto::kSlipPictureArea;
  QImage image(static_cast<int>(area.width * kScale), static_cast<int>(area.height * kScale),
               QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kScale, kScale);
  QFont font("DejaVu Sans");
  font.setPixelSize(6);
  painter.setFont(font);

  // The 45 numbers of a box fill eight lines of six. Every other column of boxes is shaded
  // (first, so that no shade covers a line), and each box has its title above (upper row)
  // or below (lower row).
  const auto blockOf = [](int box) {
    const QRectF first = inPicture(lotto::boxAroundCross(lotto::numberCross(box, 1)));
    const QRectF last = inPicture(lotto::boxAroundCross(lotto::numberCross(box, 48)));
    return QRectF(first.topLeft(), last.bottomRight());
  };
  for (int box = 0; box < lotto::kSlipBoxes; ++box) {
    if ((box / 2) % 2 == 1)
      painter.fillRect(blockOf(box).adjusted(-0.5, -0.5, 0.5, 0.5), kOtherColumn);
  }
  for (int box = 0; box < lotto::kSlipBoxes; ++box) {
    const QRectF block = blockOf(box);
    const bool upper = box % 2 == 0;
    painter.setPen(kLine);
    painter.drawText(
        QRectF(block.left(), upper ? block.top() - 11 : block.bottom() + 1, block.width(), 10),
        Qt::AlignCenter, QString("%1. Tipp").arg(box + 1));
    for (int number = 1; number <= 45; ++number) {
      drawBox(painter, lotto::numberCross(box, number), QString::number(number));
    }
  }

  drawLabel(painter, lotto::kOneDayMark.cross, "Ziehungen:");
  drawBox(painter, lotto::kOneDayMark.cross, "1");
  drawBox(painter, lotto::kBothDaysMark.cross, "2");
  drawLabel(painter, lotto::kJokerMarks[0].cross, "Joker:");
  const char* const jokers[] = {"J3", "J2", "J", "0"};
  for (std::size_t i = 0; i < lotto::kJokerMarks.size(); ++i) {
    drawBox(painter, lotto::kJokerMarks[i].cross, jokers[i]);
  }
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
    std::fprintf(stderr, "make_slip_picture: %s kann nicht geschrieben werden\n", argv[1]);
    return 1;
  }
  return 0;
}
