#pragma once
// The play slip's layout: where each box of the slip is, in report units (1/96 inch) from
// the slip's origin, which the print offsets (slipLeft, slipTop) place on the paper. The
// print puts its crosses by it (slipPage) and the program's picture of the slip
// (tools/slip_picture) draws its boxes by it, so that a cross stands centred in its box.

#include <array>

namespace lotto {

struct SlipPoint {
  double x = 0;
  double y = 0;
};

struct SlipRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  SlipPoint centre() const { return {x + width / 2, y + height / 2}; }
};

// The twelve boxes of 45 numbers stand in six columns of two; in a box the numbers run
// six to a line.
inline constexpr int kSlipBoxes = 12;
inline constexpr double kBoxColumnStep = 87;
inline constexpr double kBoxRowStep = 120;
inline constexpr double kNumberPitch = 15;

// A mark of the slip outside the number boxes, by the name of its cross.
struct SlipMark {
  const char* name;
  SlipPoint cross;  // where its cross is placed
};
// The draw days: one of Sunday and Wednesday, or both.
inline constexpr SlipMark kOneDayMark{"Samstag", {103, 272}};
inline constexpr SlipMark kBothDaysMark{"Mittwoch", {118, 272}};
// The Joker games: Joker 3, Joker 2, Joker, and none.
inline constexpr std::array<SlipMark, 4> kJokerMarks{{{"Joker3", {305, 300}},
                                                      {"Super6", {320, 300}},
                                                      {"Spiel77Ja", {335, 300}},
                                                      {"Spiel77Nein", {350, 300}}}};

// Where the cross of number `number` (1..45) in box `box` (0..11) is placed: the top-left
// corner of its text item.
SlipPoint numberCross(int box, int number);

// A cross is an "x" in Arial Bold 9 pt drawn from the corner of its item; its centre lies
// this far right of and below that corner. Arial (and Liberation Sans, which has its
// metrics) puts it about 3.3 right and 7.75 down, DejaVu Sans, which stands in for Arial
// where neither is installed, about 3.8 and 7.55; the middle keeps either within 0.1 mm of
// its box's centre.
inline constexpr SlipPoint kCrossCentre{3.55, 7.65};
// A box of the slip, drawn around the centre of its cross.
inline constexpr double kSlipBoxWidth = 11;
inline constexpr double kSlipBoxHeight = 13;
SlipRect boxAroundCross(SlipPoint cross);

// The slip picture's area from the slip's origin: with the default offsets (84 from the
// top, 29 from the left) it covers the page from 4 units below its top edge.
inline constexpr SlipRect kSlipPictureArea{-29, -80, 793, 481};

}  // namespace lotto
