#include "output/slip_layout.h"

namespace lotto {

SlipPoint numberCross(int box, int number) {
  // Two boxes a column; in a box six numbers a line.
  const int column = box / 2;
  const int line = (number - 1) / 6;
  return {kBoxColumnStep * column + kNumberPitch * ((number - 1) % 6),
          kBoxRowStep * (box % 2) + kNumberPitch * line};
}

SlipRect boxAroundCross(SlipPoint cross) {
  const SlipPoint centre{cross.x + kCrossCentre.x, cross.y + kCrossCentre.y};
  return {centre.x - kSlipBoxWidth / 2, centre.y - kSlipBoxHeight / 2, kSlipBoxWidth,
          kSlipBoxHeight};
}

}  // namespace lotto
