#pragma once

#include <QProxyStyle>

// The style of the window's tab area: the desktop's style with every length it measures
// (check boxes and radio buttons, icons, margins, spacing, frames, scroll bars) times the
// tab area's scale, so that they grow and shrink with the fonts. Set on every widget of
// the area (a widget's style does not pass to its children).
class ScaledStyle : public QProxyStyle {
  Q_OBJECT
 public:
  ScaledStyle();

  void setScale(double scale) { scale_ = scale; }
  double scale() const { return scale_; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                    Qt::Orientation orientation, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

 private:
  int scaled(int length) const;

  double scale_ = 1.0;
};
