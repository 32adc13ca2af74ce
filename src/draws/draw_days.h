#pragma once
// The days draws are held on: every Wednesday and every Sunday.

namespace lotto {

// The first Wednesday or Sunday after the date. From a Sunday that is the Wednesday, from
// a Wednesday the Sunday; from the Friday of an extra draw or a draw moved to another
// day it is the next regular draw day.
double nextDrawDay(double date);

// The last Wednesday or Sunday on or before the date.
double lastDrawDayOnOrBefore(double date);

// The draw new tips are for: the next draw day after the draw on show; when the draw on
// show is older than today's last draw day (the history is behind, or an old draw is on
// show), the next draw day after today. The sheet's title and the tip files' names use it.
double nextDrawForTips(double drawOnShow, double today);

}  // namespace lotto
