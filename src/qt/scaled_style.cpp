/*
 * Multiplies every pixel metric and layout spacing of the underlying style by scale_, rounding to
 * the nearest pixel with at least 1.
 */
#include "qt/scaled_style.h"

#include <cmath>

ScaledStyle::ScaledStyle() = default;

int ScaledStyle::scaled(int length) const {
  // Negative values say "none" or "ask elsewhere"; they stay as they are.
  if (length <= 0) return length;
  // With scale 1.25, 13 becomes lround(16.25) = 16. With scale 0.1, 3 would round to 0 and is kept
  // at 1.
  return std::max(1, static_cast<int>(std::lround(length * scale_)));
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  return scaled(QProxyStyle::pixelMetric(metric, option, widget));
}

int ScaledStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption* option,
                               const QWidget* widget) const {
  return scaled(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget));
}
